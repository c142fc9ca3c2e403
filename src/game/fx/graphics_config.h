// Applies the player's graphics quality to a battle level when it starts: the projected shadow and the meshes that
// receive it, and the camera's image effects.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class Texture;

ZY_ENUM(LevelName, Campaign01_01, Campaign01_04, Campaign01_boss, Campaign02_01, Campaign02_boss, Campaign03_01,
        Campaign03_boss, Campaign04_01, Campaign04_boss, Campaign05_01, Multiplayer_map01, Multiplayer_map02,
        Multiplayer_map03, Multiplayer_map04, Multiplayer_vsboss, Campaign05_boss, Multiplayer_map05);

ZY_ENUM(EImproveType, Apply_Shadow_Only, Apply_POM_Only, Apply_Shadow_POM, Apply_Shadow_POM_Material);

// One mesh of a level's graphics file.
struct GraphicsParameter {
    EImproveType improveType = EImproveType::Apply_Shadow_POM;
    Ref<Object> meshObj;
    std::string normalMapFile;  // a material's path for Apply_Shadow_POM_Material
    std::string heightMapFile;
    Vector4 lightDir{0, 2.97f, 2.07f, 0};
};

class GraphicsConfig : public Component {
public:
    static bool IsBossLevel();
    // None when the level's file is missing or unreadable.
    static std::optional<std::vector<GraphicsParameter>> GetImprovedMesh(LevelName levelName);
    static std::string GetConfigFolder();

    std::shared_ptr<Texture> LoadTexture(const std::string& name);
    // Copies a preset's effects to the main camera, as far as the profile allows them.
    void ApplyImageEffects(const Object& cameraObj);

    void Describe(Fields& f) override;
    void Start() override;

    Ref<Object> shadowCamera;
    Ref<Object> mainCamera;
    LevelName levelName = LevelName::Campaign01_01;

private:
    void Improve(const GraphicsParameter& mesh);
    void SetUpImageEffects();

    static inline Ref<GraphicsConfig> sInstance;
    std::vector<GraphicsParameter> m_MeshList;
    std::map<std::string, std::shared_ptr<Texture>> textureFiles;
};

}  // namespace zy
