#include <fmt/core.h>

#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/render/decoration.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/player/avatar_builder.h"
#include "game/player/soldier_rig.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_type.h"

namespace zy {

namespace {

constexpr int PARTS = 5;  // head, body, arms, legs and the pack

// A soldier who only stands in a scene or a picture: <SoldierFigure suit="3" gun="1" clip="stand_assault_shoot"/>.
// With worn="true" he is the player's own: what he wears and his first battle weapon, held as the title holds it.
class SoldierFigure : public Decoration {
public:
    void Describe(Fields& f) override {
        f("suit", mSuit);
        f("bag", mBag);
        f("gun", mGun);
        f("clip", mClip).Required();
        f("phase", mPhase);
        f("worn", mWorn);
    }

    // The player's own waits for his profile, which the title reads from the save once its scene is made.
    void OnCreate() override {
        if (!mWorn || ProfileIsRead()) Dress();
    }

    void Update() override {
        if (!mDressed && ProfileIsRead()) Dress();
    }

private:
    static bool ProfileIsRead() { return GameApp::GetInstance().GetUserState().bInit; }

    void Dress() {
        mDressed = true;
        const auto suit = static_cast<int16_t>(mSuit);
        const std::string given = mClip;
        std::vector<int16_t> parts{suit, suit, suit, suit, static_cast<int16_t>(mBag)};
        if (mWorn) TakeWhatHeWears(parts);
        const Ref<Object> model = mWorn ? AvatarBuilder::GetInstance().CreateMainMenuAvatar(parts)
                                        : AvatarBuilder::GetInstance().CreateUIAvatar(parts, false);
        model->AttachTo(Owner());
        if (mGun > 0) Arm(*model);

        AvatarBuilder::AddAnimation(mClip, *model);
        Animation& animation = *model->GetComponent<Animation>();
        if (!animation.State(mClip)) {  // a family that has no clip of its own here
            mClip = given;
            AvatarBuilder::AddAnimation(mClip, *model);
        }
        animation.Play(mClip);
        animation.State(mClip)->wrap = WrapMode::Loop;
        animation.State(mClip)->SetNormalizedTime(mPhase);
        // A photograph is taken before any frame has passed.
        animation.Sample();
        model->GetComponent<SoldierRig>()->LateUpdate();
    }

    void TakeWhatHeWears(std::vector<int16_t>& parts) {
        const UserState& profile = GameApp::GetInstance().GetUserState();
        const std::vector<int16_t>& worn = profile.GetAvatar();
        if (Count(worn) >= PARTS) parts.assign(worn.begin(), worn.begin() + PARTS);
        const std::vector<Ref<Weapon>> weapons = profile.GetBattleWeapons();
        if (weapons.empty()) return;
        const Weapon& first = *weapons.front();
        mGun = first.GetGunID();
        mClip = fmt::format("Start_{}_idle", first.GetAnimationSuffix());
        mLeftHanded = first.GetWeaponType() == WeaponType::BowSword;
    }

    void Arm(Object& model) const {
        const std::string gun = fmt::format("Character/Weapon/L1/weapon{:02}", mGun);
        Instantiate(gun, *model.Find(mLeftHanded ? BoneName::WeaponL : BoneName::Weapon));
        if (HasText(mClip, "DoubleP")) Instantiate(gun, *model.Find(BoneName::WeaponL));
    }

    int mSuit = 1;
    int mBag = 1;
    int mGun = 0;
    std::string mClip;
    float mPhase = 0;  // the share of the clip at which he starts
    bool mWorn = false;
    bool mLeftHanded = false;
    bool mDressed = false;
};

ZY_COMPONENT(SoldierFigure);

}  // namespace

}  // namespace zy
