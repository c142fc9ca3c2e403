// The campaign's hub between battles, with its three pages.
#pragma once

#include "engine/core/component.h"

namespace zy {

enum class InterMissionPageType { Shop, Mission, Custom, PageCount };

class InterMissionScript : public Component {
public:
    // None outside the hub.
    static Ref<InterMissionScript> GetInstance() { return mInstance; }

    InterMissionPageType CurrentPage = InterMissionPageType::PageCount;

private:
    static inline Ref<InterMissionScript> mInstance;
};

}  // namespace zy
