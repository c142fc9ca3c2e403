// A key for what comes up over the screens: the lessons, the questions of the message box and the offers.
#include <string>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/fx/tutorial_script.h"
#include "game/menus/loadout/unlock_list_page_script.h"
#include "game/shop/item_push_script.h"
#include "game/shop/package_push_script.h"
#include "game/shop/weapon_trial_script.h"
#include "game/shop/weapon_upgrade_push_script.h"
#include "gui/gui.h"

namespace zy {
namespace {

struct Watch {
    bool on = false;
    std::vector<std::string> seen;
    std::vector<std::string> showing;  // what was up at the last step, so that each coming up counts once
};

Watch& Pages() {
    static Watch watch;
    return watch;
}

// The title of the lesson page shown: the label on its picture of a key with nothing after the page's name.
std::string LessonTitle(const TutorialScript& lesson) {
    if (!lesson.TextureObject) return "";
    for (const Ref<gui::Label>& label : lesson.TextureObject->GetComponentsInChildren<gui::Label>()) {
        const std::string& key = label->Key();
        if (!label->Owner().ActiveInHierarchy() || !key.starts_with("LOC_TUTORIAL_")) continue;
        if (key.find('_', std::string_view("LOC_TUTORIAL_").size()) == std::string::npos) return label->Text();
    }
    return "";
}

template <class T>
bool IsUp(const Ref<T>& page) {
    return page && page->Owner().ActiveInHierarchy();
}

std::vector<std::string> ShowingNow() {
    std::vector<std::string> showing;
    if (const Ref<TutorialScript> lesson = TutorialScript::GetInstance()) {
        // A page shows its picture from the frame after it came up.
        if (const std::string title = LessonTitle(*lesson); !title.empty()) {
            showing.push_back("lesson " + lesson->GetType() + ": " + title);
        }
    }
    const Ref<UIMsgBox> box = UIMsgBox::instance;
    if (const Ref<UIMsg> shown = box ? box->CurrentMessage() : nullptr) {
        showing.push_back("box " + std::to_string(shown->EventId) + ": " + Replace(shown->Text(), "\n", " "));
    }
    if (IsUp(PackagePushScript::mInstance)) showing.push_back("offer pack");
    if (IsUp(ItemPushScript::mInstance)) showing.push_back("offer items");
    if (!Scene::FindComponents<WeaponTrialScript>().empty()) showing.push_back("offer trial");
    if (!Scene::FindComponents<WeaponUpgradePushScript>().empty()) showing.push_back("offer upgrade");
    for (const Ref<UnlockListPageScript>& unlocked : Scene::FindComponents<UnlockListPageScript>()) {
        if (IsUp(unlocked)) showing.push_back("unlocked");
    }
    return showing;
}

void WatchBeforeStep() {
    Watch& watch = Pages();
    if (!watch.on) return;
    std::vector<std::string> now = ShowingNow();
    for (const std::string& page : now) {
        if (!Contains(watch.showing, page)) watch.seen.push_back(page);
    }
    watch.showing = std::move(now);
}

// What came up since this key was last read, in order, one "|" between; the first reading starts the watch.
std::string PagesSince() {
    Watch& watch = Pages();
    watch.on = true;
    const std::vector<std::string> seen = std::exchange(watch.seen, {});
    return seen.empty() ? "none" : Join(seen, " | ");
}

}  // namespace

ZY_SCRIPT_KEY("pages", PagesSince);
ZY_SCRIPT_STEP_HOOK(WatchBeforeStep);

}  // namespace zy
