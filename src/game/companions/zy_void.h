// A companion: the drone that floats beside a player, collects money and offers one active skill. Its owner steps it.
#pragma once

#include <memory>
#include <string>

#include "game/companions/zy_void_type.h"
#include "game/frame/game_unit.h"

namespace zy {

class Player;
class StateSkill;
class ZyVoidSavedata;

class ZyVoid : public GameUnit {
public:
    // A new companion of that kind, and the template of a saved companion's model.
    static std::shared_ptr<ZyVoid> Create(EZyVoidType type);
    static std::string ModelPath(const ZyVoidSavedata& savedata);

    void SetSavedata(ZyVoidSavedata& savedata);
    virtual void init(Object& model, Player& owner);
    virtual void Loop(float deltaTime);
    virtual void Destroy();

    // A showroom model, with no owner.
    void InitForUI(Object& model);
    virtual void DestroyForUI();
    // The path of the model's centre bone.
    virtual std::string GetCenter() const { return {}; }

    Ref<Player> GetPlayer() const { return mPlayer; }
    bool IsHighLevel() const;
    Vector3 GetSafePositionAroundLocalPlayer(const Object& around) const;

    // Whether it is a scout in its dash, or a heavy holding up its dome.
    bool IsScoutDashing() const;
    bool IsHeavyShielding() const;
    // Applies what a remote owner's companion did.
    void ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID);

    virtual void InitSkillButton(StateSkill& /*button*/) {}
    virtual void ActiveSkill() {}
    // True when the skill may be fired.
    virtual bool IsCoolDown() const;
    bool IsReadyForActiveSkill() const;
    std::string GetIconName() const;

    EZyVoidType mType = EZyVoidType::SOLDIER;
    int mLevel = 0;

protected:
    Ref<Player> mPlayer;
};

}  // namespace zy
