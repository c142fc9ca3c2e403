// A pair of bars in an offer: what the player has now, and what he would gain. A pair with no gain hides itself.
#pragma once

#include "engine/core/component.h"
#include "game/shop/iap_data.h"

namespace zy {

class TempPlayerSkill;
class Weapon;
namespace gui {
class Label;
class Sprite;
}  // namespace gui

ZY_ENUM(ECompareType, HP, DPS, FireRate, Speed, Damage);

class PushCompareScript : public Component {
public:
    void Describe(Fields& f) override;
    void Init(IapPackageType packageType);
    void Init(int trialWeaponID);
    void InitForWeaponUpgradePush(const Weapon& weapon, int oldLevel, int newLevel);

    Ref<gui::Sprite> BaseSprite, UpSprite;

private:
    void Compare(const Weapon& presentWeapon, const Weapon& offeredWeapon, const TempPlayerSkill& preview,
                 bool showsEqual);

    ECompareType type = ECompareType::HP;
    Ref<gui::Label> BaseValueLabel, UpValueLabel;
};

}  // namespace zy
