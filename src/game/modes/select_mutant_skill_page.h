#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace zy {

// The page on which a player who has become the boss has twenty seconds to choose his skills.
class SelectMutantSkillPage : public Component {
public:
    static Ref<SelectMutantSkillPage> GetInstance();

    void OpenPage(int bossIndex, int maxSkillScore);
    float GetChooseSkillSpanTime() const;
    float GetChooseSkillRestTime() const;
    std::vector<uint8_t> GetSelectedSkills() const;
};

}  // namespace zy
