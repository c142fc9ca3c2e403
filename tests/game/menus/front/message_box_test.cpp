// The message box: how its words lie in it.
#include "base/text.h"
#include "gui/gui.h"
#include "gui/text/text_layout.h"
#include "title_fixture.h"

namespace zy {
namespace {

using MessageBoxTest = TitleTest;

// Whether the last line holds one word alone while the lines above it hold several.
bool EndsInAnOrphan(const gui::Label& label) {
    const gui::TextLayout& layout = label.Layout();
    if (layout.lines.size() < 2) return false;
    const gui::TextLayout::Line& last = layout.lines.back();
    for (size_t at = last.begin; at + 1 < last.end; ++at) {
        if (layout.characters[at].code == U' ') return false;
    }
    return true;
}

// A sentence of the box never leaves its last word alone on a line of its own, in English.
TEST_F(MessageBoxTest, NoWordStandsAloneOnTheLastLine) {
    OpenTitle();
    const Ref<UIMsgBox> box = UIMsgBox::GetInstance();
    int shown = 0;
    std::vector<std::string> orphans;
    for (const auto& [key, texts] : LocalizationManager::GetInstance().GetAllStrings()) {
        if (!key.starts_with("LOC_MESSEGE_") && !key.starts_with("LOC_ERROR_CODE_") && !key.starts_with("LOC_IAP_TIPS_") &&
            !key.starts_with("LOC_FAIL_STORE_") && !key.starts_with("TIPS_UPDATE"))
            continue;
        for (const uint8_t type : {UIMsgBox::TYPE_CONFIRM, UIMsgBox::TYPE_QUERY}) {
            box->ShowMessage(nullptr, Localize(key), type);
            Engine::StepFor(0.05f);
            const Ref<Object> panel = Scene::Find(type == UIMsgBox::TYPE_CONFIRM ? "Confirm" : "Query");
            ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << key;
            const gui::Label& label = *panel->Find("Message")->GetComponent<gui::Label>();
            ++shown;
            if (EndsInAnOrphan(label)) orphans.push_back(key + ": " + Localize(key));
            box->CloseMessage();
        }
    }
    EXPECT_GT(shown, 20);
    EXPECT_EQ(orphans, std::vector<std::string>());
    // Narrowed for one text, the lines are as wide as ever for the next.
    box->ShowMessage(nullptr, Localize("LOC_MESSEGE_7"), UIMsgBox::TYPE_CONFIRM);
    const int narrowed = Scene::Find("Confirm")->Find("Message")->GetComponent<gui::Label>()->Width();
    box->ShowMessage(nullptr, "OK", UIMsgBox::TYPE_CONFIRM);
    EXPECT_GT(Scene::Find("Confirm")->Find("Message")->GetComponent<gui::Label>()->Width(), narrowed);
    box->CloseMessage();
}

}  // namespace
}  // namespace zy
