#pragma once

#include "game/modes/vs_mode_logic.h"

namespace zy {

class PointScript;

// King of the hill: a team scores for as long as it holds the one point.
class KOTHModeLogic : public VsModeLogic {
public:
    void Init() override;
    void Update() override;

    Ref<PointScript> GetPoint() const { return mMainPoint; }

    Ref<PointScript> mMainPoint;
};

// Domination: a team scores for each of the three points that it holds.
class DominationModeLogic : public VsModeLogic {
public:
    void Init() override;
    void Update() override;

    // None beyond the number of points.
    Ref<PointScript> GetPoint(int index) const;
};

}  // namespace zy
