/*
 * Paints a character part and makes its light pulse through material properties. Start picks the
 * profile whose colours apply, decides whether paint may show, and writes the first values. Update
 * then pulses the light and, for the animated modes, blends the paint between two colours. Hue
 * goes through SetSeXiang, which also prepares values for the shader, so write it there and not
 * directly. OnlyCharacterShader does the same from its own fields, without a profile and without
 * animated paint.
 */
#include "game/fx/character_shader_controller.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/fx/fx_support.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/player/remote_player.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

constexpr const char* USE_PAINT = "_useCustomColor";
constexpr const char* PAINT = "_paintColor";
constexpr const char* HUE = "_seXiang";
constexpr const char* LIGHT_RATE = "_lightRate";

constexpr Global::ColorSet ANIMATED_PAIRS[] = {Global::COLORSET_1, Global::COLORSET_2, Global::COLORSET_3,
                                               Global::COLORSET_4, Global::COLORSET_5, Global::COLORSET_6,
                                               Global::COLORSET_7, Global::COLORSET_8, Global::COLORSET_9};

const UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// Logs a property that the material lacks; callers skip the write when this returns false.
bool Offers(const Material& material, const char* property) {
    if (!material.HasProperty(property)) Log("there is no this property : {}", property);
    return material.HasProperty(property);
}

void SwitchPaint(Material& material, bool on, Color paint) {
    if (!Offers(material, USE_PAINT)) return;
    material.SetFloat(USE_PAINT, on ? 1 : 0);
    if (on && material.HasProperty(PAINT)) material.SetColor(PAINT, paint);
}

void WritePaint(Material& material, float hue, Color paint) {
    if (material.HasProperty(PAINT)) material.SetColor(PAINT, paint);
    if (material.HasProperty(HUE)) CharacterShaderController::SetSeXiang(material, hue);
}

// Recognises the screens by object names, so renaming them breaks this. In the comparison screen
// only parts two levels below AvatarFrameCloud count.
bool ShowsAnotherProfile(Object& part) {
    const std::string& root = part.Root().Name();
    const Ref<Object> frame = part.Find("../..");
    return root == "PlayerInfoUI(Clone)" ||
           (root == "CompareRecordUI(Clone)" && frame && frame->Name() == "AvatarFrameCloud");
}

}  // namespace

ZY_COMPONENT(CharacterShaderController);
ZY_COMPONENT(OnlyCharacterShader);

void CharacterShaderController::Describe(Fields& f) {
    f("m_BodyType", m_BodyType);
    f("m_EquipID", m_EquipID);
    f("LightSpeed", LightSpeed);
}

// Reads the root object's name as a user id: "1234" looks for remote player 1234, while a name
// that is no number gives 0 and means the local profile. An id that the world does not know also
// falls back to the local profile. Returns whether a remote player was found.
bool CharacterShaderController::ChooseColors() {
    const int userId = ParseInt(Owner().Root().Name()).value_or(0);
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<RemotePlayer> remote = userId != 0 && world ? world->GetRemotePlayerByUserID(userId) : nullptr;
    const UserState& owner = remote ? remote->GetUserState() : Profile();
    CurrentData = ShowsAnotherProfile(Owner()) ? TempData : owner.GetCurrentCustomize().mAvatarColorArray;
    return static_cast<bool>(remote);
}

bool CharacterShaderController::PaintIsForcedOff(const AvatarColorData& setting, bool remote) const {
    // The part on show is not the one the stored colours were chosen for.
    const bool tryingOn = m_EquipID != setting.mCurrentEquipID;
    if (const Ref<InterMissionScript> hub = InterMissionScript::GetInstance()) {
        if (hub->CurrentPage == InterMissionPageType::Shop) return true;
        if (hub->CurrentPage == InterMissionPageType::Custom && tryingOn) return true;
    }
    const Ref<CustomizeUIScript> page = CustomizeUIScript::mInstance;
    if (page && page->Owner().ActiveInHierarchy() && page->IsInLoadout() && tryingOn) return true;
    const DeviceCaps::Capbility device = Profile().mGraphicQuality.mCapbility;
    // A Low device shows no paint at all, and remote players are painted only from High upwards.
    return device == DeviceCaps::Capbility::Low || (remote && device < DeviceCaps::Capbility::High);
}

void CharacterShaderController::Start() {
    const bool remote = ChooseColors();
    if (const Ref<Renderer> renderer = Owner().GetComponent<Renderer>()) mats = renderer->GetMaterials();
    // The loops here and in the other methods use the materials without a null test.
    std::erase(mats, nullptr);
    // Without materials or a colour entry for this body part there is nothing to drive, so Update
    // is switched off too.
    if (mats.empty() || !HasIndex(CurrentData, static_cast<int>(m_BodyType))) return SetEnabled(false);

    const AvatarColorData& setting = At(CurrentData, m_BodyType);
    useCustomColor = false;
    if (!PaintIsForcedOff(setting, remote)) {
        useCustomColor = setting.mMode != 0;
        customColor = Color::FromBytes(setting.mColor[0], setting.mColor[1], setting.mColor[2], setting.mColor[3]);
        // Turns the slider into a hue: 50 becomes 0.5.
        seXiang = setting.mSliderValue * 0.01f;
        changeColorType = setting.mMode;
    }
    for (const std::shared_ptr<Material>& material : mats) {
        SwitchPaint(*material, useCustomColor, customColor);
        if (material->HasProperty(HUE)) SetSeXiang(*material, seXiang);
        if (Offers(*material, LIGHT_RATE)) material->SetFloat(LIGHT_RATE, value);
    }
}

