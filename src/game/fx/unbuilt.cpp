// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/color.h"
#include "game/fx/fade_animation_script.h"
#include "game/fx/fog_render.h"
#include "game/fx/graphics_config.h"
#include "game/fx/post_process_render.h"
#include "game/fx/shadow_camera.h"
#include "game/fx/tutorial_manager.h"

namespace zy {

auto FadeAnimationScript::GetInstance() -> Ref<FadeAnimationScript> { return Unbuilt<Ref<FadeAnimationScript>>("FadeAnimationScript::GetInstance"); }
void FadeAnimationScript::StartFade(Color, Color, float) { Unbuilt("FadeAnimationScript::StartFade"); }
void FadeAnimationScript::FadeInBlack() { Unbuilt("FadeAnimationScript::FadeInBlack"); }
void FadeAnimationScript::FadeOutBlack() { Unbuilt("FadeAnimationScript::FadeOutBlack"); }
auto FadeAnimationScript::FadeInComplete() const -> bool { return Unbuilt<bool>("FadeAnimationScript::FadeInComplete"); }
auto FadeAnimationScript::FadeOutComplete() const -> bool { return Unbuilt<bool>("FadeAnimationScript::FadeOutComplete"); }
auto FogRender::GetInstance() -> FogRender& { return Unbuilt<FogRender&>("FogRender::GetInstance"); }
void FogRender::Update() { Unbuilt("FogRender::Update"); }
auto GraphicsConfig::IsBossLevel() -> bool { return Unbuilt<bool>("GraphicsConfig::IsBossLevel"); }
auto PostProcessRender::GetInstance() -> PostProcessRender& { return Unbuilt<PostProcessRender&>("PostProcessRender::GetInstance"); }
void PostProcessRender::Update() { Unbuilt("PostProcessRender::Update"); }
auto ShadowCamera::GetInstance() -> Ref<ShadowCamera> { return Unbuilt<Ref<ShadowCamera>>("ShadowCamera::GetInstance"); }
auto TutorialManager::GetInstance() -> TutorialManager& { return Unbuilt<TutorialManager&>("TutorialManager::GetInstance"); }
void TutorialManager::Init() { Unbuilt("TutorialManager::Init"); }
auto TutorialManager::Trigger(const std::string&) -> bool { return Unbuilt<bool>("TutorialManager::Trigger"); }
auto TutorialManager::GetTutorialWatched(const std::string&) const -> bool { return Unbuilt<bool>("TutorialManager::GetTutorialWatched"); }
void TutorialManager::SetTutorialWatched(const std::string&, bool) { Unbuilt("TutorialManager::SetTutorialWatched"); }

}  // namespace zy
