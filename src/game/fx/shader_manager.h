// Switches soldiers and enemies between their plain shaders and those with an outline.
#pragma once

#include <vector>

#include "base/ref.h"

namespace zy {

class Enemy;
class Object;
class Robot;

class ShaderManager {
public:
    static ShaderManager& GetInstance();

    // Throws, with nothing switched, when the avatar lacks one of its four parts.
    void SwitchShader(Object& avatar);
    void SwitchEnemyShader(Object& avatar);

    void EnableOutline(Object& player, const std::vector<Ref<Enemy>>& enemyList,
                       const std::vector<Ref<Robot>>& robotList);
    void CloseOutline(Object& player, const std::vector<Ref<Enemy>>& enemyList,
                      const std::vector<Ref<Robot>>& robotList);

private:
    void SwitchSoldiersThatUse(const char* shader, Object& player, const std::vector<Ref<Robot>>& robotList);
};

}  // namespace zy
