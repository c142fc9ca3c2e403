/*
 * Shows a full-screen logo and then loads the main menu scene. Start sets up the logo's pack and
 * the UI manager and enters PHASE_LOADING, and CvUpdate asks LoadResPro on each update until it
 * reports success and PHASE_LOGO begins. From then on touches go to the manager, and a click on
 * the image comes back through HandleEvent. A key or the elapsed time is checked in CvUpdate
 * itself, and every way out goes through Leave. OnDestroy frees the pack that Start took.
 */
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/scene_name.h"
#include "game/frame/ui_state_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/fade_animation_script.h"
#include "game/fx/menu_music_script.h"
#include "game/ui2d/controls/ui_image.h"
#include "game/ui2d/packs/res2d_manager.h"
#include "game/ui2d/ui_constant.h"
#include "game/ui2d/ui_manager.h"

namespace zy {
namespace {

constexpr int SPLASH_DEPTH = 1;
constexpr int POPUP_DEPTH = 3;

// The splash screen: it goes on to the title once the logo has had its time, or at a tap or a key.
class CorvaneUIScript : public UIStateManager, public ui2d::UIHandler {
public:
    void Describe(Fields& f) override { f("Seconds", mSeconds); }

    void Start() override {
        UIConstant::InitScreenInfo();
        Packs().Init(UIConstant::UI_LOGO_INDEX);
        mManager = Owner().AddComponent<ui2d::UIManager>();
        mManager->SetParameter(ui2d::PopupScript::UI_LAYER, SPLASH_DEPTH, false);
        mManager->SetUIHandler(this);
        if (const auto popup = GetPopup()) popup->SetParameter(ui2d::PopupScript::UI_LAYER, POPUP_DEPTH, false);

        const auto logo = std::make_shared<ui2d::UIImage>();
        logo->AddObject({At(Packs().vUI, UIConstant::UI_LOGO_INDEX), 0, 0});
        logo->SetRect({0, 0, UIConstant::ScreenLocalWidth, UIConstant::ScreenLocalHeight});
        logo->Enable = true;
        mManager->Add(logo);
        CvGoToPhase(PHASE_LOADING, false, true, true);
    }

    void OnDestroy() override { Packs().FreeUI(UIConstant::UI_LOGO_INDEX, true); }

    void HandleEvent(ui2d::UIControl&, int command, float, float) override {
        if (command == ui2d::UIImage::Click) Leave();
    }

protected:
    void CvUpdate(int phase) override {
        if (phase == PHASE_LOADING && Packs().LoadResPro()) CvGoToPhase(PHASE_LOGO, false, false, false);
        const Ref<FadeAnimationScript> fade = FadeAnimationScript::GetInstance();
        // Touches are held back until the fade, where the scene has one, is complete, so a tap
        // during it does not skip the logo.
        if (phase == PHASE_LOGO && mManager && (!fade || fade->FadeOutComplete())) mManager->HandleTouches();
        // A press of the first mouse button is left out here, so that it has to go through the
        // image's click and wait for the fade as a touch does.
        const bool isKeyDown = Input::AnyKeyDown() && !Input::MouseButtonDown(0);
        // The time counts from the scene's load, not from PHASE_LOGO, so the screen also leaves
        // when the pack is still loading.
        if (isKeyDown || Time::SinceSceneLoad() >= mSeconds) Leave();
    }

private:
    static ui2d::Res2DManager& Packs() { return ui2d::Res2DManager::GetInstance(); }

    // The music waits until now because the title reads the options, which may have it switched off.
    void Leave() {
        MenuMusicScript::Begin(AudioName::BGM_MENU_SINGLE);
        Scene::Load(SceneName::MAIN_MENU);
    }

    float mSeconds = 1.5f;
    Ref<ui2d::UIManager> mManager;
};

ZY_COMPONENT(CorvaneUIScript);

}  // namespace
}  // namespace zy
