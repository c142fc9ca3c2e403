// Shows the device's record beside the server's, and lets the player choose which to keep.
#pragma once

#include "engine/core/component.h"

namespace zy {

class CompareRecordUI : public Component {
public:
    static inline Ref<CompareRecordUI> mInstance;

    static Ref<CompareRecordUI> Open();

    void ShowUseLocalButton(bool allowed);

    bool IsRegisted = false;  // the login ends a registration
};

}  // namespace zy
