/*
 * Owns the radar's points and hands out references to them, while arrows and target effects are
 * kept by key and owned elsewhere. A point's key ties it to its arrow and effect, so removing the
 * point looks them up by that key.
 */
#include "game/frame/world/radar_points.h"

#include "engine/core/object.h"
#include "game/hud/indication_effect.h"
#include "game/hud/radar_target_effect.h"

namespace zy {

// Each point has its own allocation, so references to it hold when the vector grows.
Ref<RadarPoint> RadarPoints::Add() { return *mPoints.emplace_back(std::make_unique<RadarPoint>()); }

std::vector<Ref<RadarPoint>> RadarPoints::List() const {
    std::vector<Ref<RadarPoint>> points;
    for (const auto& point : mPoints) points.push_back(*point);
    return points;
}

Ref<RadarPoint> RadarPoints::FindByKey(const std::string& key) const {
    for (const auto& point : mPoints) {
        if (point->Key == key) return *point;
    }
    return nullptr;
}

Ref<RadarPoint> RadarPoints::FindByTransform(Ref<Object> transform) const {
    for (const auto& point : mPoints) {
        // A null transform matches nothing, not even a point that has none itself.
        if (transform && point->Transform == transform) return *point;
    }
    return nullptr;
}

void RadarPoints::Remove(Ref<RadarPoint> point) {
    if (!point) return;
    // Must come before the erase, which deletes the point and its key with it.
    RemoveIndication(point->Key);
    std::erase_if(mPoints, [target = point.Get()](const auto& kept) { return kept.get() == target; });
}

void RadarPoints::AddIndication(const std::string& key, IndicationEffect& arrow) { mIndications[key] = arrow; }

void RadarPoints::AddEffect(const std::string& key, RadarTargetEffect& effect) { mEffects[key] = effect; }

void RadarPoints::RemoveIndication(const std::string& key) {
    // The entry leaves the map before its arrow is destroyed. An unknown key gives an empty
    // handle, and an arrow that is already gone gives a null reference; both are passed over.
    if (const auto arrow = mIndications.extract(key); arrow && arrow.mapped()) arrow.mapped()->SelfDestroy();
    if (const auto effect = mEffects.extract(key); effect && effect.mapped()) Destroy(effect.mapped()->Owner());
}

}  // namespace zy
