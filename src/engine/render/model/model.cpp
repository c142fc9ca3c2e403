// The <Model> element of templates (see docs/models.md): it becomes a renderer, and perhaps bones and colliders.
#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/model/mesh_assembler.h"
#include "engine/render/model/shape_seeds.h"
#include "engine/render/model/shapes.h"
#include "engine/render/noise.h"
#include "engine/render/renderer.h"
#include "engine/render/stock_images.h"

namespace zy {
namespace {

constexpr float SCENERY_CELL = 40;
// Any other model that stands still is cut only when it is a backdrop as wide as this, such as a skyline or a crater's
// rim round the level: into so many cells a side, so that the camera draws only those before it.
constexpr float BACKDROP_WIDTH = 120;
constexpr int BACKDROP_CELLS = 3;
// A model of fewer triangles is never cut: a draw costs more than the few triangles that culling would save.
constexpr int LEAST_CUT_TRIANGLES = 1000;
constexpr int MOST_COPIES = 2000;
// A plain or coarse copy is kept only when it saves at least this share of the triangles of the one before.
constexpr float LEAST_PLAIN_SAVING = 0.15f;
constexpr std::string_view SHARED_ATTRIBUTES =
    " name pos position rot rotation scale mirror ring ringAxis ringArc count step turn grow scatter spin vary color "
    "color2"
    " glow paint gloss bevel sides smooth pattern tile material bone collide hidden ";
constexpr std::string_view MODEL_ATTRIBUTES = " shader queue enabled skeleton castShadows sortingOrder plain ";

// What an element hands down to those inside it.
struct Context {
    Matrix4 placement;
    Vector3 reflection = Vector3::ONE;  // -1 on each mirrored axis
    Surface surface;
    ShapeDetail detail;
    std::string bone;
    Ref<Object> parentBone;
    LayerMask collide;
    bool hidden = false;
};

Matrix4 Scaling(Vector3 scale) { return Matrix4::Compose(Vector3::ZERO, {}, scale); }

// A copy that is drawn only as an outline needs no more of a vertex than its place and bone, so corners that share
// those become one.
void WeldByPlace(Mesh& mesh) {
    const auto key = [&](uint32_t i) {
        const Vertex& vertex = mesh.vertices[i];
        return std::tuple(vertex.position.x, vertex.position.y, vertex.position.z, vertex.bone);
    };
    std::vector<uint32_t> order(mesh.vertices.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    std::vector<uint32_t> to(mesh.vertices.size());
    std::vector<Vertex> welded;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || key(order[i]) != key(order[i - 1])) welded.push_back(mesh.vertices[order[i]]);
        to[order[i]] = Count(welded) - 1;
    }
    for (uint32_t& index : mesh.indices) index = to[index];
    welded.shrink_to_fit();
    mesh.vertices = std::move(welded);
}

void CheckAttributes(const Node& node) {
    if (node.name != "Model" && node.name != "Group" && node.name != "Bone" && !IsShape(node.name)) {
        node.Fail("<" + node.name + "> is not a shape");
    }
    for (const Node::Attribute& attribute : node.attributes) {
        const std::string word = " " + attribute.name + " ";
        const bool ofModel =
            node.name == "Model" && (attribute.name.starts_with('_') || HasText(MODEL_ATTRIBUTES, word));
        if (!ofModel && !HasText(SHARED_ATTRIBUTES, word) && !IsShapeAttribute(node.name, attribute.name)) {
            node.FailAttribute(attribute.name, "is unknown");
        }
    }
}

std::string OtherSide(const std::string& bone) {
    constexpr std::pair<std::string_view, std::string_view> SIDES[] = {
        {" L ", " R "}, {" l ", " r "},    {" L_", " R_"},   {"_L ", "_R "},
        {"_L_", "_R_"}, {"Left", "Right"}, {"left", "right"}};
    const std::string spaced = " " + bone + " ";
    for (const auto& [left, right] : SIDES) {
        if (HasText(spaced, left)) return std::string(Trim(Replace(spaced, left, right)));
        if (HasText(spaced, right)) return std::string(Trim(Replace(spaced, right, left)));
    }
    return bone;
}

std::vector<Vector3> Reflections(const Node& node) {
    std::vector<Vector3> reflections{Vector3::ONE};
    const std::string axes = node.Get("mirror", "");
    if (axes == "none" || axes == "false") return reflections;
    for (char axis : axes) {
        if (axis == ' ') continue;
        if (axis < 'x' || axis > 'z') node.FailAttribute("mirror", "must be made of x, y and z");
        for (Vector3 reflection : std::vector(reflections)) {
            reflection[axis - 'x'] *= -1;
            reflections.push_back(reflection);
        }
    }
    return reflections;
}

Vector3 PlaceOf(const Node& node) { return node.Get("pos", node.Get("position", Vector3::ZERO)); }

int CopyCount(const Node& node) { return std::max(node.Get("ring", 1), 0) * std::max(node.Get("count", 1), 0); }

class ModelBuilder {
public:
    ModelBuilder(Object& owner, const Node& model)
        : mOwner(owner),
          mModel(model),
          mMaterials{MainMaterial()},
          mMaterialPaths{model.Get("material", "")},
          mScenery(mMaterials.front()->GetShader()->scenery),
          mPlain(model.Get("plain", false)) {
        for (MeshAssembler* assembler : {&mAssembler, &mPlainAssembler, &mCoarseAssembler})
            assembler->LeaveOutHiddenFaces();
    }

