#pragma once

#include <string>

#include "engine/render/dev_panel.h"

namespace zy {

// The developers' overlay, there when Global::ENABLE_DEBUG_UI is set: the last service that was called and, in a
// battle, its figures and a few switches.
class DebugUI : public DevPanel {
public:
    // Shows the address for a while. Nothing happens without the overlay.
    static void SetProtocol(const std::string& address);

    void OnCreate() override;
    void OnGUI() override;

private:
    void ShowBattle();
    Rect NextRow();

    static inline Ref<DebugUI> sInstance;

    std::string mProtocol;
    float mProtocolTime = 0;
    int mRow = 0;
};

}  // namespace zy
