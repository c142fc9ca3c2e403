// Pictures of the assembled soldier.
#include <fmt/core.h>

#include "base/text.h"
#include "drive/script.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/render/studio.h"
#include "game/frame/bone_name.h"
#include "game/player/avatar_builder.h"

namespace zy {
namespace {

constexpr int COLUMNS = 6;
constexpr int CELL_WIDTH = 320;
constexpr int CELL_HEIGHT = 400;
constexpr Bounds SOLDIER_BOUNDS{{-0.6f, 0, -0.6f}, {0.6f, 2.25f, 0.6f}};

// The clip's name picks the hand: "LaserBow" puts the gun on WeaponL alone, "DoubleP" one on each
// bone, any other clip on Weapon alone. Gun 7 loads weapon07.
void Arm(Object& soldier, int gunId, const std::string& clip) {
    const std::string gun = fmt::format("Character/Weapon/L1/weapon{:02}", gunId);
    const bool bow = HasText(clip, "LaserBow");
    if (!bow) Instantiate(gun, *soldier.Find(BoneName::Weapon));
    if (bow || HasText(clip, "DoubleP")) Instantiate(gun, *soldier.Find(BoneName::WeaponL));
}

Image Portrait(const std::vector<std::string>& fields, float yaw) {
    const auto number = [&](int index) { return static_cast<int16_t>(ParseInt(At(fields, index)).value()); };
    const int16_t suit = number(0);
    const std::string& clip = At(fields, 3);
    Studio studio(*Object::Create("Stand"));
    // One suit number fills the first four slots; the bag takes the fifth.
    const Ref<Object> soldier = AvatarBuilder::GetInstance().CreateUIAvatar({suit, suit, suit, suit, number(1)}, false);
    soldier->AttachTo(studio.Subject());
    // A gun of 0 or less leaves him unarmed.
    if (number(2) > 0) Arm(*soldier, number(2), clip);

    AvatarBuilder::AddAnimation(clip, *soldier);
    const Ref<Animation> animation = soldier->GetComponent<Animation>();
    animation->Play(clip);
    animation->State(clip)->SetNormalizedTime(HasIndex(fields, 4) ? ParseFloat(fields[4]).value() : 0);
    // At speed 0 the clip stays at the chosen fraction while the engine steps below.
    animation->State(clip)->speed = 0;
    Engine::StepFor(0.2f);
    studio.AddBackdrop(0);
    // The cast keeps 320 / 400 at 0.8; whole-number division would give 0.
    studio.Frame(SOLDIER_BOUNDS, static_cast<float>(CELL_WIDTH) / CELL_HEIGHT, yaw, 8, 1.05f);
    return studio.Photograph(CELL_WIDTH, CELL_HEIGHT);
}

// soldiers FILE YAW SUIT,BAG,GUN,CLIP[,FRACTION]...
void Soldiers(const ScriptLine& line) {
    // The first two words are FILE and YAW, so portraits start at word 2.
    const int count = line.Count() - 2;
    // Rows round up: 7 portraits give (7 + 5) / 6 = 2 rows, 800 pixels high.
    Image sheet(CELL_WIDTH * COLUMNS, CELL_HEIGHT * ((count + COLUMNS - 1) / COLUMNS));
    for (int i = 0; i < count; ++i) {
        // Cells fill left to right, then down: portrait 6 lands at 0, 400.
        sheet.Paste(Portrait(Split(line.Word(i + 2), ','), line.Number(1)), i % COLUMNS * CELL_WIDTH,
                    i / COLUMNS * CELL_HEIGHT);
    }
    if (!sheet.SavePng(line.Word(0))) throw ScriptFailure("cannot write " + line.Word(0));
}

}  // namespace

ZY_SCRIPT_WORD("soldiers", Soldiers);

}  // namespace zy