    void Build() {
        Context context;
        context.parentBone = mModel.Has("skeleton") ? mOwner.Find(mModel.Get("skeleton")) : mOwner;
        if (!context.parentBone) mModel.FailAttribute("skeleton", "names no object");
        mSkeleton = context.parentBone;
        Read(mModel, context);
        AddRenderer();
        AddColliders();
    }

private:
    static std::shared_ptr<Material> MaterialAt(const Node& node, std::string_view attribute, const std::string& path) {
        std::shared_ptr<Material> material = Resources::TryLoad<Material>(path);
        if (!material) node.FailAttribute(attribute, "names no material or shader");
        return material;
    }

    std::shared_ptr<Material> MainMaterial() const {
        const char* attribute = mModel.Has("material") ? "material" : "shader";
        std::shared_ptr<Material> material = MaterialAt(mModel, attribute, mModel.Get(attribute, "Lit"));
        const bool changed =
            std::any_of(mModel.attributes.begin(), mModel.attributes.end(),
                        [](const Node::Attribute& each) { return each.name.starts_with('_') || each.name == "queue"; });
        if (!changed) return material;
        material = std::make_shared<Material>(*material);
        material->Read(mModel);
        return material;
    }

    // Scenery stands still, so its shadow is drawn seldom, and it would not pay for the memory.
    std::shared_ptr<const Mesh> CopyOf(const MeshAssembler& assembler, const Mesh& mesh, const Mesh& before,
                                       float cellSize) const {
        if (mScenery || mPlain) return nullptr;
        const std::shared_ptr<Mesh> copy = assembler.Finish(cellSize);
        const bool sameParts =
            std::equal(mesh.Parts().begin(), mesh.Parts().end(), copy->Parts().begin(), copy->Parts().end(),
                       [](const Mesh::Part& full, const Mesh::Part& each) { return full.material == each.material; });
        if (!sameParts || copy->indices.size() > before.indices.size() * (1 - LEAST_PLAIN_SAVING)) return nullptr;
        WeldByPlace(*copy);
        copy->boneNames = mesh.boneNames;
        copy->Changed(copy->Parts());
        return copy;
    }

    // A skinned mesh is culled whole, so cells would only be more draws.
    float CellSize(bool rigid) const {
        if (mAssembler.Triangles() < LEAST_CUT_TRIANGLES) return 0;
        if (mScenery) return SCENERY_CELL;
        const Vector3 size = mAssembler.GetBounds().Size();
        const float across = std::max(size.x, size.z);
        return rigid && across >= BACKDROP_WIDTH ? across / BACKDROP_CELLS : 0;
    }

