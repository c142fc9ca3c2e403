#pragma once

namespace zy {

class BaseCompareCondition;

// What one unit has used up of a graph test that its whole kind shares; kept in GameUnit::CompareData.
struct BaseCompareData {
    virtual ~BaseCompareData() = default;
};

}  // namespace zy
