// A HUD button that fires one of the player's skills, or the companion's.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "gui/event_listener.h"

namespace zy {

class AdvancedSkill;
class Player;
class ZyVoid;

namespace gui {
class Sprite;
}

enum class EStateSkillType { ZY_VOID, ADVANCED_SKILL };

class StateSkill : public Component, public gui::PointerHandler {
public:
    void SetSkillType(EStateSkillType type) { mSkillType = type; }
    void SetEffectTime(float seconds) { mEffectTime = seconds; }
    void SetCoolDownTime(float seconds) { mOriginalCoolDownTime = seconds; }
    void SetAdvancedSkill(Ref<AdvancedSkill> skill);
    void SetZyVoid(Ref<ZyVoid> companion);

    // Keys and controller buttons call this as well, so it checks everything itself.
    void OnClick() override;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void ReduceCoolDown(float seconds);
    // True when the button is ready.
    bool IsSkillCoolDown() const;

    void Describe(Fields& f) override;
    void Update() override;

    EStateSkillType mSkillType = EStateSkillType::ZY_VOID;
    float mEffectTime = 0;

private:
    static constexpr float LONG_AGO = -9999;

    float CoolDownTime() const;
    void SetVisible(bool visible);
    void SetIcon(const std::string& name);
    void SetFill(float amount, bool inverted);
    bool UpdateFill();
    void Light(bool ready);
    bool Fire(Player& player);

    Ref<gui::Sprite> m_Button;           // the icon, filled as far as the skill is ready
    Ref<gui::Sprite> m_Background;       // a second fill that follows it
    Ref<gui::Sprite> m_SkillBackground;  // the icon, dimmed
    Ref<gui::Sprite> m_Effect;           // flashes when the skill is ready again
    Ref<AdvancedSkill> mSkill;
    Ref<ZyVoid> mZyVoid;
    std::string iconName;
    float mStartTime = LONG_AGO;
    float mStopTime = LONG_AGO;  // when the last effect ended
    float mOriginalCoolDownTime = 0;
    bool mEffectPlayed = true;
    // The colours the layout gives the icon and its ring, which they wear once the skill is ready.
    std::optional<std::pair<Color, Color>> mLitColors;
};

}  // namespace zy
