// The soldier would hide the fight from his own camera when a wall has pressed the lens against his back, or when
// what fights him stands right behind him as the lens sees it: he is drawn see-through meanwhile, and fainter still,
// his outline kept, while it is near enough to bite, or while it is what the crosshair has locked on. Once the battle
// is decided, only a lens that has come near him fades him.
#pragma once

#include "engine/math/vector.h"
#include "game/vehicles/rider_fade.h"

namespace zy {

class Player;

class SoldierGivesWay {
public:
    static constexpr float SEE_THROUGH_ALPHA = 0.5f;
    // With the lens a metre from him, or nearer, and his body across the middle of the picture, where the crosshair is;
    static constexpr float PRESSED_ALPHA = 0.2f;
    // and with it beside the middle, as while the lens looks past his shoulder: he hides nothing there that the player
    // aims at, and is drawn the stronger so that where he stands reads. In the wide view, what of him a wall has
    // brought near the lens fades further all the same, as across the middle: his helmet and shoulder a hand from it
    // lay a ghost over a third of the picture, where what came at his left was to be seen. His plates' lines there are
    // the firing view's trace, and the line along his outer edge is drawn as in the firing view: at their full share
    // over his helmet, shoulder and arm a hand from the lens they drew a see-through crystal over the lower left half
    // of the picture, where the firing view, a moment before, had shown his outlined back. So he is wherever a wall has
    // drawn the lens in and he fades for it, from two or three metres off: half see-through over the middle of the
    // picture with his plates' lines at their share, a new player took him for the camera inside him.
    static constexpr float PRESSED_ASIDE_ALPHA = 0.4f;
    // How much of his strength the faces along his outline keep once he is half see-through or fainter: a faint ghost
    // still shows his shape, so that where he stands and faces reads.
    static constexpr float OUTLINE_KEPT = 0.55f;

    // Pressed, what of him comes within this of the lens fades further, gone at a third of it: his helmet and pack
    // right at the lens, which would lie over the crosshair, or beside it, as a big ghost.
    static constexpr float PRESSED_NEAR_FADE = 1.5f;
    // How much of his strength that fade leaves him at the least. With the lens right behind his head, as against a
    // boulder at his back, all of him is that near: let go whole, he would vanish, and where he stands and faces would
    // no longer read. What is left is a trace that the crosshair is seen through.
    static constexpr float NEAR_KEPT = 0.6f;
    // How much of his strength his outline keeps there, whatever bites him: none. With the lens in his pack or behind
    // his helmet, his shoulders, helmet and arms pass by it, and their faces, side on, lay a cage of lines over the lower
    // half of the picture and round the crosshair, which tells nothing of where he stands.
    static constexpr float PRESSED_OUTLINE_KEPT = 0;

    // What is about to bite him, standing right behind him as the lens sees it, must read through him: he is then drawn
    // as a faint fill inside a strong outline, in the wide view (the firing view keeps its trace, below), and comes
    // back as it goes; so he is for what the crosshair has locked on at close quarters. Locked on farther off, at any
    // distance, it reads through him as what fights him at close quarters does, through him drawn half see-through: it
    // is small in the picture, the crosshair's lock marks where it is, and drawn as a ghost for it he was a faint shape
    // in the wide view for a tenth of a fight in which nothing came near him.
    static constexpr float BITER_BEHIND_ALPHA = 0.2f;
    static constexpr float BITER_BEHIND_OUTLINE_KEPT = 0.85f;
    // How near it must stand for that: from his feet to the near side of its body, along the floor.
    static constexpr float BITING_REACH = 2.5f;
    // The firing view looks past his shoulder from right behind it, and its narrow field draws his helmet, shoulder,
    // pack and gun large over the lower left half of the picture, where what comes at his left front is to be seen:
    // there he is a trace whatever stands behind him, even what is about to bite him. Drawn as the biter's ghost, his
    // fill a haze and his outline's lines strong over half the picture, over a raptor or spider at his side, a new
    // player lost both it and his bearings in it. The picture is for aiming there, and the crosshair is where he
    // faces. His plates' lines within his shape keep a tenth of his strength: at three tenths, over his helmet, pack
    // and arm a third of the picture wide, they drew a cage of blue wire over the lower left of it, which new players
    // called a huge outline that hid the spiders that came at his left.
    static constexpr float FIRING_VIEW_ALPHA = 0.1f;
    static constexpr float FIRING_VIEW_OUTLINE_KEPT = 0.1f;
    // So faint, with the picture holding only a piece of his shoulder, pack and gun, a new player took the trace for a
    // see-through crystal of the scenery and lost himself in it. A thin inked line along the outer edge of his shape
    // keeps more of his strength, round his helmet and pack and not along the plates within them, so that the piece
    // reads as the soldier's back while the fight is seen through it; at half his strength it was the wire outline
    // that hid the fight, at a third it is a thin line that the fight is seen across.
    static constexpr float FIRING_VIEW_RIM_KEPT = 0.35f;

    // Once a frame, after the lens has been placed. `enlarged` is how many times taller the picture shows him than the
    // normal view would from the same place: the firing view's narrower field, while a wall has drawn the lens in.
    // After a `cut` to a lens of another shot he is drawn at once as that lens sees him, not faded on from how the
    // last one did. `walled` tells that a wall behind him has drawn the lens nearer than its view's distance, along the
    // line from the lens to him; `drawnIn`, that what stands behind him holds the lens nearer than that distance.
    void Step(Player& soldier, Vector3 lens, Vector3 forward, float enlarged = 1, bool cut = false, bool walled = false,
              bool drawnIn = false);
    bool IsSeeThrough() const { return mAlpha < 1; }

private:
    // How strongly he is drawn, from 1 (solid) down, with the lens there.
    struct Look {
        float alpha;
        float nearFade;
        float outline = OUTLINE_KEPT;
        // What is about to bite him stands behind him: he fades quickly, for one that charges in is on him in a blink.
        bool quick = false;
        // The firing view's: his outline goes to its trace as the view narrows.
        bool firing = false;
        // How strongly the line along his outer edge is drawn.
        float rim = 0;
    };
    static Look LookFor(const Player& soldier, Vector3 lens, Vector3 forward, bool fighting, float enlarged,
                        bool walled, bool drawnIn);
    // How far from him, along the floor to the near side of its body, the nearest enemy stands that he hides from the
    // lens at close quarters; none, beyond them.
    static float NearestHidden(const Player& soldier, Vector3 lens, Vector3 shin, Vector3 crown);
    // Whether he hides from the lens the unit that the crosshair has locked on, however far off it stands.
    static bool HidesTheLockedTarget(const Player& soldier, Vector3 lens);
    // Whether he hides from the lens a boss that stands beyond close quarters, however far off: the sights never lock
    // on to one, and it is what he fights all the same.
    static bool HidesTheBoss(const Player& soldier, Vector3 lens);
    // Whether a living boss's body comes within close quarters of his feet.
    static bool ABossAtCloseQuarters(const Player& soldier);
    // Whether the battle's boss lies dead and no other enemy lives.
    static bool TheBossHasFallen();
    // What the near fade leaves of the four pieces of his body.
    void KeepNear(const Player& soldier, float kept) const;
    void Restore(const Player& soldier);

    RiderFade mFade;
    float mAlpha = 1;
    float mNearFade = 0;
    float mOutline = OUTLINE_KEPT;
    float mRim = 0;
};

}  // namespace zy
