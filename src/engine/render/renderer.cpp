/*
 * Keeps the list of enabled renderers and turns each into entries of a DrawList: plain and skinned
 * meshes add their parts, generated geometry adds one entry without a mesh. Materials stay shared
 * until GetMaterial or GetMaterials asks for private copies. A skinned mesh finds its bones by
 * name on first need; Submit calls WorldBounds first, which fills that list before the other bone
 * methods read it.
 */
#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace zy {
namespace {

std::vector<Renderer*>& RunningRenderers() {
    static auto& renderers = *new std::vector<Renderer*>;  // outlives the scene at exit
    return renderers;
}

Ref<Object> NearestNamed(const Object& start, std::string_view name) {
    // The search widens step by step, first below `start` and then below each ancestor in turn, so
    // a match close by wins over one further off.
    Ref<Object> found = start.FindDescendant(name);
    for (Ref<Object> above = start.Parent(); above && !found; above = above->Parent())
        found = above->FindDescendant(name);
    return found;
}

}  // namespace

ZY_COMPONENT(MeshRenderer);
ZY_COMPONENT(SkinnedMeshRenderer);

const std::vector<Renderer*>& Renderer::Running() { return RunningRenderers(); }

std::shared_ptr<Material> Renderer::GetMaterial() {
    GetMaterials();
    return SharedMaterial();
}

const Renderer::Materials& Renderer::GetMaterials() {
    mOwned.resize(mMaterials.size());
    for (size_t i = 0; i < mMaterials.size(); ++i) {
        // A material already in mOwned is left alone, whichever slot it now sits in, so repeated
        // calls do not copy it again. Two slots that share one material end up with a copy each.
        if (mMaterials[i] && !Contains(mOwned, mMaterials[i])) {
            mOwned[i] = mMaterials[i] = std::make_shared<Material>(*mMaterials[i]);
        }
    }
    return mMaterials;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials.front(); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (mMaterials.empty()) mMaterials.emplace_back();
    mMaterials.front() = std::move(material);
}

void Renderer::SetMaterials(Materials materials) { mMaterials = std::move(materials); }

void Renderer::Describe(Fields& f) {
    f("material", mMaterials);
    f("sortingOrder", sortingOrder);
    f("castShadows", castShadows);
}

void Renderer::OnEnable() {
    mRunningIndex = Count(RunningRenderers());
    RunningRenderers().push_back(this);
}

void Renderer::OnDisable() {
    if (mRunningIndex < 0) return;
    std::vector<Renderer*>& running = RunningRenderers();
    // The last entry moves into the gap, so nothing else has to shift: with a, b, c running,
    // disabling a leaves c, b.
    running.back()->mRunningIndex = mRunningIndex;
    running[mRunningIndex] = running.back();
    running.pop_back();
    // Cleared last, since this renderer may itself be the back() whose index was written above. A
    // second call then returns at once.
    mRunningIndex = -1;
}

Bounds MeshRenderer::WorldBounds() { return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(Owner().LocalToWorld()); }

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    for (const Mesh::Part& part : mesh->Parts()) {
        list.Add(*this, mesh.get(), &part, part.bounds.Transformed(Owner().LocalToWorld()));
    }
}

void MeshRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("mesh", mesh);
}

const std::vector<std::string>& SkinnedMeshRenderer::BoneNames() const {
    static const std::vector<std::string> none;
    return mesh ? mesh->boneNames : none;
}

const std::vector<Ref<Object>>& SkinnedMeshRenderer::Bones() {
    // Equal lengths mean that the names have been looked up. A name that was not found still takes
    // a place, as an empty reference, so it is not searched for again here.
    if (mBones.size() == BoneNames().size()) return mBones;
    mBones.clear();
    for (const std::string& name : BoneNames()) mBones.push_back(name.empty() ? Owner() : NearestNamed(Owner(), name));
    return mBones;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Object>> bones) {
    mBones = std::move(bones);
    // Keeps one entry for each bone name, or Bones() would discard the list and search anew. Three
    // bones given for five names leave two empty; extras are dropped.
    mBones.resize(BoneNames().size());
}

void SkinnedMeshRenderer::BindTo(const Object& skeleton) {
    mBones.clear();
    for (const std::string& name : BoneNames()) {
        const Ref<Object> bone = name.empty() ? Owner() : skeleton.FindDescendant(name);
        // Bones that the skeleton lacks may be the model's own, such as a turning fan.
        mBones.push_back(bone ? bone : Owner().FindDescendant(name));
    }
}

const Matrix4& SkinnedMeshRenderer::BoneMatrix(int bone) const {
    return (HasIndex(mBones, bone) && mBones[bone] ? *mBones[bone] : Owner()).LocalToWorld();
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    // Without a mesh there are no bone names and so no bones, which is why the mesh can be used
    // unchecked below.
    if (Bones().empty()) return MeshRenderer::WorldBounds();
    Bounds bounds = mesh->BoneBounds()[0].Transformed(BoneMatrix(0));
    for (int bone = 1; bone < Count(mBones); ++bone)
        bounds.Include(mesh->BoneBounds()[bone].Transformed(BoneMatrix(bone)));
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    const Bounds bounds = WorldBounds();
    for (int bone = 0; bone < Count(mBones); ++bone) {
        if (mBones[bone].Identity()) continue;
        LogError("{}: no bone \"{}\"", Owner().Path(), BoneNames()[bone]);
        // The owner stands in from now on, so the error is logged once and not at every
        // submission.
        mBones[bone] = Owner();
    }
    // The box round all its bones may reach into the picture while none of its limbs does, as a body's beside the lens.
    const bool seen = AnyBoneSeen(list.GetView());
    for (const Mesh::Part& part : mesh->Parts()) {
        if (seen || FillsScreen(part.material)) list.Add(*this, mesh.get(), &part, bounds);
    }
}

bool SkinnedMeshRenderer::FillsScreen(int slot) const {
    const Materials& materials = SharedMaterials();
    return HasIndex(materials, slot) && materials[slot] && materials[slot]->GetShader()->fillsScreen;
}

bool SkinnedMeshRenderer::AnyBoneSeen(const View& view) const {
    const std::vector<Bounds>& boxes = mesh->BoneBounds();
    for (int bone = 0; bone < Count(mBones); ++bone) {
        if (view.Sees(boxes[bone].Transformed(BoneMatrix(bone)))) return true;
    }
    // Without bones there is no box to test, so the mesh counts as seen.
    return mBones.empty();
}

void GeneratedRenderer::Submit(DrawList& list) {
    if (!IsEmpty()) list.Add(*this, nullptr, nullptr, WorldBounds());
}

void GeneratedRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("blend", blend);
}

void GeneratedRenderer::OnCreate() {
    if (SharedMaterial()) return;
    // Every blend but Additive gets the alpha material.
    SetMaterial(Resources::Load<Material>(blend == BlendMode::Additive ? "Particles/Additive" : "Particles/Alpha"));
}

}  // namespace zy