void CharacterShaderController::Update() {
    value = Pulse(LightSpeed);
    colorValue = Pulse(1);
    for (const std::shared_ptr<Material>& material : mats) {
        if (material->HasProperty(LIGHT_RATE)) material->SetFloat(LIGHT_RATE, value);
        // The fixed modes keep the paint that was last written.
        if (changeColorType < FIRST_ANIMATED_MODE) continue;
        const Color paint = GetColor(colorValue);
        WritePaint(*material, GetHSV(paint), paint);
    }
}

// Switches the paint at once without touching the stored profile. Returns true only if paint is
// wanted while the local profile still has mode 0 for this part.
bool CharacterShaderController::SetUserCustomColor(bool useCustom) {
    useCustomColor = useCustom;
    for (const std::shared_ptr<Material>& material : mats) SwitchPaint(*material, useCustom, customColor);
    const std::vector<AvatarColorData>& stored = Profile().GetCurrentCustomize().mAvatarColorArray;
    return useCustom && HasIndex(stored, static_cast<int>(m_BodyType)) && At(stored, m_BodyType).mMode == 0;
}

void CharacterShaderController::UpdateColor(float hue, Color color) {
    if (mats.empty()) return;
    seXiang = hue;
    customColor = color;
    for (const std::shared_ptr<Material>& material : mats) WritePaint(*material, hue, color);
}

Color CharacterShaderController::GetColor(float blend) const {
    // The first animated mode gives pair 0, the next pair 1, up to pair 8; a mode outside that
    // range uses pair 0.
    const int pair = changeColorType - FIRST_ANIMATED_MODE;
    const Global::ColorSet& colors = ANIMATED_PAIRS[HasIndex(ANIMATED_PAIRS, pair) ? pair : 0];
    return Lerp(colors[0], colors[1], blend);
}

// Returns only the hue, from 0 up to but not including 1. For (0, 0.5, 1) blue is largest and the
// range is 1, so it gives (60 * -0.5 + 240) / 360, about 0.58.
float CharacterShaderController::GetHSV(Color color) {
    const float largest = std::max({color.r, color.g, color.b});
    const float range = largest - std::min({color.r, color.g, color.b});
    // Greys have no hue, and the divisions below need a range above 0.
    if (range == 0) return 0;
    // Adding 360 keeps hues between magenta and red positive: (1, 0, 0.5) gives -30 + 360 = 330
    // degrees.
    if (color.r == largest) return (60 * (color.g - color.b) / range + (color.g < color.b ? 360 : 0)) / 360;
    if (color.g == largest) return (60 * (color.b - color.r) / range + 120) / 360;
    return (60 * (color.r - color.g) / range + 240) / 360;
}

// Splits the hue circle into six sectors and hands the shader a flag for the sector and the blend
// within it. A hue of 0.75 gives 4.5, so sector 4 and blend 0.5: vector1 is (1, 0, 0, 0) and
// vector2 is (0, 0, 0.5, 0.5).
void CharacterShaderController::SetSeXiang(Material& material, float hue) {
    // A full turn is the same hue as 0; a slider at 100 would otherwise land in sector 6.
    if (hue >= 1) hue -= 1;
    const int sector = FloorToInt(6 * hue);
    const float blend = 6 * hue - sector;
    const auto flag = [](bool set) { return set ? 1.0f : 0.0f; };
    material.SetFloat(HUE, hue);
    material.SetVector("_seXiang_vector1",
                       {flag(sector == 4), flag(sector == 3), flag(sector == 2), flag(sector == 1)});
    // Sector 5 shares its flag with anything out of range, so exactly one of the six flags is set.
    material.SetVector("_seXiang_vector2", {flag(sector < 0 || sector > 4), flag(sector == 0), blend, 1 - blend});
}

void OnlyCharacterShader::Describe(Fields& f) {
    f("Speed", Speed);
    f("useCustomColor", useCustomColor);
    f("customColor", customColor);
}

void OnlyCharacterShader::Start() {
    mat = MaterialOf(*this);
    if (!mat) return SetEnabled(false);
    SwitchPaint(*mat, useCustomColor, customColor);
    // The shader tints glowing trim by the hue, which would otherwise stay red.
    if (useCustomColor && mat->HasProperty(HUE)) {
        CharacterShaderController::SetSeXiang(*mat, CharacterShaderController::GetHSV(customColor));
    }
    if (Offers(*mat, LIGHT_RATE)) mat->SetFloat(LIGHT_RATE, value);
}

void OnlyCharacterShader::Update() {
    value = Pulse(Speed);
    // Start disables the component when there is no material, so mat is not tested here.
    if (mat->HasProperty(LIGHT_RATE)) mat->SetFloat(LIGHT_RATE, value);
}

}  // namespace zy
