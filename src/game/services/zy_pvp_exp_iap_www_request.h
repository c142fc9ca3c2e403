// Asks the companion service to credit versus experience that was bought.
#pragma once

#include "game/services/zy_void_www_request.h"

namespace zy {

class ZyPvpExpIapWWWRequest : public ZyVoidWWWRequest {
public:
    ZyPvpExpIapWWWRequest() : ZyVoidWWWRequest("ZyPvpExpIap") {}

    void ReadData(BytesBuffer& reply) override;
    void ProcessLogic() override;
};

}  // namespace zy
