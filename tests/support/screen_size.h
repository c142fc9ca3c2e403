// A test that tries other screens leaves the screen, and what the interface made of it, as it found them.
#pragma once

#include "engine/host/screen.h"
#include "game/ui2d/ui_constant.h"

namespace zy {

class KeptScreenSize {
public:
    KeptScreenSize() = default;
    KeptScreenSize(const KeptScreenSize&) = delete;
    KeptScreenSize& operator=(const KeptScreenSize&) = delete;
    ~KeptScreenSize() {
        Screen::SetSize(mWidth, mHeight);
        UIConstant::InitScreenInfo();
    }

private:
    const int mWidth = Screen::Width();
    const int mHeight = Screen::Height();
};

}  // namespace zy
