// Turns what cameras see into GL calls. There is one, for as long as the display is open.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/gl/canvas.h"
#include "engine/render/gl/program.h"
#include "engine/render/lighting.h"

namespace zy::gl {

class Painter {
public:
    Painter();

    void BeginFrame();
    // The screen's cameras follow, once the pictures that they show have been painted.
    void BeginScreen();
    void EndFrame();
    void Clear(Color color, GLbitfield buffers);
    void Paint(Camera& camera, Canvas& canvas);
    Display::Counts GetCounts() const { return mCounts; }

private:
    // What stays the same for a run of draws.
    struct Pass {
        View view;
        Lighting lighting;
        bool glowInAlpha = false;
        bool smooth = false;
        bool sunShadow = false;
        bool depthLeftClear = false;  // the depth buffer is taken as cleared, and none of the pass's things test it
        float texel = 0;              // its width in metres, one metre ahead unless the view is orthographic
    };

    // The scenery's depth as the sun sees it, round the camera. Drawn again only when something in `key` changes.
    struct SunShadow {
        Target map;
        Matrix4 matrix;
        std::vector<float> key;
    };

    // Whether nothing that the camera draws writes depth.
    bool LeavesDepthAlone(const Camera& camera, std::span<const DrawItem> items) const;
    static bool HasHighlights();
    void BeginPass(Pass pass);
    // Hands a software rasteriser what has been drawn since it was last handed a lot, once it has filled that one.
    void KeepRasteriserBusy();
    void HandOver();
    // Those parts of one body whose shaders show only their nearest faces, and where the last of them comes.
    struct Group {
        const Object* body;
        std::vector<size_t> members;
        size_t last;
    };

    void PaintItems(std::span<const DrawItem> items, const Material* replacement);
    void PaintWhole(const DrawItem& item, const Material& material, const Shader& shader);
    // Whether the item is a see-through thing drawn before the effects, as a crate or a lamp post that fades before
    // the lens is, that stands in part where it fades, and whose faces so faded lay no depth first.
    bool FadesInPartBeforeTheLens(const DrawItem& item, const Material& material, const Shader& shader) const;
    // Draws its faces that stand whole as they are, and keeps those that reach into its fade for PaintFadedLast.
    void PaintFadedApart(const DrawItem& item, const Material& material, const Shader& shader);
    // Draws the faded faces kept so far, after all that has come before them.
    void PaintFadedLast();
    // Marks in the stencil where the item's back faces show, and leaves the test set to draw off the marks.
    void MarkInside(const DrawItem& item);
    // Whether the near plane cuts through the item's box.
    bool CutByTheNearPlane(const DrawItem& item) const;
    void GatherNearestOnly(std::span<const DrawItem> items, const Material* replacement);
    void PaintNearestOnly(std::span<const DrawItem> items, const Group& group);
    void PaintItem(const DrawItem& item, const Material& material, const Shader& shader, unsigned extra = 0);
    static bool LiesLarge(const DrawItem& item);
    static bool LaysOnlyWholeFaces(const Material& material);
    static bool LaysEveryDepth(const Material& material);
    // How far along the view a body that fades near the lens stands whole, as its fading shader works it out: at this
    // depth and beyond nothing of it fades. Infinite when it is faded all over, below every depth when it fades
    // nowhere.
    float WholeFrom(const Material& material) const;
    // Where along the view a surface that fades near the lens starts to show, and from where it stands whole.
    struct Ramp {
        float from = -std::numeric_limits<float>::infinity(), whole = -std::numeric_limits<float>::infinity();
    };
    struct NearRamps {
        Ramp nearFade, beforeFocus;
    };
    NearRamps NearRampsOf(const Material& material) const;
    // How much larger than a view 60 degrees high the pass's view draws a thing.
    float ShownLarger() const;
    // Hands the fading shaders their nearness ramps, worked out for the material and the view.
    void SetNearness(const Program& program, const Material& material);
    // Whether none of the item lies where its body is drawn faded.
    bool DrawnWhole(const DrawItem& item, const Material& material) const;
    // Of a faded body's rim, the faces that can show: turned away from the lens or seen nearly side on, with a corner
    // where the body is drawn faded.
    std::span<const uint32_t> RimWhereFaded(const DrawItem& item, const Material& material,
                                            std::span<const uint32_t> whole);
    // Leaves of these faces of a fading body those with a corner where it is drawn faded, and the others in `rest`.
    void KeepWhereFaded(const DrawItem& item, const Material& material, std::vector<uint32_t>& faces,
                        std::vector<uint32_t>* rest = nullptr);
    static bool DrawsNothing(const Material& material);
    // The copy of its mesh that suits a silhouette of this pass.
    DrawItem Silhouette(DrawItem item) const;
    void PaintSky();
    void PaintHighlights(const DrawList& list);
    void UpdateSunShadow(const Camera& camera, const Lighting& lighting);
    void ApplyImageEffects(const Object& camera, Canvas& canvas);
    const Target& BlurHalo(Canvas& canvas, int iterations, float spread);

