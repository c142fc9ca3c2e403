/*
 * Runs the paint panel of the equipment page: a colour is tried on the shown model first, and
 * reaches the profile when it is confirmed. Slider and presets both end in SetColorMode, which
 * records the mode and switches the shader controllers of the painted parts. The tick in CheckIcon
 * decides whether those are the whole suit or just the part being edited, for previews and storing
 * alike. mHasChangedColorToggle remembers that the model carries an unconfirmed preview, so that
 * HidePaintObj can take it off.
 */
#include "game/menus/loadout/select_item_page_script.h"

#include <numeric>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/character_shader_controller.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/select_item_button.h"
#include "game/profile/user_state.h"
#include "game/ui2d/ui_constant.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr int UNPAINTED = 0;
constexpr int CUSTOM_COLOR = 1;
constexpr int FIRST_PRESET = CharacterShaderController::FIRST_ANIMATED_MODE;
// The slider is kept as hundredths to fit a byte: 0.5 is stored as 50, and read back as 50 / 100.
constexpr float SLIDER_STEPS = 100;

constexpr std::array PRESETS{Global::COLORSET_1, Global::COLORSET_2, Global::COLORSET_3,
                             Global::COLORSET_4, Global::COLORSET_5, Global::COLORSET_6,
                             Global::COLORSET_7, Global::COLORSET_8, Global::COLORSET_9};

// A reference into the current customization, so writing through it changes the profile itself;
// ConfirmPaint saves afterwards.
AvatarColorData& StoredPaint(int part) { return At(Profile().GetCurrentCustomize().mAvatarColorArray, part); }

uint8_t ChannelByte(float channel) { return ToByte(RoundToInt(channel * 255)); }

}  // namespace

void SelectItemPageScript::SetUpPaint() {
    PaintObj->SetActive(false);
    for (int preset = 0; preset < Count(FloatColors); preset++) {
        gui::BindClick(*this, [this, preset] { FloatColorButtonClicked(preset); }, {FloatColors[preset]->Owner()});
    }
    // A press on the slider is the player's own choice, and a single click must show its colour.
    const auto onPress = [this](Ref<Object>, bool pressed) {
        if (!pressed || !mIsPainting) return;
        // Puts the count past the lock at once, so the notifications of the drag that follows are
        // heard.
        mPaintingStartFrame = mPaintingFrameLock + 1;
        PreviewSliderColor();
    };
    gui::BindPress(*this, onPress, {PreviewColorCurrent->Owner()});
}

void SelectItemPageScript::OnClickPaintButton(Ref<Object> button) {
    if (button == ChangeColorButton) {
        Equipment::PlayMenuSound(AudioName::MENU_BOTTON_SELECT);
        mIsPainting ? CancelPaint() : OpenPaintObj();
    } else if (button == ResetColorButton) {
        // Just the preview goes back to unpainted here; the stored paint stays until ConfirmPaint
        // writes that mode.
        PreviewColorCurrent->SetValueQuietly(0);
        SetSelectedFloatColor(nullptr);
        ResetColor();
    } else if (button == CancelColorButton || button == CloseColorButton) {
        CancelPaint();
    } else if (button == ConfirmColorButton) {
        ConfirmPaint();
    } else if (button == AllSuitCheckObj) {
        // Changes which parts the next preview or confirmation covers; nothing is repainted at
        // this point.
        CheckIcon->SetActive(!PaintsAllParts());
    }
}