    void AddRenderer() {
        const bool rigid = mBones.empty() || mBones == std::vector<std::string>{""};
        const float cellSize = CellSize(rigid);
        const std::shared_ptr<Mesh> mesh = mAssembler.Finish(cellSize);
        Ref<MeshRenderer> renderer;
        if (rigid) {
            renderer = mOwner.AddComponent<MeshRenderer>();
        } else {
            mesh->boneNames = mBones;
            mesh->Changed(mesh->Parts());
            renderer = mOwner.AddComponent<SkinnedMeshRenderer>();
        }
        mesh->plain = CopyOf(mPlainAssembler, *mesh, *mesh, cellSize);
        mesh->coarse = CopyOf(mCoarseAssembler, *mesh, mesh->plain ? *mesh->plain : *mesh, cellSize);
        renderer->mesh = mesh;
        renderer->SetMaterials(mMaterials);
        renderer->sortingOrder = mModel.Get("sortingOrder", 0);
        renderer->castShadows = mModel.Get("castShadows", true);
        renderer->SetEnabled(mModel.Get("enabled", true));
    }

    // An object for each layer, with the solids that collide on it in the order they came. Solids that come one after
    // another on the same layers make a run with a mesh of its own, which each of those layers' objects takes in its
    // turn: so the solids of a wall that stops shots and bodies are kept once, with the one tree of their triangles
    // that the queries build. Only the corners' places matter to those.
    void AddColliders() {
        std::vector<std::pair<LayerMask, std::shared_ptr<Mesh>>> runs;
        MeshAssembler assembler;
        for (size_t solid = 0; solid < mSolids.size(); ++solid) {
            const LayerMask layers = mSolids[solid].layers;
            assembler.Add(mSolids[solid].solid, mSolids[solid].placement, {});
            if (solid + 1 < mSolids.size() && mSolids[solid + 1].layers == layers) continue;
            runs.emplace_back(layers, assembler.Finish());
            WeldByPlace(*runs.back().second);
            assembler = MeshAssembler();
        }
        for (int layer = 0; layer < 32; ++layer) {
            std::vector<std::shared_ptr<Mesh>> meshes;
            for (const auto& [layers, mesh] : runs) {
                if (layers.Has(layer)) meshes.push_back(mesh);
            }
            if (meshes.empty()) continue;
            const Ref<Object> child = Object::Create("Solid " + std::to_string(layer), mOwner);
            child->SetLayer(layer);
            child->AddComponent<MeshCollider>()->SetMeshes(std::move(meshes));
        }
    }

    int MaterialIndex(const Node& node) {
        const std::string path = node.Get("material");
        if (!Contains(mMaterialPaths, path)) {
            mMaterials.push_back(MaterialAt(node, "material", path));
            mMaterialPaths.push_back(path);
        }
        return IndexOf(mMaterialPaths, path);
    }

    int BoneIndex(const Node& node, const std::string& name) {
        if (!Contains(mBones, name)) mBones.push_back(name);
        if (Count(mBones) > Mesh::MAX_BONES) node.Fail("a model can follow at most 64 bones");
        return IndexOf(mBones, name);
    }

    void Inherit(const Node& node, Context& context) {
        Surface& surface = context.surface;
        if (node.Has("color")) surface.color2.reset();
        surface.color = node.Get("color", surface.color);
        surface.color2 = node.Get("color2", surface.color2);
        surface.glow = node.Get("glow", surface.glow);
        surface.paint = node.Get("paint", surface.paint);
        surface.gloss = node.Get("gloss", surface.gloss);
        surface.smooth = node.Get("smooth", surface.smooth);
        surface.tile = std::max(node.Get("tile", surface.tile), 0.001f);
        if (node.Has("material")) surface.material = MaterialIndex(node);
        if (node.Has("pattern")) {
            const std::optional<int> pattern = stock_images::FindPattern(node.Get("pattern"));
            if (!pattern) node.FailAttribute("pattern", "names no pattern");
            surface.pattern = *pattern;
        }
        context.detail.bevel = node.Get("bevel", context.detail.bevel);
        context.detail.sides = node.Get("sides", context.detail.sides);
        context.collide = node.Get("collide", context.collide);
        context.hidden = node.Get("hidden", context.hidden);
    }

