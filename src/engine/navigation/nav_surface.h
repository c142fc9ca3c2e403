// Gives the level a navigation mesh, baked from the colliders that are there when it is first needed.
//
//     <NavSurface Layers="12" Obstacles="18" Area="3"/>
//     <NavSurface Layers="18" Area="3" Ceiling="true" Above="10"/>
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/values.h"
#include "engine/core/component.h"
#include "engine/navigation/nav_sheet.h"

namespace zy {

class NavSurface : public Component {
public:
    struct Spot {
        Ref<NavSurface> surface;
        nav::Place place;
    };

    // The nearest point of any running surface of those areas, among the polygons that reach into the box.
    static std::optional<Spot> Nearest(Vector3 position, Vector3 extents, int areaMask);

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool IsIn(int areaMask) const { return areaMask >> mArea & 1; }
    const nav::Sheet& GetSheet();

private:
    LayerMask mLayers;
    LayerMask mObstacles;
    int mArea = 0;
    float mRadius = 0.8f;  // kept clear of every edge
    float mHeight = 2;
    float mClimb = 0.6f;
    float mSlope = 48;
    bool mCeiling = false;  // undersides are walked on, from the height `mAbove` upwards
    float mAbove = 0;
    std::shared_ptr<const nav::Sheet> mSheet;
};

}  // namespace zy
