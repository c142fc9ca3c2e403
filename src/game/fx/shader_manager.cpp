/*
 * Swaps materials between a plain and an outlined shader by comparing shader names, so the shader
 * in use is itself the record of whether the outline is on. Toggle swaps one material, and the
 * public methods choose which ones. Soldiers are handled strictly, a missing part being an
 * exception, while the two list methods pass over enemies that lack an object or a mesh.
 */
#include "game/fx/shader_manager.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/frame/bone_name.h"

namespace zy {
namespace {

// Two shaders that stand in for each other; the colour is written on the switch to the outlined
// one.
struct ShaderPair {
    const char* plain;
    const char* outlined;
    Color outline;
};

constexpr ShaderPair AVATAR{"Zyrecraft/SNDM_new", "Zyrecraft/SNDM_new_outline", Color::BLUE};
constexpr ShaderPair ENEMY{"Zyrecraft/Enemy/Bumped_Specular", "Zyrecraft/Enemy/Bumped_Specular_Outline", Color::RED};
constexpr float OUTLINE_WIDTH = 0.04f;

// Any other shader is left alone.
void Toggle(Material& material, const ShaderPair& pair) {
    if (material.ShaderName() == pair.plain) {
        material.SetShader(pair.outlined);
        material.SetColor("_OutlineColor", pair.outline);
        material.SetFloat("_Outline", OUTLINE_WIDTH);
    } else if (material.ShaderName() == pair.outlined) {
        material.SetShader(pair.plain);
    }
}

// Empty when the model, the child or its renderer is missing, so callers may pass a null model.
std::shared_ptr<Material> FindMaterial(const Ref<Object>& model, const char* child) {
    const Ref<Renderer> renderer = model ? model->Find<Renderer>(child) : nullptr;
    return renderer ? renderer->GetMaterial() : nullptr;
}

// The reference outlasts the local shared_ptr, so it relies on the renderer still holding the
// material.
Material& MaterialOfPart(Object& model, const char* child) {
    const std::shared_ptr<Material> material = FindMaterial(model, child);
    if (!material) throw std::invalid_argument(fmt::format("{} has no part \"{}\"", model.Name(), child));
    return *material;
}

}  // namespace

ShaderManager& ShaderManager::GetInstance() {
    static ShaderManager instance;
    return instance;
}

void ShaderManager::SwitchShader(Object& avatar) {
    std::vector<Material*> materials;
    // All four parts are fetched before the first is toggled, because a throw between toggles
    // would leave the soldier partly outlined.
    for (const char* part : {"body", "head", "hand", "foot"}) materials.push_back(&MaterialOfPart(avatar, part));
    for (Material* material : materials) Toggle(*material, AVATAR);
}

void ShaderManager::SwitchEnemyShader(Object& avatar) { Toggle(MaterialOfPart(avatar, BoneName::EnemyMesh), ENEMY); }

void ShaderManager::EnableOutline(Object& player, const std::vector<Ref<Enemy>>& enemyList,
                                  const std::vector<Ref<Robot>>& robotList) {
    for (const Ref<Enemy>& enemy : enemyList) {
        const Ref<Object> body = enemy ? enemy->GetObject() : nullptr;
        if (!body) continue;
        Log(body->Name());
        // Logs whether the mesh is missing: "True" means that the body has no such child.
        Log(body->Find(BoneName::EnemyMesh) ? "False" : "True");
        const std::shared_ptr<Material> material = FindMaterial(body, BoneName::EnemyMesh);
        if (!material) continue;
        Log(material->ShaderName());
        // Toggle would take the outline off an enemy that already has it, so this check lets
        // EnableOutline be called twice in a row.
        if (material->ShaderName() != ENEMY.plain) continue;
        Log("change");
        Toggle(*material, ENEMY);
        Log(material->ShaderName());
    }
    // Comes after the enemies, so if a soldier lacks a part and this throws, they have already
    // been switched.
    SwitchSoldiersThatUse(AVATAR.plain, player, robotList);
}

void ShaderManager::CloseOutline(Object& player, const std::vector<Ref<Enemy>>& enemyList,
                                 const std::vector<Ref<Robot>>& robotList) {
    for (const Ref<Enemy>& enemy : enemyList) {
        const std::shared_ptr<Material> material =
            FindMaterial(enemy ? enemy->GetObject() : nullptr, BoneName::EnemyMesh);
        if (material && material->ShaderName() == ENEMY.outlined) Toggle(*material, ENEMY);
    }
    SwitchSoldiersThatUse(AVATAR.outlined, player, robotList);
}

void ShaderManager::SwitchSoldiersThatUse(const char* shader, Object& player,
                                          const std::vector<Ref<Robot>>& robotList) {
    const auto visit = [&](Object& soldier) {
        // The body's shader decides for the whole soldier, so the four parts are expected to
        // change together.
        if (MaterialOfPart(soldier, "body").ShaderName() == shader) SwitchShader(soldier);
    };
    visit(player);
    for (const Ref<Robot>& robot : robotList) visit(*robot->GetObject());
}

}  // namespace zy
