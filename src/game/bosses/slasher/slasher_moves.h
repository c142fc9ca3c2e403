#pragma once

#include "base/ref.h"
#include "game/bosses/boss_moves.h"
#include "game/frame/timer.h"

namespace zy {

class Animation;
class GameUnit;
class Object;

// What any Slasher can loose: the boss, the Special Slasher, or a player in its form.
namespace SlasherShots {

// One thorn, lobbed at the floor under the target and scattered at random.
void ShotThornRain(GameUnit& slasher, Vector3 mouth, Vector3 target, float floorHeight);
// A fan of blade winds round the line to the target.
void ShotBlade(GameUnit& slasher, Vector3 target, int count);
// Where its blow on the ground lands, and the row of fires that runs on from there.
Vector3 WavePoint(const GameUnit& slasher);
void ShotDirectedWave(GameUnit& slasher);
void PlayEyeEffect(Animation& eye);

}  // namespace SlasherShots

// The moves that the boss and the Special Slasher have in common. Each Do runs one frame, and answers true when the
// move is over; the state that it belongs to says what follows.
class SlasherMoves {
public:
    explicit SlasherMoves(Enemy& slasher) : mSlasher(slasher) {}

    void Init();
    void PlayEyeEffect();
    void CheckDashHit();
    void CheckWeaponDashHit();

    void StartWave();
    bool DoWave();
    bool DoWeaponWave();
    void EndWave();

    void StartRain();
    bool DoRain(const char* clip);
    void EndRain();

    bool DoBlade(const char* clip, int count);

    void StartLeap();
    bool DoLeap(Vector3 point);
    void EndLeap();

    void StartStepBack();
    bool DoStepBack(bool armed);
    void EndStepBack();

private:
    bool AimUntil(float time, float release, bool& released);

    Enemy& mSlasher;
    Ref<Object> mMouthTransform;
    Ref<Animation> mEyeAnimation;
    Timer mRainTimer;
    Lunge mLunge;
    bool mIsWaveEffect = false;
};

}  // namespace zy
