// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/fx/tutorial_manager.h"

namespace zy {

auto TutorialManager::GetInstance() -> TutorialManager& { return Unbuilt<TutorialManager&>("TutorialManager::GetInstance"); }
void TutorialManager::Init() { Unbuilt("TutorialManager::Init"); }
auto TutorialManager::Trigger(const std::string&) -> bool { return Unbuilt<bool>("TutorialManager::Trigger"); }
auto TutorialManager::GetTutorialWatched(const std::string&) const -> bool { return Unbuilt<bool>("TutorialManager::GetTutorialWatched"); }
void TutorialManager::SetTutorialWatched(const std::string&, bool) { Unbuilt("TutorialManager::SetTutorialWatched"); }

}  // namespace zy
