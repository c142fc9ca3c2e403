// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/fx/tutorial_manager.h"
#include "game/fx/tutorial_script.h"

namespace zy {

// The template argument repeats the declared return type, reference included, so that the call can
// stand in a return statement; the void methods use the plain form. The literal is the method's
// qualified name typed by hand, so a rename has to change it too.
auto TutorialManager::GetInstance() -> TutorialManager& { return Unbuilt<TutorialManager&>("TutorialManager::GetInstance"); }
void TutorialManager::Init() { Unbuilt("TutorialManager::Init"); }
// The sequence asked for is left unnamed and is not passed on: the call hands over the method's
// name alone, whatever the type was.
auto TutorialManager::Trigger(const std::string&) -> bool { return Unbuilt<bool>("TutorialManager::Trigger"); }
auto TutorialManager::GetTutorialWatched(const std::string&) const -> bool { return Unbuilt<bool>("TutorialManager::GetTutorialWatched"); }
void TutorialManager::SetTutorialWatched(const std::string&, bool) { Unbuilt("TutorialManager::SetTutorialWatched"); }
// Each signature has to match the header's, with its parameter types and any const, or it defines
// no declared member and does not compile.
void TutorialScript::OnClick(Ref<Object>) { Unbuilt("TutorialScript::OnClick"); }
void TutorialScript::Describe(Fields&) { Unbuilt("TutorialScript::Describe"); }
void TutorialScript::OnCreate() { Unbuilt("TutorialScript::OnCreate"); }
void TutorialScript::OnEnable() { Unbuilt("TutorialScript::OnEnable"); }
void TutorialScript::Start() { Unbuilt("TutorialScript::Start"); }
void TutorialScript::Update() { Unbuilt("TutorialScript::Update"); }
void TutorialScript::CreateMarks() { Unbuilt("TutorialScript::CreateMarks"); }
void TutorialScript::SetDepedency() { Unbuilt("TutorialScript::SetDepedency"); }
void TutorialScript::Fresh() { Unbuilt("TutorialScript::Fresh"); }
void TutorialScript::TurnTo(int) { Unbuilt("TutorialScript::TurnTo"); }
void TutorialScript::GetData(int) { Unbuilt("TutorialScript::GetData"); }
void TutorialScript::ShowPicture(const TutorialData&) { Unbuilt("TutorialScript::ShowPicture"); }
void TutorialScript::SetBar() { Unbuilt("TutorialScript::SetBar"); }
void TutorialScript::FitToScreen() { Unbuilt("TutorialScript::FitToScreen"); }
void TutorialScript::OnTutorialFinish() { Unbuilt("TutorialScript::OnTutorialFinish"); }

}  // namespace zy