    // None when the shader does not compile.
    Program* Prepare(const Shader& shader, unsigned features, const Material& material);
    void SetPassUniforms(const Program& program);
    void SetState(const Shader& shader);
    void SetPlacement(const Program& program, const DrawItem& item);
    // The indices of the item's faces that the card would not throw away.
    std::span<const uint32_t> FacesToSend(const DrawItem& item, const Material& material, const Shader& shader);
    static bool MovesCorners(const Shader& shader, const Material& material);
    // Leaves out of `mFacing` the faces of this rigid item that lie wholly out of the picture.
    void KeepInThePicture(const DrawItem& item);
    // How each face of the part, of these indices, turns to the lens: into `mLooks`.
    void LookAtFaces(const DrawItem& item, std::span<const uint32_t> whole);
    // Covers the target, with `source` as the main texture when there is one.
    void Cover(const Material& material, const TextureObject* source = nullptr, const TextureObject* halo = nullptr);
    Mesh& NextBatch();

    std::optional<Pass> mPass;
    // The canvas whose depth buffer should have been cleared by a camera that had no need of it.
    const Canvas* mDepthOwed = nullptr;
    int mPassNumber = 0;
    const Shader* mStateShader = nullptr;
    const Program* mProgram = nullptr;
    const Material* mMaterial = nullptr;
    int mInsideMark = 0;  // the last stencil value `MarkInside` laid
    Display::Counts mCounts;
    // The last lot of this frame handed to a software rasteriser: the draws counted by then, and the mark in the stream
    // that it passes once it has filled them.
    struct HandedOverLot {
        int draws = 0;
        Fence done;
    } mHandedOver;
    // Whether a lot is handed over whenever the rasteriser has filled the last, as long as the game's own thread ran
    // unhindered while it recorded the screen's picture of the last frame.
    bool mFeedAsDrawn = true;
    struct Clocks {
        double wall = 0, own = 0;  // in seconds
        static Clocks Now();
    } mScreenBegan;

    PatternLayers mPatterns;
    std::shared_ptr<Texture> mNoise;
    std::unique_ptr<SunShadow> mSunShadow;
    std::vector<std::unique_ptr<Mesh>> mBatches;
    size_t mBatchesUsed = 0;
    std::vector<int> mGroupOf;  // for each thing drawn, its group, or -1
    std::vector<Group> mGroups;
    std::vector<bool> mWholeMembers;  // for each member of the group that PaintNearestOnly draws, whether it stands whole
    std::vector<uint32_t> mFacing;  // the indices that FacesToSend chose
    // The faces that PaintItem draws instead of those that FacesToSend would choose.
    std::optional<std::span<const uint32_t>> mOnlyFaces;
    std::vector<uint32_t> mWholeFaces;  // of the item that PaintFadedApart draws
    // The faded faces of the props that PaintFadedApart drew, kept for PaintFadedLast, and how many of them it keeps.
    struct FadedPart {
        DrawItem item;
        const Material* material;
        const Shader* shader;
        std::vector<uint32_t> faces;
    };
    std::vector<FadedPart> mFadedParts;
    size_t mFadedKept = 0;
    // For each bone of the item that FacesToSend looks over, where the lens stands in its space (or the way to it, when
    // orthographic), which side of a face the card takes for its front there (0 until it is worked out), and whether
    // the bone's box lies in the picture.
    struct Viewer {
        Vector3 place;
        float front = 0;
        bool seen = true;
    };
    std::vector<Viewer> mViewers;
    // How each face that LookAtFaces looked at turns: to the lens (1), away (-1) or either way (0), and whether the
    // bone's box that holds it lies in the picture.
    struct FaceLook {
        int8_t turn = 0;
        bool seen = true;
        bool sideOn = true;  // seen nearly side on
    };
    std::span<const FaceLook> mLooks;
    // Whose faces those are, in which pass.
    struct LookedAt {
        const Renderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        const Mesh::Part* part = nullptr;
        int pass = 0;
        bool operator==(const LookedAt&) const = default;
    };
    // The looks of the pass so far, its first `mLooksKept`.
    struct KeptLooks {
        LookedAt key;
        std::vector<FaceLook> looks;
    };
    std::vector<KeptLooks> mLookCache;
    size_t mLooksKept = 0;
    std::vector<int8_t> mRimBoneShown;  // for each bone that RimWhereFaded looks over, whether its rim could show: -1 not known
    std::vector<Vector4> mDepthRows;  // for each bone that KeepWhereFaded looks over, its corners' depth along the view
    Handle mNoVertices{glGenVertexArrays, glDeleteVertexArrays};

    Material mSky{"Hidden/Sky"};
    Material mDepthOnly{"Hidden/DepthOnly"};
    Material mOutline{"Hidden/Outline"};
    Material mRimInside{"Hidden/GhostRimInside"};
    Material mGather{"Hidden/GatherHalo"};
    Material mBlur{"Hidden/BlurHalo"};
    Material mCompose{"Hidden/Compose"};
};

}  // namespace zy::gl
