/*
 * Runs three kinds of drone through one class, told apart by how they were set up. Update reads
 * how far the current clip has played, moves the object by the progress made since the last frame,
 * and then lets an assist funnel follow its place beside the queen. A hit enters at OnGeneralHit;
 * offline it lowers hp at once, online it goes out as a request and FunnelResponse brings back the
 * new hp. Both ways meet in OnHitResponse, which ends the drone through OnDead. Rockets share a
 * static counter that starts and stops their common sound.
 */
#include "game/bosses/crimson_queen/funnel.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/bosses/crimson_queen/crimson_queen.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/bosses/crimson_queen/crimson_queen_scripts.h"
#include "game/enemies/hazards.h"
#include "game/frame/game_app.h"
#include "game/frame/pool.h"
#include "game/fx/audio_manager.h"
#include "game/net/battle/boss_requests.h"
#include "game/net/response.h"
#include "game/player/player.h"
#include "game/skills/player_skill.h"

namespace zy {
namespace {

using Tuning = CrimsonQueenParameter;

constexpr const char* ANIM_STATE = "AnimState";
// Indexed by Clip, so the two orders must agree: BEAM is 5 and finds Base.down.
constexpr std::array ANIM_NAMES{"Base.attack", "Base.idle", "Base.back", "Base.attack02", "Base.attack03", "Base.down"};

// Keeps the funnels of an online battle in step.
class FunnelResponse : public Response {
public:
    void ReadData(const std::vector<std::uint8_t>& data) override { mData = BytesBuffer(data); }

