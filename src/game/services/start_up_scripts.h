// What the first scene does for the online services and the ad networks.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"

namespace zy {

class BytesBuffer;

// Sets the device's identity, asks the ad server which adverts are switched on, and reports the install.
class ProgramsRunAtStartScript : public Component {
public:
    // One network's switch as the ad server names it.
    struct AdCode {
        static constexpr const char* FlurryCode = "ad001";
        static constexpr const char* SponsorPayCode = "ad002";
        static constexpr const char* ChartboostCode = "ad003";
        static constexpr const char* TapjoyCode = "ad004";
        std::string Code;
        std::uint8_t Status = 0;
        std::uint8_t Size = 0;
    };

    void Start() override;

    static void DownLoadAdCode(BytesBuffer& reply);

    // Three empty entries are made at the start; the switches themselves go to the application.
    std::map<std::string, AdCode> adCodeDic;

private:
    static Task Run();
};

// Fills in the advertising identifiers, for the whole run.
class AdsScript : public Component {
public:
    static inline Ref<AdsScript> mInstance;

    void OnCreate() override { mInstance = this; }
    void Start() override;
};

}  // namespace zy
