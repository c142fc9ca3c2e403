/*
 * Sets up a level's shadows and camera effects from the profile's quality settings. Start makes
 * sure the profile is loaded, then either removes the shadow camera or reads the level's mesh list
 * and gives each mesh found in the scene its shadow receiver. Whatever the shadow quality, it then
 * copies effect settings from a numbered camera preset to the main camera, or switches the effects
 * off. Loaded textures are kept by path, so meshes can share them.
 */
#include "game/fx/graphics_config.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/frame/game_app.h"
#include "game/fx/shadow_receiver.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

constexpr LevelName BOSS_LEVELS[] = {LevelName::Campaign01_boss, LevelName::Campaign02_boss, LevelName::Campaign03_boss,
                                     LevelName::Campaign04_boss, LevelName::Campaign05_boss};
// The versus stage in which a player is the boss looks like the third.
constexpr int BOSS_VERSUS_STAGE = 99;
constexpr int BOSS_VERSUS_PRESET = 3;

const UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

GraphicsParameter ReadMesh(const Node& element) {
    GraphicsParameter mesh;
    mesh.improveType = element.Get<EImproveType>("improveType");
    mesh.normalMapFile = element.Get("normalMapFile", "");
    mesh.heightMapFile = element.Get("heightMapFile", "");
    // The file separates the numbers with colons: "0:2.97:2.07:0" becomes "0 2.97 2.07 0". Numbers
    // after the fourth are ignored.
    const std::vector<float> light = ReadNumbers(Replace(element.Get("lightDir"), ":", " "));
    if (light.size() < 4) element.FailAttribute("lightDir", "needs four numbers");
    mesh.lightDir = {light[0], light[1], light[2], light[3]};

    const std::string name = element.Get("meshObj", "");
    mesh.meshObj = Scene::Find(name);
    // A mesh that is not in the scene still goes into the list, with an empty meshObj, so users of
    // the list must check for it.
    if (!mesh.meshObj) {
        LogError("Could not find mesh : {}", name);
    } else if (const Ref<MeshRenderer> renderer = mesh.meshObj->GetComponent<MeshRenderer>()) {
        // Reading the list thus changes the scene: each mesh found stops casting shadows of its
        // own.
        renderer->castShadows = false;
    }
    return mesh;
}

// Takes mesh elements at any depth, a parent before its children.
void ReadMeshes(const Node& element, std::vector<GraphicsParameter>& meshes) {
    if (element.name == "mesh") meshes.push_back(ReadMesh(element));
    for (const Node& child : element.children) ReadMeshes(child, meshes);
}

// Campaign stages count from 0 and presets from 1, so stage 0 uses preset 1. In versus mode the
// stage number is the preset number, except that 99 becomes 3.
int PresetNumber() {
    const int stage = Profile().GetSelectedStageIndexGeneral();
    if (!GameApp::GetInstance().GetGameMode().IsVSMode()) return stage + 1;
    const int preset = stage == BOSS_VERSUS_STAGE ? BOSS_VERSUS_PRESET : stage;
    Log("GetSelectedStageIndexGeneral = {}", preset);
    return preset;
}

// Without a model to copy, switches the camera's effect off.
template <class Effect>
void SetEffect(Object& camera, Ref<Effect> model) {
    // The component is added only when there is a model to copy, so a camera without the effect
    // stays without it when the effect is not wanted.
    if (model) {
        camera.GetOrAddComponent<Effect>()->settings = model->settings;
    } else if (const Ref<Effect> effect = camera.GetComponent<Effect>()) {
        effect->SetEnabled(false);
    }
}

}  // namespace

ZY_COMPONENT(GraphicsConfig);

void GraphicsConfig::Describe(Fields& f) {
    f("shadowCamera", shadowCamera);
    f("mainCamera", mainCamera);
    f("levelName", levelName);
}

// False until a GraphicsConfig has started, as the level's name comes from that instance.
bool GraphicsConfig::IsBossLevel() { return sInstance && Contains(BOSS_LEVELS, sInstance->levelName); }

std::string GraphicsConfig::GetConfigFolder() { return GameApp::GetInstance().DataPath + "/Resources/Graphics/"; }