    // Reads consume the buffer, so their order is the packet's layout: a byte of id, a byte of
    // action, then an int for EOnhit or a byte for ESpawnTrackingRPG. The id is read even where
    // the action ignores it. Without a queen the packet is dropped.
    void ProcessLogic() override {
        const Ref<CrimsonQueen> queen = CrimsonQueen::Instance();
        if (!queen) return;
        const int id = mData.ReadByte();
        switch (static_cast<EFunnelActionType>(mData.ReadByte())) {
            case EFunnelActionType::ESpawn: queen->SpawnAssistFunnel(); break;
            case EFunnelActionType::ERespawn:
                if (const Ref<Funnel> funnel = queen->GetFunnel(id)) funnel->Respawn();
                break;
            case EFunnelActionType::EOnhit:
                if (const Ref<Funnel> funnel = queen->GetFunnel(id)) funnel->OnHitResponse(mData.ReadInt());
                break;
            case EFunnelActionType::EFire: queen->FunnelAttack(); break;
            case EFunnelActionType::ESpawnTrackingRPG: queen->SpawnRPG(mData.ReadByte()); break;
        }
    }

private:
    BytesBuffer mData;
};

const ResponseEntry<FunnelResponse> FUNNEL_RESPONSE(ResponseType::FunnelResponse);

}  // namespace

int Funnel::AssistHp() { return IsHardMode() ? Tuning::ASSIST_FUNNEL_HP_HERO : Tuning::ASSIST_FUNNEL_HP; }

int Funnel::RocketHp() { return IsHardMode() ? Tuning::TRACKING_RPG_HP_HERO : Tuning::TRACKING_RPG_HP; }

// The search includes inactive children, so a model that is still hidden yields its animator too.
void Funnel::SetObject(Object& model) {
    GameUnit::SetObject(model);
    mAnimator = model.GetComponentInChildren<Animator>(Search::IncludeInactive);
}

// False for a laser funnel, whose State stays None, and for a dead drone.
bool Funnel::InPlayingState() const { return State == EState::Animation || State == EState::Active; }

void Funnel::SetActive(bool active) {
    entityObject->SetActive(active);
    Enable = active;
}

void Funnel::Update() {
    if (!Enable) return;
    UpdateCurrentAnimTime();
    TravelWithClip();
    if (mIsAssistFunnel) UpdateAssistFunnel();
}

// Both times start at -1, which TravelWithClip clamps to 0, so progress left from the previous
// clip moves nothing.
void Funnel::PlayAnim(Clip clip) {
    mAnimIndex = clip;
    mAnimator->SetInteger(ANIM_STATE, clip);
    LastAnimTime = CurrentAnimTime = -1;
}

void Funnel::UpdateCurrentAnimTime() {
    LastAnimTime = CurrentAnimTime;
    CurrentAnimTime = GetCurrentAnimPercent();
    // Once the animator is on its way to the clip, the parameter goes to -1, which stands for no
    // Clip.
    if (mAnimator->Next().name == ANIM_NAMES[mAnimIndex]) mAnimator->SetInteger(ANIM_STATE, -1);
}

float Funnel::GetCurrentAnimPercent() const {
    const AnimatorState state = mAnimator->InTransition() ? mAnimator->Next() : mAnimator->Current();
    // Until the animator reaches the wanted clip, the time of the old one must not count as
    // progress.
    if (state.name != ANIM_NAMES[mAnimIndex]) return 0;
    const bool loops = mAnimIndex == IDLE || mAnimIndex == BEAM;
    // A looping clip wraps, 2.25 giving 0.25; the others may pass 1, which is how
    // UpdateAssistFunnel sees that a spawn clip is over.
    return loops ? Repeat(state.normalizedTime, 1) : state.normalizedTime;
}

// The clips that bring a funnel out carry it clear of her body, and the one that puts it away carries it back.
void Funnel::TravelWithClip() {
    constexpr Vector3 WAY_OUT{0, 3, 4};
    if (mAnimIndex == IDLE || mAnimIndex == BEAM) return;
    // The shares of a whole clip add up to 1 and so to WAY_OUT. A frame from 0.5 to 0.75 moves (0,
    // 0.75, 1), and one from 0.9 to 1.1 counts just 0.1.
    const float share = Clamp01(CurrentAnimTime) - Clamp01(LastAnimTime);
    entityObject->Translate(WAY_OUT * (mAnimIndex == BACK ? -share : share));
}

// The skill's factor is held at zero or above. With a skill of 0.5, damage 100, buff 0.5 and
// debuff 0.25 the result is 1.5 * 100 * 1.5 / 1.25 = 180.
void Funnel::OnGeneralHit(Player& attacker, DamageProperty& dp) {
    const float finalFactor = std::max(0.0f, 1 + attacker.GetSkills().GetSkill(SkillsType::FINAL_DAMAGE));
    dp.damage = ToInt(finalFactor * dp.damage * (1 + dp.buff) / (1 + dp.debuff));
    if (GameApp::GetInstance().GetGameMode().IsSingle()) {
        OnHit(dp);
    } else if (dp.isLocal) {
        // The request carries the damage, while the answer carries the hp that is left. Only the
        // client whose hit it was sends it.
        FunnelRequest request(ID, EFunnelActionType::EOnhit);
        request.Data.AddInt(dp.damage);
        Send(std::move(request));
    }
}

void Funnel::OnHit(DamageProperty& dp) { OnHitResponse(hp - dp.damage); }

// An answer can come after the funnel's death, when its object may already be another rocket.
void Funnel::OnHitResponse(int newHp) {
    // This also keeps a late answer from running OnDead again and lowering the rocket count twice.
    if (State == EState::Dead) return;
    hp = newHp;
    if (hp >= 1) return;
    SetActive(false);
    OnDead();
}

void Funnel::OnDead() {
    Enable = false;
    State = EState::Dead;
    DeathTime = Time::Now();
    ShowRocketBlast(GetPosition());
    if (mIsAssistFunnel) return;
    // The old value is compared, so 1 means that this rocket was the last. The count drops even
    // when there is no audio manager.
    const bool wasLast = mTrackingRPGNum-- == 1;
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (audio && wasLast) audio->StopSound(AudioName::CRIMSONQUEEN_ROCKET);
    PlayBlastSound(GetPosition());
}

void Funnel::PlaySpawnAnimation() { PlayAnim(SPAWN); }

// Needs an earlier ShowLaser, which stores the rotation that is restored here.
void Funnel::PlayBackAnimation() {
    entityObject->SetEulerAngles(SpawnFinishRotation);
    PlayAnim(BACK);
}

void Funnel::ShowLaser() {
    SpawnFinishPosition = GetPosition();
    SpawnFinishRotation = entityObject->EulerAngles();
    // A beam still held from an earlier call goes back before mLaser is overwritten.
    HideLaser();
    PlayAnim(BEAM);
    mLaser = Pool::sGetInstance().Allocate("ZY2_Effect/B5_Range02_Laser", GetPosition());
    mLaser->SetEulerAngles({90, 0, 0});
    mLaser->SetParent(entityObject);
    LaserScript& beam = *mLaser->GetComponent<LaserScript>();
    beam.SetDamageInfo(Tuning::GetInstance(), Tuning::FUNNEL_LASER);
    beam.Attacker = this;
    beam.KnockSpeed = Tuning::FUNNEL_LASER_KNOCK_SPEED;
}

void Funnel::HideLaser() {
    Pool::sGetInstance().Deallocate(mLaser);
    // The pool may hand the object to someone else, so the reference must not outlive the return.
    mLaser = nullptr;
}

bool Funnel::MoveToSpawnPosition() {
    // Tested before the step, so arrival is reported a frame later; 0.1 is a squared distance,
    // about 0.32 units.
    const bool isThere = SqrDistance(GetPosition(), SpawnFinishPosition) < 0.1f;
    SetPosition(MoveTowards(GetPosition(), SpawnFinishPosition, Tuning::FUNNEL_LASER_MOVE_BACK_SPEED * Time::Delta()));
    return isThere;
}

// Respawn reads the flag, the queen and the place to follow, so it comes last.
void Funnel::InitAssistFunnel(Object& follow, CrimsonQueen& queen) {
    mFollowTransform = follow;
    mIsAssistFunnel = true;
    mQueen = queen;
    collider->SetEnabled(true);
    Respawn();
}

void Funnel::Respawn() {
    if (!mIsAssistFunnel) return;  // a peer may name any id
    entityObject->SetPose(mQueen->GetPosition() + Vector3::UP, mFollowTransform->Rotation());
    SetActive(true);
    hp = AssistHp();
    // Leaving Dead lets hits count again; Animation holds the funnel back from following until its
    // spawn clip ends.
    State = EState::Animation;
    PlayAnim(ID == 0 ? FIRST_ASSIST_SPAWN : ASSIST_SPAWN);
}

void Funnel::UpdateAssistFunnel() {
    if (State == EState::Animation) {
        if (CurrentAnimTime < 1) return;
        State = EState::Active;
        PlayAnim(IDLE);
        return;
    }
    const Vector3 place = mFollowTransform->Position();
    // The further behind, the faster: at half the maximum distance the speed is midway between the
    // two, and beyond the maximum it stays at the second.
    const float lag = Clamp01(Distance(GetPosition(), place) / Tuning::ASSIST_FUNNEL_MOVE_MAX_DISTANCE);
    const float followSpeed = std::lerp(Tuning::ASSIST_FUNNEL_MOVE_SPEED[0], Tuning::ASSIST_FUNNEL_MOVE_SPEED[1], lag);
    SetPosition(MoveTowards(GetPosition(), place, followSpeed * Time::Delta()));
    if (const Ref<GameUnit> target = mQueen->GetTarget()) entityObject->LookAt(target->GetPosition());
}

// The queen is passed as the attacker, not the funnel. Without a target nothing is fired.
void Funnel::Attack() {
    if (const Ref<GameUnit> target = mQueen->GetTarget())
        FunnelSmallLaser::Fire(*mQueen, GetPosition(), target->GetPosition() + Vector3::UP);
}

void Funnel::InitTrackingRPG() {
    State = EState::Active;
    hp = RocketHp();
    entityObject->SetName("TrackingRPG_" + std::to_string(ID));
    // Only the rocket that takes the count from 0 to 1 starts the loop; OnDead stops it at the way
    // back to 0.
    const bool isFirst = mTrackingRPGNum++ == 0;
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (audio && isFirst) audio->PlaySoundSingleLoop(AudioName::CRIMSONQUEEN_ROCKET);
}

}  // namespace zy