void SelectItemPageScript::OpenPaintObj() {
    mIsPainting = true;
    PaintObj->SetActive(true);
    Buttons->SetActive(false);

    const AvatarColorData& paint = StoredPaint(static_cast<int>(mItemType));
    // Paint is kept by part, with the id of the piece it was chosen for. Paint left by another
    // piece counts as none, and clears the tick; otherwise the tick stays as it was.
    const bool isForThisPiece = paint.mCurrentEquipID == At(m_equipSel, mItemType);
    if (!isForThisPiece) CheckIcon->SetActive(false);
    mSelectedColorModeID = isForThisPiece ? paint.mMode : UNPAINTED;
    // Mode FIRST_PRESET + 3 gives index 3, so FloatColors[3] is highlighted. A mode outside the
    // presets gives an index that HasIndex turns down, and the slider's swatch shows instead.
    const int preset = mSelectedColorModeID - FIRST_PRESET;
    SetSelectedFloatColor(HasIndex(FloatColors, preset) ? FloatColors[preset] : nullptr);

    // Restarts the count in TakesNotification, so that slider notifications around the opening are
    // not taken for the player's choice.
    mPaintingStartFrame = 0;
    PreviewColorCurrent->SetValueQuietly(mSelectedColorModeID == UNPAINTED ? 0 : paint.mSliderValue / SLIDER_STEPS);
    if (mSelectedColorModeID == CUSTOM_COLOR) {
        PreviewColorCurrent->swatch->color = Color::FromBytes(paint.mColor[0], paint.mColor[1], paint.mColor[2]);
    }
}

void SelectItemPageScript::HidePaintObj() {
    mIsPainting = false;
    PaintObj->SetActive(false);
    Buttons->SetActive(true);
    // With no unconfirmed preview there is nothing to undo, so hiding the panel after a
    // confirmation leaves the new paint on the model.
    if (std::exchange(mHasChangedColorToggle, false)) ResetColor();
}

void SelectItemPageScript::CancelPaint() {
    HidePaintObj();
    CustomizeUIScript::mInstance->ResetAvatar();
    // The highlighted piece stays on, for the Equip button to take.
    const Ref<SelectItemButton> entry = SelectedEntry();
    if (entry && entry->ItemID() != At(m_equipSel, mItemType)) UpdateAvatar(entry->ItemID());
}

void SelectItemPageScript::ConfirmPaint() {
    PaintsAllParts() ? ConfirmAllColor() : ConfirmCurrentColor();
    // Must come after storing and before HidePaintObj, which would otherwise reset the model and
    // set the mode to UNPAINTED.
    mHasChangedColorToggle = false;
    HidePaintObj();
    GameApp::GetInstance().Save();
    // What was previewed before the tick was changed may differ from what is now stored.
    CustomizeUIScript::mInstance->ShowOnModel(m_equipSel, false);
}

// Each part's entry is stored for the piece previewed on it.
void SelectItemPageScript::ConfirmCurrentColor() { StorePaint({static_cast<int>(mItemType)}); }

void SelectItemPageScript::ConfirmAllColor() {
    std::vector<int> parts(SUIT_PART_COUNT);
    std::iota(parts.begin(), parts.end(), 0);
    StorePaint(parts);
}

// A reset is stored in the same way, as mode UNPAINTED, and OpenPaintObj then starts the slider at
// 0 whatever value stands beside it. Colour channels go from 0..1 to bytes: 0.8 becomes 204.
void SelectItemPageScript::StorePaint(const std::vector<int>& parts) {
    const Color color = SliderColor();
    for (const int part : parts) {
        StoredPaint(part) = {.mMode = ToByte(mSelectedColorModeID),
                             .mSliderValue = ToByte(PreviewColorCurrent->Value() * SLIDER_STEPS),
                             .mColor = {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), 255},
                             .mCurrentEquipID = ToByte(m_equipSel[part])};
    }
}

void SelectItemPageScript::FloatColorButtonClicked(int preset) {
    if (!Profile().GetMultiColorUnlocked()) {
        // The answer arrives in OnMsgButtonClick, which knows the question by this event.
        UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_IAP_COLOR_PACKAGE1_HINT"), UIMsgBox::TYPE_QUERY,
                                             UIMsgBox::EVENT_MULTICOLOR_LOCKED);
        return;
    }
    SetSelectedFloatColor(FloatColors[preset]);
    SetColorMode(FIRST_PRESET + preset);
    // Holds slider notifications off again, because PreviewSliderColor would replace the preset
    // just picked with the custom colour.
    mPaintingStartFrame = 0;
}

