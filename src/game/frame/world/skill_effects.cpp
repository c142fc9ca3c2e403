/*
 * Shows the effects of a skill on a body, as listed in a data sheet that is read on first use.
 * Play and Stop both look the skill up through Has, which triggers the load. Lasting effects are
 * named after the skill id, and that name is how Stop finds them again.
 */
#include "game/frame/world/skill_effects.h"

#include "base/text.h"
#include "engine/core/object.h"
#include "game/frame/game_data_manager.h"

namespace zy {

namespace {

// After the skill id come two groups of name, attachment and life time.
constexpr int GROUP_COLUMNS[] = {1, 4};

}  // namespace

void SkillEffects::Load() {
    // The flag is set before reading, so later calls return at once.
    if (std::exchange(mLoaded, true)) return;
    const GameDataTable& sheet = GetSheet(DataFileName::SKILL, DataSheetName::SKILL_VFX);
    for (int row = 0; row < sheet.Count() - 1; ++row) {
        // Creates the entry even if the row names no effect, so Has is true for each skill id that
        // was read.
        std::vector<Effect>& effects = mEffects[sheet.GetInt(row, 0)];
        for (const int column : GROUP_COLUMNS) {
            // A row may be too short to hold the second group.
            if (column >= sheet.GetRow(row).Count()) continue;
            const std::string& name = sheet.GetString(row, column);
            if (name.empty()) continue;
            // A name with a slash is taken as a full path; a bare "Glow" becomes
            // "ZY2_Effect/Glow".
            effects.push_back({HasText(name, "/") ? name : "ZY2_Effect/" + name, sheet.GetString(row, column + 1),
                               sheet.GetFloat(row, column + 2)});
        }
    }
}

bool SkillEffects::Has(int skillId) {
    Load();
    return mEffects.contains(skillId);
}

void SkillEffects::Play(Object& body, int skillId) {
    if (!Has(skillId)) return;
    const std::string name = std::to_string(skillId);
    Stop(body, skillId);  // lasting effects are never doubled
    for (const Effect& effect : mEffects[skillId]) {
        const Ref<Object> shown = Instantiate(effect.resource, AttachmentOf(body, effect));
        if (!shown) continue;
        // A timed effect removes itself and keeps its own name, so Stop does not look for it.
        if (effect.life > 0) {
            Destroy(shown, effect.life);
        } else {
            shown->SetName(name);
        }
    }
}

void SkillEffects::Stop(Object& body, int skillId) {
    if (!Has(skillId)) return;
    // Each pass removes one object by name. It has to go at once: two lasting effects may hang on
    // the same part, and the next search must find the other one.
    for (const Effect& effect : mEffects[skillId]) DestroyNow(AttachmentOf(body, effect).Find(std::to_string(skillId)));
}

Object& SkillEffects::AttachmentOf(Object& body, const Effect& effect) {
    // A body without the named part carries the effect itself. Play and Stop share this choice, so
    // both look in the same place.
    const Ref<Object> part = body.FindDescendant(effect.attachment);
    return part ? *part : body;
}

}  // namespace zy
