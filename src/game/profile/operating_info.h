#pragma once

namespace zy {

// How well the player handles the assault rifle, over the profile's whole life.
struct OperatingInfo {
    void AddAssualtShootCount(int shoot);
    void AddAssualtHitCount(int hit);

    int mAssualtShootCount = 0;
    int mAssualtHitCount = 0;
};

}  // namespace zy
