// The companion that cloaks its owner: faintly visible to himself, and not at all to other players.
#pragma once

#include <memory>
#include <vector>

#include "game/companions/zy_void.h"

namespace zy {

class Material;
class Shader;

class ZyVoidSpy : public SkilledZyVoid {
public:
    static const ZyVoidState& INVISIBLE_STATE();

    ZyVoidSpy() : SkilledZyVoid(EZyVoidType::SPY) {}

    void init(Object& model, Player& owner) override;
    void Destroy() override;
    void ActiveSkill() override;
    bool IsCoolDown() const override { return skillTimer.Ready(); }
    void ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) override;

private:
    struct Cloaked {
        std::shared_ptr<Material> material;
        std::shared_ptr<Shader> ownShader;
    };

    const Timer& EffectTimer() const override { return invisibleTimer; }
    void InitZyVoidSpyParameter();
    void TurnInvisible();
    void StartInvisible();
    void DoInvisible(float deltaTime);
    void EndInvisible();
    void InitPlayerMaterial();
    void ChangeAlpha(float alpha);

    Timer invisibleTimer;   // the hold between the two fades
    int changeTime = 0;     // seconds for a whole fade-out
    float changeSpeed = 0;  // of the fade-out, per second; 0 fades at once
    float alphaRate = 0;    // the lowest alpha
    float alphaValue = 1;
    bool beginningState = false;  // fading out
    std::vector<Cloaked> matList;
};

}  // namespace zy