void GraphicsConfig::Start() {
    // Set before the quality is looked at, so IsBossLevel also works at low quality.
    sInstance = this;
    // A level opened without the title has not read the save yet, and would be drawn at the lowest quality.
    if (!Profile().bInit) GameApp::GetInstance().LoadGameDataIllegalWay();
    // At low quality the mesh file is not read at all, so the meshes keep their own shadow casting
    // and materials.
    if (Profile().IsLowQuality()) {
        Destroy(shadowCamera);
    } else {
        if (shadowCamera) shadowCamera->SetActive(true);
        // Without a usable file the list is empty: the shadow camera runs, but no mesh gets a
        // receiver.
        m_MeshList = GetImprovedMesh(levelName).value_or(std::vector<GraphicsParameter>());
        for (const GraphicsParameter& mesh : m_MeshList) {
            if (mesh.meshObj) Improve(mesh);
        }
    }
    if (mainCamera) SetUpImageEffects();
}

// An empty list means a readable file without meshes, which differs from none.
std::optional<std::vector<GraphicsParameter>> GraphicsConfig::GetImprovedMesh(LevelName levelName) {
    const std::string path = "Graphics/" + EnumName(levelName);
    const std::shared_ptr<TextAsset> file = Resources::TryLoad<TextAsset>(path);
    if (!file) {
        LogError("{} does not exist!", path);
        return std::nullopt;
    }
    // An exception from any element drops the whole list, since the meshes read so far are local
    // to this block. The level still starts, without improved meshes.
    try {
        std::vector<GraphicsParameter> meshes;
        ReadMeshes(Node::Parse(file->text, path), meshes);
        return meshes;
    } catch (const std::exception& error) {
        LogError("Failed to load GraphicsConfig: {}", error.what());
        return std::nullopt;
    }
}

void GraphicsConfig::Improve(const GraphicsParameter& mesh) {
    switch (mesh.improveType) {
        case EImproveType::Apply_Shadow_Only: mesh.meshObj->GetOrAddComponent<ShadowReceiver>()->ChangeTexture(); break;
        case EImproveType::Apply_Shadow_POM: {
            const Ref<POMShadowReceiver> receiver = mesh.meshObj->GetOrAddComponent<POMShadowReceiver>();
            receiver->normalMap = LoadTexture(mesh.normalMapFile);
            receiver->heightMap = LoadTexture(mesh.heightMapFile);
            receiver->lightDir = mesh.lightDir;
            // Comes last, after the maps and the light direction have been set on the receiver.
            receiver->ChangeTexture();
            break;
        }
        case EImproveType::Apply_Shadow_POM_Material:
            // Here normalMapFile names a material, so it goes to the receiver as a path and not
            // through LoadTexture.
            mesh.meshObj->GetOrAddComponent<POMShadowReceiver>()->ChangeMaterial(mesh.normalMapFile);
            break;
        case EImproveType::Apply_POM_Only: Log("Not supported right now!"); break;
    }
}

std::shared_ptr<Texture> GraphicsConfig::LoadTexture(const std::string& name) {
    if (name.empty()) {
        Log("POM texture missing!");
        return nullptr;
    }
    // Backslashes are replaced first, so both spellings of a path share one entry. A failed load
    // stays in the map as null, so it is neither tried nor logged again.
    const auto [entry, isNew] = textureFiles.try_emplace(Replace(name, "\\", "/"));
    if (isNew) entry->second = Resources::TryLoad<Texture>(entry->first);
    if (isNew && !entry->second) Log("Failed to load POM texture : {}", entry->first);
    return entry->second;
}

void GraphicsConfig::SetUpImageEffects() {
    if (!Profile().UsingImageEffects()) {
        // The effect type is written out because it cannot be deduced from nullptr.
        SetEffect<Bloom>(*mainCamera, nullptr);
        SetEffect<GlowEffect>(*mainCamera, nullptr);
        SetEffect<ColorCorrectionCurves>(*mainCamera, nullptr);
    } else if (const Ref<Object> preset =
                   Resources::TryLoadTemplate(fmt::format("Graphics/Camera_{}", PresetNumber()))) {
        // Without a preset for this number, the main camera keeps the effects it has.
        ApplyImageEffects(*preset);
    }
}

void GraphicsConfig::ApplyImageEffects(const Object& cameraObj) {
    // One setting governs both Bloom and GlowEffect. An effect that the profile forbids or the
    // preset lacks becomes an empty model, which switches off the main camera's own.
    const bool bloom = Profile().UsingBloom();
    SetEffect(*mainCamera, bloom ? cameraObj.GetComponent<Bloom>() : nullptr);
    SetEffect(*mainCamera, bloom ? cameraObj.GetComponent<GlowEffect>() : nullptr);
    SetEffect(*mainCamera,
              Profile().UsingColorCorrection() ? cameraObj.GetComponent<ColorCorrectionCurves>() : nullptr);
}

}  // namespace zy