// The slider's swatch shows while no preset is picked.
void SelectItemPageScript::SetSelectedFloatColor(Ref<FloatColorButton> preset) {
    if (mSelectedFloatColor) mSelectedFloatColor->SetHighlight(false);
    mSelectedFloatColor = preset;
    if (preset) preset->SetHighlight(true);
    PreviewColorCurrent->swatch->SetEnabled(!preset);
}

void SelectItemPageScript::UpdateColor(float blend) {
    for (int preset = 0; preset < std::min(Count(FloatColors), Count(PRESETS)); preset++) {
        FloatColors[preset]->SetColor(Lerp(PRESETS[preset][0], PRESETS[preset][1], blend));
    }
}

bool SelectItemPageScript::TakesNotification() {
    // With a lock of 3 and a start of 0, three calls raise the count to 1, 2 and 3 and return
    // false; the fourth reaches 4 and is taken, as are later ones while the panel is open.
    if (mPaintingStartFrame <= mPaintingFrameLock) mPaintingStartFrame++;
    return mIsPainting && mPaintingStartFrame > mPaintingFrameLock;
}

void SelectItemPageScript::ChangeCurrentColor() {
    // TakesNotification stands first so that the call is counted whichever way the tick is set.
    if (TakesNotification() && !PaintsAllParts()) PreviewSliderColor();
}

void SelectItemPageScript::ChangeAllColor() {
    if (TakesNotification() && PaintsAllParts()) PreviewSliderColor();
}

void SelectItemPageScript::PreviewSliderColor() {
    SetSelectedFloatColor(nullptr);
    SetColorMode(CUSTOM_COLOR);
    for (const Ref<CharacterShaderController>& controller : PaintedControllers()) {
        controller->UpdateColor(PreviewColorCurrent->Value(), SliderColor());
    }
}

void SelectItemPageScript::SetColorMode(int mode) {
    mSelectedColorModeID = mode;
    for (const Ref<CharacterShaderController>& controller : PaintedControllers()) {
        controller->changeColorType = mode;
        // Gathered with |= so that one controller answering true is enough, and a later false does
        // not wipe it out.
        mHasChangedColorToggle |= controller->SetUserCustomColor(mode != UNPAINTED);
    }
}

void SelectItemPageScript::ResetColor() { SetColorMode(UNPAINTED); }

bool SelectItemPageScript::PaintsAllParts() const { return CheckIcon->ActiveSelf(); }

std::vector<int> SelectItemPageScript::PaintedParts() const {
    std::vector<int> parts;
    for (int part = 0; part < SUIT_PART_COUNT; part++) {
        if (PaintsAllParts() || part == static_cast<int>(mItemType)) parts.push_back(part);
    }
    return parts;
}

// Can be shorter than PaintedParts: a part without a piece on the model, or a piece without a
// controller, is left out, so the two lists must not be paired by index. With no model it is
// empty, and a preview then just records the mode.
std::vector<Ref<CharacterShaderController>> SelectItemPageScript::PaintedControllers() const {
    std::vector<Ref<CharacterShaderController>> controllers;
    const Ref<Object> model = CustomizeUIScript::mInstance ? CustomizeUIScript::mInstance->ShownModel() : nullptr;
    if (!model) return controllers;
    for (const int part : PaintedParts()) {
        const Ref<Object> piece = model->Find(UIConstant::SUB_AVATAR[part]);
        if (!piece) continue;
        if (const auto controller = piece->GetComponentInChildren<CharacterShaderController>()) {
            controllers.push_back(controller);
        }
    }
    return controllers;
}

Color SelectItemPageScript::SliderColor() const {
    const float high = Clamp01(ColorMax);
    // The lower bound is held to the upper one, so the range cannot turn inside out. With 0.2 and
    // 0.8, a channel of 0.95 becomes 0.8 and one of 0.1 becomes 0.2; with a minimum of 0.9 over a
    // maximum of 0.8, every channel becomes 0.8.
    const float low = Clamp(ColorMin, 0.0f, high);
    const Color swatch = PreviewColorCurrent->swatch->color;
    return {Clamp(swatch.r, low, high), Clamp(swatch.g, low, high), Clamp(swatch.b, low, high), 1};
}

}  // namespace zy
