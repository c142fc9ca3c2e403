// Feeds an armour part's materials with the player's paint, and pulses its lights.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/decoration.h"
#include "game/player/avatar_color_data.h"
#include "game/skills/body_type.h"

namespace zy {

class Material;

class CharacterShaderController : public Component {
public:
    static constexpr int FIRST_ANIMATED_MODE = 2;

    // The colours for the avatar of the profile and record screens; they set it before it is built.
    static inline std::vector<AvatarColorData> TempData;

    // Writes a hue (0 to 1) and its sector vectors.
    static void SetSeXiang(Material& material, float hue);
    // The hue of a colour, from 0 to 1.
    static float GetHSV(Color color);
    // The present mode's pair of colours, blended.
    Color GetColor(float blend) const;

    void SwtichCustomColor() { SetUserCustomColor(!useCustomColor); }
    // True when paint was switched on for a part that the loadout has unpainted.
    bool SetUserCustomColor(bool useCustom);
    // Does nothing before Start.
    void UpdateColor(float hue, Color color);

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    BodyType m_BodyType = BodyType::Head;
    int m_EquipID = 0;
    bool useCustomColor = false;
    float LightSpeed = 1;
    int changeColorType = 0;  // 0 none, 1 the fixed colour, 2 to 10 an animated pair
    Color customColor = Color::CLEAR;
    float seXiang = 0;

private:
    // Gives whether they are a remote player's.
    bool ChooseColors();
    bool PaintIsForcedOff(const AvatarColorData& setting, bool remote) const;

    std::vector<AvatarColorData> CurrentData;
    std::vector<std::shared_ptr<Material>> mats;
    float value = 0;
    float colorValue = 0;
};

// The same for one material whose paint is fixed in its template.
class OnlyCharacterShader : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float Speed = 1;
    bool useCustomColor = false;
    Color customColor = Color::CLEAR;

private:
    std::shared_ptr<Material> mat;
    float value = 0;
};

}  // namespace zy
