// The offer of the rookie or the expert package.
#pragma once

#include "engine/core/component.h"

namespace zy {

class PackagePushScript : public Component {
public:
    static inline Ref<PackagePushScript> mInstance;

    void Init(bool isExpert);
};

}  // namespace zy
