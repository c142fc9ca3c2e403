#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace zy {

class DynamicPickUpScript;
struct pickUpPointInfo;

// Owns the pickup points of a level, decides when they get an item, and keeps the number of items under a cap.
class RandomPickUpManagerScript : public Component {
public:
    static inline Ref<RandomPickUpManagerScript> instance;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void CreateARandomItem();
    void CreateNRandomItems(int count);
    void CreateARandomItemByKillStreak(int index);
    void SpawnFirstWave();
    std::vector<Ref<DynamicPickUpScript>> GetAvailablePickupPoints() const;

    // The queue of occupied points, oldest first, is linked through the points themselves.
    void SetInQueue(DynamicPickUpScript& point);
    Ref<DynamicPickUpScript> GetFirst() const { return theFirstOne; }
    void SetFirst(Ref<DynamicPickUpScript> point) { theFirstOne = point; }
    Ref<DynamicPickUpScript> GetLast() const { return theLastOne; }
    void SetLast(Ref<DynamicPickUpScript> point) { theLastOne = point; }

    // Online, the server decides.
    void SpawnItemWithPointPickUpID(int16_t id, uint8_t pointID, uint8_t pickupID, bool isTheFirstTime);
    void SendPickUpMessageToRemotePlayer(int channelID);
    void SpawnItemFromOnlineForTheFirstTime(const std::vector<pickUpPointInfo>& points, const std::vector<int>& queue);
    Ref<DynamicPickUpScript> GetOnlinePoint(uint8_t id) const;

    int MAX = 5;
    float timeOfCreateRandomPickUp = 5;
    float timeOfCreateFixedPickUp = 10;
    int randomPickUpCount = 0;

private:
    using Points = std::vector<Ref<DynamicPickUpScript>>;

    void LoadConfig();
    void PreInit();
    Points AllPoints() const;

    Points fixedPointList;
    Points randomPointList;
    Points killStreakPointList;
    float lastTimeOfCreate = 0;
    Ref<DynamicPickUpScript> theFirstOne;
    Ref<DynamicPickUpScript> theLastOne;
};

}  // namespace zy
