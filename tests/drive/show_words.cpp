// Words for looking at models, effects and levels on their own: show, view, eye, sheet, turn and film.
#include <fmt/core.h>

#include <memory>

#include "drive/script.h"
#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/studio.h"

namespace zy {
namespace {

// The view that FrameOnFloor uses by default. Callers may pass another yaw, but the pitch stays
// fixed there.
constexpr float YAW = 35;
constexpr float PITCH = 18;
constexpr int SHEET_WIDTH = 1600;
constexpr int FILM_FRAMES = 8;
// Long enough for a burst to open out, short enough to catch it.
constexpr float EFFECT_MOMENT = 0.2f;
// Serves twice in Settle: an emitter whose life is above this counts as lasting, and no lasting
// effect is run for longer than this.
constexpr float LASTING_EFFECT = 1.5f;

// Never destroyed: the scene goes first.
std::unique_ptr<Studio>& Shown() {
    static auto& studio = *new std::unique_ptr<Studio>;
    return studio;
}

// The reference holds only until the next `show`, which replaces the studio.
Studio& ShownStudio() {
    if (!Shown()) throw ScriptFailure("nothing is shown");
    return *Shown();
}

// Freezes the first animation in the subject's tree that has the clip. Speed 0 keeps later steps
// from moving it off the given time.
void Pose(Studio& studio, const std::string& clip, float seconds) {
    for (const Ref<Animation>& animation : studio.Subject().GetComponentsInChildren<Animation>()) {
        const Ref<AnimationState> state = animation->State(clip);
        if (!state) continue;
        animation->Play(clip, PlayMode::StopAll);
        state->time = seconds;
        state->speed = 0;
        animation->Sample();
        return;
    }
    throw ScriptFailure("it has no clip \"" + clip + "\"");
}

void Restart(Studio& studio) {
    studio.Subject().SetActive(false);
    studio.Subject().SetActive(true);
}

void FrameOnFloor(Studio& studio, Bounds bounds, float aspect, float yaw = YAW) {
    // Effects that rise or spread play on the floor; anything else stands on its lowest point.
    bool grounded = false;
    // Looks at emitters on the subject itself, not on its children as Settle does.
    for (const Ref<ParticleEmitter>& emitter : studio.Subject().GetComponents<ParticleEmitter>()) {
        grounded = grounded || emitter->direction == Vector3::UP;
    }
    if (grounded) bounds.min.y = 0;
    // The backdrop lies at -0.01 or lower: a lowest point of -0.5 puts it at -0.51, one of 0.3 at
    // -0.01.
    studio.AddBackdrop(std::min(bounds.min.y, 0.0f) - 0.01f);
    studio.Frame(bounds, aspect, yaw, PITCH, studio.Triangles() == 0 ? 1.1f : 1);
}

// Runs the subject to a moment worth a picture, so it must come before the bounds are measured.
// Without emitters, `seconds` stays 0 and only the single step counts.
void Settle(Studio& studio) {
    float seconds = 0;
    bool lasting = true;
    for (const Ref<ParticleEmitter>& emitter : studio.Subject().GetComponentsInChildren<ParticleEmitter>()) {
        seconds = std::max(seconds, emitter->life.x);
        // One short-lived burst makes the whole subject not lasting.
        lasting = lasting && ((emitter->rate > 0 && emitter->duration == 0) || emitter->life.x > LASTING_EFFECT);
    }
    Engine::Step();
    // A lasting effect with a life of 3 runs 1.5 s. A burst with a life of 0.4 runs 0.14 s, one
    // with a life of 1 runs 0.2 s.
    Engine::StepFor(lasting ? std::min(seconds, LASTING_EFFECT) : std::min(EFFECT_MOMENT, seconds * 0.35f));
}

// Pictures in rows, each of the same size.
class ContactSheet {
public:
    // Count must be at least 1, since the rows are divided by the columns. Four pictures give 2
    // columns of 800 x 600, eight give 4 columns of 400 x 400. The members are initialized in
    // declaration order, which these sums rely on.
    explicit ContactSheet(int count)
        : mColumns(count <= 4    ? std::min(count, 2)
                   : count <= 16 ? 4
                                 : 6),
          mWidth(SHEET_WIDTH / std::max(mColumns, 2)),
          mHeight(count <= 4 ? mWidth * 3 / 4 : mWidth),
          mImage(mWidth * mColumns, mHeight * ((count + mColumns - 1) / mColumns)) {}

    float Aspect() const { return static_cast<float>(mWidth) / mHeight; }

    void Add(const Studio& studio, const std::string& caption) {
        const int column = mCount % mColumns;
        // Two pixels less each way leave a gap between pictures. In a sheet of eight, the fifth
        // goes to 0, 400.
        mImage.Paste(studio.Photograph(mWidth - 2, mHeight - 2), column * mWidth, mCount / mColumns * mHeight);
        fmt::print("{}{}", caption, column + 1 == mColumns ? "\n" : " | ");
        ++mCount;
    }

