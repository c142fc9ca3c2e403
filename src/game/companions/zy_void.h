// A companion: the drone that floats beside a player, collects money and offers one active skill. Its owner steps it.
// Decisions are taken on the owner's device; the others run a copy from its state messages.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/companions/zy_void_type.h"
#include "game/frame/game_unit.h"
#include "game/frame/player_damage_type.h"

namespace zy {

class ItemScript;
class Player;
class StateSkill;
class ZyVoidSavedata;
class ZyVoidState;

class ZyVoid : public GameUnit {
public:
    static const ZyVoidState& INACTIVE_STATE();
    static const ZyVoidState& OPEN_STATE();
    static const ZyVoidState& FLOATING_STATE();
    static const ZyVoidState& SPECIAL_IDLE_STATE();
    static const ZyVoidState& AUTO_PICKUP_STATE();
    static const ZyVoidState& SHOP_STATE();

    // A new companion of that kind, and the template of a saved companion's model.
    static std::shared_ptr<ZyVoid> Create(EZyVoidType type);
    static std::string ModelPath(const ZyVoidSavedata& savedata);

    void SetSavedata(ZyVoidSavedata& savedata);
    virtual void init(Object& model, Player& owner);
    void Loop(float deltaTime);
    virtual void Destroy();

    // A showroom model, with no owner.
    void InitForUI(Object& model);
    void DestroyForUI();
    // The path of the model's centre bone.
    virtual std::string GetCenter() const { return {}; }

    Ref<Player> GetPlayer() const { return mPlayer; }
    bool IsHighLevel() const;
    // A spot on the floor beside that object.
    Vector3 GetSafePositionAroundLocalPlayer(const Object& around) const;

    // Also leaves and enters again the state that it is in.
    void SetState(const ZyVoidState& state);
    const ZyVoidState* GetState() const { return mState; }
    bool IsIn(const ZyVoidState& state) const { return mState == &state; }
    // Whether it is a scout in its dash, or a heavy holding up its dome.
    bool IsScoutDashing() const;
    bool IsHeavyShielding() const;
    // Applies what a remote owner's companion did.
    virtual void ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID);

    virtual void InitSkillButton(StateSkill& /*button*/) {}
    virtual void ActiveSkill() {}
    // 0 is the skill's cool-down and 1 its effect. Null for a companion without a skill.
    virtual const Timer* GetTimer(int /*id*/) const { return nullptr; }
    // True when the skill may be fired.
    virtual bool IsCoolDown() const;
    bool IsReadyForActiveSkill() const;
    std::string GetIconName() const;

    const EZyVoidType mType;
    int mLevel = 0;

protected:
    explicit ZyVoid(EZyVoidType type) : mType(type) {}

    // A cell of its row in the active-skill sheet.
    int SkillInt(EZyVoidActiveSkillColumn column) const;
    float SkillFloat(EZyVoidActiveSkillColumn column) const;
    // Takes the damage from the sheet and from the gun that the owner holds now.
    void LoadDamage();
    DamageProperty CreateDamageProperty();
    void DealBlast(const Vector3& centre, float radius);
    // Tells the other devices; nothing for a copy, or alone.
    void Announce(EZyVoidStateID state, const Vector3& position = {}, int targetID = 0, int enemyID = 0) const;
    // A hidden effect that goes wherever the model goes.
    Ref<Object> AttachEffect(const char* resource) const;

    virtual void DoIdleFloating(float deltaTime);
    // Flies after the owner. Returns the horizontal distance to its place beside him, or nothing without one.
    std::optional<float> FollowPlayer();
    void Floating(float deltaTime);
    void StartNavMesh(const Vector3& destination, float flySpeed);
    void LevelOut();

    Ref<Player> mPlayer;
    Ref<Object> mPlayerZyVoidTransform;  // its place beside the owner
    bool isLocal = false;
    bool isDash = false;  // catching up from afar
    int mDamage = 0;
    PlayerDamageType mDamageType = PlayerDamageType::NORMAL;

private:
    void BindModel(Object& model);
    void SetPlayerFollowTransform();
    void InitPassiveSkills();
    void catchPlayer(float deltaTime);

    void StartInactive();
    void DoInactive(float deltaTime);
    void EndInactive();
    void StartOpen();
    void DoOpen(float deltaTime);
    void StartIdle();
    void StartSpecialIdle();
    void DoSpecialIdle(float deltaTime);

    void TryAutoPickup();
    void FetchItem(ItemScript& item);
    bool IsTargetItemThere() const;
    void StartAutoPickup();
    void DoAutoPickup(float deltaTime);
    void EndAutoPickup();

    void StartShop();
    void DoShop(float deltaTime);
    void FlashInShop() const;

    const ZyVoidState* mState = nullptr;
    Ref<ZyVoidSavedata> zyVoidSavedata;
    float timeToOpen = 0;
    float startIdleTime = 0;
    float timeToSpecialIdle = 0;

    float modifyY = 0;  // the phase of the bob, 0 to 2
    float floatingRate = 1;

    bool hasAutoPickSkill = false;
    Ref<ItemScript> mTargetItem;
    int16_t mTargetSequenceID = 0;
    Vector3 autoPickItemPosition;
    float startPickupTime = 0;
    float endPickupTime = 0;

    // The showroom's show: it flashes in, performs, flashes out and stays away for a while.
    Timer disableTimer;
    bool inPlayed = false;
    bool outPlayed = false;
};

// A companion with a skill on the HUD.
class SkilledZyVoid : public ZyVoid {
public:
    void init(Object& model, Player& owner) override;
    void InitSkillButton(StateSkill& button) override;
    const Timer* GetTimer(int id) const override { return id == 0 ? &skillTimer : &EffectTimer(); }
    bool IsCoolDown() const override { return ZyVoid::IsCoolDown() && skillTimer.Ready(); }

protected:
    using ZyVoid::ZyVoid;

    virtual const Timer& EffectTimer() const = 0;
    // Lets the owner's repeat skill fire this one again.
    void RecordUse(EZyVoidStateID state) const;

    Timer skillTimer;
};

}  // namespace zy
