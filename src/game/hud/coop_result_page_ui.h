// The page on which a co-operative battle ends. The mission result page serves as its page of details.
#pragma once

#include "engine/core/component.h"
#include "game/companions/zy_void_data_manager.h"

namespace zy {

class CoopResultPageUI : public Component {
public:
    static inline Ref<CoopResultPageUI> mInstance;

    ZyVoidDataManager::EZyVoidGetRewardState GetNeedWaitZyVoidDrop() const;
};

}  // namespace zy
