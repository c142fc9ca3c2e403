#pragma once

#include "game/services/www_manager.h"

namespace zy {

// Asks for the server's date, which opens the day's trial and upgrade offers.
class ZyGetServerTimeRequest : public WWWRequest {
public:
    ZyGetServerTimeRequest();
};

}  // namespace zy
