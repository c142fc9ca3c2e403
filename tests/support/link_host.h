// A desktop that notes the links it is asked to open, and opens none.
#pragma once

#include <string>
#include <vector>

#include "engine/host/desktop_host.h"

namespace zy {

class LinkHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;
    bool OpenLink(const std::string& address) override {
        links.push_back(address);
        return true;
    }
    std::vector<std::string> links;
};

}  // namespace zy
