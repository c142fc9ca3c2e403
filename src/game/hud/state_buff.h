// The HUD's row of icons for what is acting on the local player.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

class AdvancedSkill;
class Item;
class Player;

namespace gui {
class Grid;
class Label;
class Sprite;
}  // namespace gui

class StateBuff : public Component {
public:
    enum class EBuffType { FLASK, SKILL, SHIELD, MACHINE_GUN_STACK, NIGHTMARE_CHARGE, SUPER_SHIELD };

    static inline Ref<StateBuff> mInstance;

    Ref<Object> AddBuff(EBuffType type, Ref<AdvancedSkill> skill = {}, Ref<Item> item = {});
    void ShowDescription(const std::string& desc, const std::string& frameSpriteName);
    void HideDescription();

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

private:
    void CheckSkills(const Player& player);
    // Makes or destroys the icon, as needed.
    void Keep(Ref<Object>& icon, bool wanted, EBuffType type, Ref<AdvancedSkill> skill = {});

    Ref<Object> BuffTemplate;
    Ref<gui::Grid> grid;
    Ref<Object> DescriptionObj;
    Ref<gui::Sprite> DescriptionFrame;
    Ref<gui::Label> DescriptionLabel;

    float mLastUpdateTime = 0;
    Ref<Object> ShieldBuffObject;
    Ref<Object> MachineGunStackObject;
    Ref<Object> ChargeGunStackObject;
    Ref<Object> SuperShieldObject;
    std::map<int, Ref<Object>> mActivedAdvancedSkillBuffs;  // by the skill's external id
};

// One icon, with its countdown and count. It describes itself while it is held.
class StateBuffContent : public Component, public gui::PointerHandler {
public:
    void Init(StateBuff::EBuffType type, Ref<AdvancedSkill> skill, Ref<Item> item);
    // Multiplies the alpha of every widget.
    void SetAlpha(float alpha);
    void OnPress(bool isPressed) override;

    void Describe(Fields& f) override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetLook(const std::string& sprite, int width, int height);
    std::string Description() const;

    Ref<gui::Sprite> BuffIcon;
    Ref<gui::Sprite> BuffFrame;
    Ref<gui::Sprite> CountDownMask;
    Ref<gui::Label> FoldCount;
    StateBuff::EBuffType mEBuffType = StateBuff::EBuffType::FLASK;
    Ref<AdvancedSkill> mSkill;
    Ref<Item> mItem;
    bool mIsPressed = false;
};

}  // namespace zy
