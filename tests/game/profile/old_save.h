// Save files as the earlier releases wrote them, put together byte by byte without the game's own writer.
#pragma once

#include <string>

#include "base/byte_stream.h"
#include "base/date_time.h"

namespace zy {

struct OldSave {
    int version = 113;
    int weaponRows = 20;
    int normalStage = 4, normalSubStage = 2;
    int heroicStage = 0, heroicSubStage = 0;
    bool emptyOptions = false;
    bool companionTwice = false;

    static DateTime SyncTime() { return DateTime::From(2015, 3, 14, 9); }
    static DateTime OfferTime() { return DateTime::From(2015, 4, 1); }

    Bytes Build() const;
};

}  // namespace zy
