// The HUD of every battle but versus: it adds the pause menu and the rows of co-operative partners.
#pragma once

#include <vector>

#include "game/hud/hud_base.h"

namespace zy {

class MissionDetailsHUD;
class RemotePlayer;
class UIDialogBubble;
class OptionUIScript;
class UIWidgetSet;

namespace gui {
class TextureWidget;
}

class HUDManager : public HUDBase {
public:
    // The player left through the pause menu.
    bool IsSelfExit() const { return mIsSelfExit; }

    // Unlike the base's, these also show and hide the controller's cursor.
    void Show();
    void Hide();

    using HUDBase::OnPause;
    void OnPause() override { ShowPauseMenu(true); }
    void OnResume() override { ShowPauseMenu(false); }
    // As its resume button does. False when the pause menu is not up.
    bool ResumeFromPauseMenu();
    const Ref<Object>& PauseButton() const { return m_PauseButton; }
    void OnClickButton(Ref<Object> button);
    void OnPressButton(Ref<Object> button, bool isPressed);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnInit(const GameUIBundle* bundle) override;
    void OnUIUpdate() override;

    Ref<MissionDetailsHUD> m_MissionDetails;
    Ref<UIDialogBubble> m_FightDialog;

private:
    struct PartnerRow {
        void Describe(Fields& f);
        void Show(RemotePlayer& partner) const;

        Ref<Object> Row;
        Ref<gui::Label> Name;
        Ref<gui::TextureWidget> Portrait;
        Ref<gui::Sprite> Frame;
        Ref<gui::Sprite> Hp;
        Ref<gui::Sprite> HpBackground;
    };

    void ShowPauseMenu(bool shown);
    void LightPauseEntries();
    void Pause();
    void Resume();
    void Restart();
    void Quit();
    void UpdatePartnerHp();

    Ref<Object> m_PauseCollision;
    Ref<Object> m_PauseMenu;
    Ref<Object> m_PauseButton;
    Ref<Object> m_ResumeButton;
    // The entries of the pause menu. Each has a UIWidgetSet and a child "Highlight".
    Ref<Object> m_ResumeButton2;
    Ref<Object> m_RestartButton;
    Ref<Object> m_OptionButton;
    Ref<Object> m_QuitButton;
    Ref<gui::Label> m_RestartLabel;
    std::vector<PartnerRow> mPartnerRows;
    // For developers; a layout may leave them out.
    Ref<Object> m_InvincibleButton;
    Ref<Object> m_SpawnEnemyButton;
    Ref<Object> m_LittleHuoBanButton;
    bool mIsSelfExit = false;
    // The options page opened over the pause menu, while it is open.
    Ref<OptionUIScript> mOptionPage;
    bool mIsOptionPageOpen = false;
};

}  // namespace zy
