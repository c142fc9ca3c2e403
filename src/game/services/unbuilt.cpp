// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/services/zy_pvp_exp_iap_www_request.h"

namespace zy {

void ZyPvpExpIapWWWRequest::ReadData(BytesBuffer&) { Unbuilt("ZyPvpExpIapWWWRequest::ReadData"); }
void ZyPvpExpIapWWWRequest::ProcessLogic() { Unbuilt("ZyPvpExpIapWWWRequest::ProcessLogic"); }

}  // namespace zy