    void Read(const Node& node, Context context) {
        CheckAttributes(node);
        Inherit(node, context);
        const Vector3 place = PlaceOf(node);
        context.detail.seed = shape_seeds::Of(node, context.detail.seed);
        for (Vector3 reflection : Reflections(node)) {
            Context mirrored = context;
            mirrored.reflection = Scale(context.reflection, reflection);
            mirrored.placement = context.placement * Scaling(reflection);
            if (node.Has("bone")) EnterBone(node.Get("bone"), mirrored);
            for (const Matrix4& copy : Copies(node, place, context.detail.seed)) {
                Context inner = mirrored;
                inner.placement = mirrored.placement * copy;
                ++mirrored.detail.seed;
                ReadCopy(node, inner);
            }
        }
    }

    static void EnterBone(const std::string& name, Context& context) {
        context.bone = context.reflection.x < 0 ? OtherSide(name) : name;
        context.placement = Scaling(context.reflection);
    }

    // The element's place in its parent, once for each copy in its ring and row.
    static std::vector<Matrix4> Copies(const Node& node, Vector3 place, int seed) {
        const int ring = node.Get("ring", 1);
        const int row = node.Get("count", 1);
        if (ring < 0 || row < 0 || int64_t{ring} * row > MOST_COPIES) node.Fail("asks for too many copies");
        Vector3 ringAxis;
        ringAxis[ReadAxis(node, "ringAxis")] = 1;
        const float arc = node.Get("ringArc", 360.0f);
        const float ringStep = arc >= 360 ? 360.0f / ring : arc / std::max(ring - 1, 1);
        const float ringStart = arc >= 360 ? 0 : -ringStep * (ring - 1) / 2;
        const Quaternion rotation = node.Get("rot", node.Get("rotation", Quaternion{}));

        noise::Sequence random(seed);
        const auto upTo = [&](std::string_view attribute) {
            return Scale(node.Get(attribute, Vector3::ZERO), {random.Signed(), random.Signed(), random.Signed()});
        };
        std::vector<Matrix4> copies;
        for (int spoke = 0; spoke < ring; ++spoke) {
            const Matrix4 turned =
                Matrix4::Compose(Vector3::ZERO, Quaternion::AngleAxis(ringStart + ringStep * spoke, ringAxis));
            for (int i = 0; i < row; ++i) {
                const Vector3 position = place + node.Get("step", Vector3::ZERO) * i + upTo("scatter");
                const Quaternion turn = Quaternion::Euler(node.Get("turn", Vector3::ZERO) * i + upTo("spin"));
                const float size = std::pow(node.Get("grow", 1.0f), i) * (1 + node.Get("vary", 0.0f) * random.Signed());
                copies.push_back(turned *
                                 Matrix4::Compose(position, turn * rotation, node.Get("scale", Vector3::ONE) * size));
            }
        }
        return copies;
    }

    void ReadCopy(const Node& node, Context& context) {
        if (node.name == "Bone") AddBone(node, context);
        if (IsShape(node.name)) AddShape(node, context);
        for (const Node& child : node.children) Read(child, context);
    }

    void AddBone(const Node& node, Context& context) {
        const Matrix4 pose = context.placement * Scaling(context.reflection);
        EnterBone(node.Get("name"), context);
        Ref<Object> bone = mSkeleton->FindDescendant(context.bone);
        if (!bone) {
            bone = Object::Create(context.bone, context.parentBone);
            bone->SetLocalPose(pose.Position(), pose.Rotation(),
                               {pose.Column(0).Length(), pose.Column(1).Length(), pose.Column(2).Length()});
        }
        context.parentBone = bone;
    }