    void Save(const std::string& file) const {
        // Ends the caption line of a last row that is not full.
        if (mCount % mColumns != 0) fmt::print("\n");
        if (!mImage.SavePng(file)) throw ScriptFailure("cannot write " + file);
    }

private:
    int mColumns, mWidth, mHeight;
    int mCount = 0;
    Image mImage;
};

std::string CaptionOf(const Studio& studio, const std::string& path) {
    const Vector3 size = studio.SubjectBounds().Size();
    return fmt::format("{} ({:.1f} x {:.1f} x {:.1f}, {} triangles)", path, size.x, size.y, size.z, studio.Triangles());
}

// show PATH [CLIP TIME]
void Show(const ScriptLine& line) {
    // The new studio is built before the old one goes, so a path that throws leaves the old one
    // shown.
    Shown() = std::make_unique<Studio>(line.Word(0));
    Studio& studio = *Shown();
    if (line.Count() > 1) Pose(studio, line.Word(1), line.Number(2, 0));
    Settle(studio);
    FrameOnFloor(studio, studio.SubjectBounds(), Screen::Aspect());
    studio.GetCamera().SetEnabled(true);
}

// view YAW PITCH [ZOOM]
void TurnView(const ScriptLine& line) {
    Studio& studio = ShownStudio();
    // Frames the bounds as they are now and leaves the backdrop alone.
    studio.Frame(studio.SubjectBounds(), Screen::Aspect(), line.Number(0), line.Number(1), line.Number(2, 1));
}

// eye X Y Z TARGET_X TARGET_Y TARGET_Z
void Eye(const ScriptLine& line) {
    ShownStudio().Look({line.Number(0), line.Number(1), line.Number(2)},
                       {line.Number(3), line.Number(4), line.Number(5)});
}

// sheet FILE PATH...
void Sheet(const ScriptLine& line) {
    std::vector<std::string> paths;
    for (int i = 1; i < line.Count(); ++i) {
        const std::string& word = line.Word(i);
        if (!word.ends_with('*')) paths.push_back(word);
        for (const std::string& path : Resources::Paths("Template")) {
            // The star counts only at the end of a word; a lone `*` matches every template. A path
            // matched by two words is pictured twice.
            if (word.ends_with('*') && path.starts_with(word.substr(0, word.size() - 1))) paths.push_back(path);
        }
    }
    if (paths.empty()) throw ScriptFailure("no template matches");
    ContactSheet sheet(Count(paths));
    for (const std::string& path : paths) {
        // Lives for one pass, so each subject is gone before the next is built.
        Studio studio(path);
        Settle(studio);
        // Long things, such as guns, say more from the side.
        const Bounds bounds = studio.SubjectBounds();
        FrameOnFloor(studio, bounds, sheet.Aspect(), bounds.Size().z > bounds.Size().x * 2 ? 62 : YAW);
        sheet.Add(studio, CaptionOf(studio, path));
    }
    sheet.Save(line.Word(0));
}

// turn FILE PATH [CLIP TIME]
void Turn(const ScriptLine& line) {
    Studio studio(line.Word(1));
    if (line.Count() > 2) Pose(studio, line.Word(2), line.Number(3, 0));
    Settle(studio);
    ContactSheet sheet(4);
    // No step runs between the pictures, so all four show the same moment.
    for (float yaw : {YAW, 90.0f, 200.0f, 0.0f}) {
        FrameOnFloor(studio, studio.SubjectBounds(), sheet.Aspect(), yaw);
        sheet.Add(studio, yaw == YAW ? CaptionOf(studio, line.Word(1)) : fmt::format("yaw {}", yaw));
    }
    sheet.Save(line.Word(0));
}

// film FILE PATH SECONDS [CLIP [YAW]]
void Film(const ScriptLine& line) {
    Studio studio(line.Word(1));
    // With 2 seconds, frames fall 0.25 s apart, from 0 to 1.75; the end itself is not pictured.
    const float interval = line.Number(2) / FILM_FRAMES;
    const auto play = [&](const std::function<void(float seconds)>& atFrame) {
        Restart(studio);
        for (int frame = 0; frame < FILM_FRAMES; ++frame) {
            // Pose stops the clip, so each frame sets its time anew.
            if (line.Count() > 3) Pose(studio, line.Word(3), frame * interval);
            Engine::StepFor(frame == 0 ? Time::STEP * 2 : interval);
            atFrame(frame * interval);
        }
    };
    // The first run finds a view that holds all of it.
    std::optional<Bounds> all;
    play([&](float) {
        // Starts from real bounds, so that no default box widens the view.
        if (!all) all = studio.SubjectBounds();
        all->Include(studio.SubjectBounds());
    });
    ContactSheet sheet(FILM_FRAMES);
    FrameOnFloor(studio, *all, sheet.Aspect(), line.Number(4, 55));
    // The second run repeats the same steps under one fixed view, so movement shows from picture
    // to picture.
    play([&](float seconds) { sheet.Add(studio, fmt::format("{:.2f} s", seconds)); });
    sheet.Save(line.Word(0));
}

}  // namespace

// Each line registers its word during static initialization. The constant is named after the
// function, so one function cannot take two words here.
ZY_SCRIPT_WORD("show", Show);
ZY_SCRIPT_WORD("view", TurnView);
ZY_SCRIPT_WORD("eye", Eye);
ZY_SCRIPT_WORD("sheet", Sheet);
ZY_SCRIPT_WORD("turn", Turn);
ZY_SCRIPT_WORD("film", Film);

}  // namespace zy
