#pragma once

#include <cstdint>
#include <vector>

#include "game/services/zy_error_code.h"

namespace zy {

class BytesBuffer;

// One of a companion's bonuses, in per cent.
struct ZyVoidAttribute {
    uint8_t id = 0;
    int16_t value = 0;
};

// One companion as the companion service sends it.
struct ZyVoidResponseData {
    void ReadData(BytesBuffer& buffer);

    int id = 0;
    uint8_t type = 0;
    uint8_t level = 0;
    std::vector<int16_t> skillIdArray;
    std::vector<ZyVoidAttribute> attributeArray;
};

// The materials granted for a battle.
struct ZyVoidGetRewardResponseData {
    ZyErrorCode result = ZyErrorCode::SUCCESS;
    std::vector<int16_t> materialTypeArray;  // one id for each material
};

}  // namespace zy