    void AddShape(const Node& node, const Context& context) {
        ShapeDetail detail = context.detail;
        if (!context.hidden) {
            detail.plain = mPlain;
            // A chamfer cannot be seen on what is not lit.
            if (context.surface.glow >= 1 || !mMaterials[context.surface.material]->GetShader()->lit) {
                detail.bevel = node.Get("bevel", 0.0f);
            }
            Surface surface = context.surface;
            surface.bone = BoneIndex(node, context.bone);
            surface.opaque = mMaterials[surface.material]->GetShader()->blend == BlendMode::Opaque;
            if (!mMaterials[surface.material]->GetShader()->lit) surface.pattern = 0;
            const Shape shape = ReadShape(node, detail);
            const Matrix4 placement = context.placement * shape.orientation;
            // The plain copies are culled by the same place, so that their parts stand for the same shapes.
            const Vector3 place = MeshAssembler::PlaceOf(shape.solid, placement);
            mAssembler.Add(shape.solid, placement, surface, place);
            // A plain model is its own plain copy.
            if (!mScenery && !mPlain) AddPlainCopies(node, detail, context.placement, surface, place);
        }
        if (!context.collide) return;
        if (!context.bone.empty()) node.FailAttribute("collide", "cannot be used on a bone");
        detail = context.detail;
        detail.bevel = 0;
        Shape plain = ReadShape(node, detail);
        mSolids.push_back({std::move(plain.solid), context.placement * plain.orientation, context.collide});
    }

    void AddPlainCopies(const Node& node, ShapeDetail detail, const Matrix4& placement, const Surface& surface,
                        Vector3 place) {
        detail.plain = true;
        const Shape plain = ReadShape(node, detail);
        mPlainAssembler.Add(plain.solid, placement * plain.orientation, surface, place);
        detail.coarse = true;
        detail.scale =
            std::max({placement.Column(0).Length(), placement.Column(1).Length(), placement.Column(2).Length()});
        const Shape coarse = ReadShape(node, detail);
        const Matrix4 coarsePlacement = placement * coarse.orientation;
        // A shape whose box is shorter than a texel from corner to corner covers the middle of one at most.
        if (MeshAssembler::BoxOf(coarse.solid, coarsePlacement).Size().Length() >= Mesh::COARSE_TEXEL)
            mCoarseAssembler.Add(coarse.solid, coarsePlacement, surface, place);
    }

    Object& mOwner;
    const Node& mModel;
    Ref<Object> mSkeleton;
    Renderer::Materials mMaterials;
    std::vector<std::string> mMaterialPaths;
    std::vector<std::string> mBones;
    bool mScenery;
    bool mPlain;  // drawn without chamfers and with coarser curves, as its plain copy would be; its colliders are not
    MeshAssembler mAssembler;
    MeshAssembler mPlainAssembler;
    MeshAssembler mCoarseAssembler;
    struct CollidingSolid {
        Solid solid;
        Matrix4 placement;
        LayerMask layers;
    };
    std::vector<CollidingSolid> mSolids;
};

void BuildModel(Object& object, const Node& element) { ModelBuilder(object, element).Build(); }

void VisitSeeds(const Node& node, int outer, const std::function<void(const Node&, int)>& seen) {
    const int seed = shape_seeds::Of(node, outer);
    seen(node, seed);
    for (size_t reflection = 0; reflection < Reflections(node).size(); ++reflection) {
        for (int copy = 0; copy < CopyCount(node); ++copy) {
            for (const Node& child : node.children) VisitSeeds(child, seed + copy, seen);
        }
    }
}

}  // namespace

// Seeded by the element's own place and turn, so that mirror images match and other shapes do not matter.
int shape_seeds::Of(const Node& element, int outer) {
    return ToInt(noise::Hash(ToInt(Dot(PlaceOf(element), {97, 389, 1013})), element.line, outer) * 1e6f);
}

bool shape_seeds::Varies(const Node& element) {
    return element.name == "Rock" || element.Has("scatter") || element.Has("spin") || element.Has("vary");
}

void shape_seeds::ForEach(const Node& model, const std::function<void(const Node& element, int seed)>& seen) {
    VisitSeeds(model, 0, seen);
}

ZY_TEMPLATE_ELEMENT(Model, BuildModel);

}  // namespace zy
