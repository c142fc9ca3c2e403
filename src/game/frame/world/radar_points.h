#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/frame/radar_point.h"

namespace zy {

class IndicationEffect;
class RadarTargetEffect;

// The points that the radar shows, with the arrow and the target effect that it has put up for each key.
class RadarPoints {
public:
    Ref<RadarPoint> Add();
    std::vector<Ref<RadarPoint>> List() const;
    Ref<RadarPoint> FindByKey(const std::string& key) const;
    Ref<RadarPoint> FindByTransform(Ref<Object> transform) const;
    // Takes its arrow and its effect with it.
    void Remove(Ref<RadarPoint> point);
    void Clear() { mPoints.clear(); }

    void AddIndication(const std::string& key, IndicationEffect& arrow);
    void AddEffect(const std::string& key, RadarTargetEffect& effect);
    void RemoveIndication(const std::string& key);

private:
    std::vector<std::unique_ptr<RadarPoint>> mPoints;
    std::map<std::string, Ref<IndicationEffect>> mIndications;
    std::map<std::string, Ref<RadarTargetEffect>> mEffects;
};

}  // namespace zy
