// A row of the table of visual effects: two resources, each with its place on a unit and its life in seconds.
#pragma once

#include <string>

namespace zy {

struct VFXInfo {
    std::string vfx1;
    int vfx1Position = 0;
    std::string vfx2;
    int vfx2Position = 0;
    float vfx1time = 0;
    float vfx2time = 0;
};

}  // namespace zy
