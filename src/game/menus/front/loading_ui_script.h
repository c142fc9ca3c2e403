// The loading screen. One is made at start-up and stays for the whole run.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace zy {

class LoadingUIScript : public Component {
public:
    static inline Ref<LoadingUIScript> mInstance;

    // Stays up until the next scene is ready.
    void StartLoading(const std::string& fixedTip, const std::string& randomTip);
    // The key of a tip's text.
    std::string GetRandomTip() const;
    bool IsLoading() const { return mIsLoading; }

private:
    bool mIsLoading = false;
};

}  // namespace zy
