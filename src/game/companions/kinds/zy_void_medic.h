// The companion that flies to a player and heals him. From the high level on it also tends its owner unasked.
#pragma once

#include "game/companions/zy_void.h"
#include "game/companions/zy_void_parameter.h"

namespace zy {

class ZyVoidMedic : public SkilledZyVoid {
public:
    static const ZyVoidState& HEAL_STATE();
    static const ZyVoidState& AUTO_HEAL_STATE();

    ZyVoidMedic() : SkilledZyVoid(EZyVoidType::MEDIC) {}

    void init(Object& model, Player& owner) override;
    std::string GetCenter() const override { return ZyVoidParameter::MedicCenterBone; }
    void ActiveSkill() override;
    // Online the server names the patient, to every device.
    void HealOthers(Player& patient);

private:
    const Timer& EffectTimer() const override { return healStateTimer; }
    void DoIdleFloating(float deltaTime) override;
    void LoadMedicInfo();
    bool OwnerNeedsCare() const;
    void TryToHeal();
    bool IsPatientInWorld() const;
    void StartHeal();
    void DoHeal(float deltaTime);
    void EndHeal();
    void Heal();
    void StartAutoHeal();
    void DoAutoHeal(float deltaTime);
    void EndAutoHeal();

    Timer healStateTimer{0.5f, true};  // the heal lands no sooner
    Timer autoHealCheckTimer;
    int restoreAmount = 0;       // hit points a second
    int skillRestoreAmount = 0;  // per cent
    float secondTimer = 0;
    bool hasHealed = false;
    Ref<Player> healedPlayer;
    Ref<Object> HealVFX;
    Ref<Object> AutohealVFX;
};

}  // namespace zy
