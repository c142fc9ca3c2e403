// What the first scene does for the online services and the ad networks.
#pragma once

#include "engine/core/component.h"

namespace zy {

class BytesBuffer;

// Sets the device's identity, asks the ad server which adverts are switched on, and reports the install.
class ProgramsRunAtStartScript : public Component {
public:
    void Start() override;

    static void DownLoadAdCode(BytesBuffer& reply);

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
