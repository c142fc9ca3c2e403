#pragma once

#include <functional>

namespace zy {

class Request;

// Sees every request that the game sends, with or without a connection, for as long as it lives. One at a time.
class RequestTap {
public:
    explicit RequestTap(std::function<void(const Request&)> handler);
    ~RequestTap();
    RequestTap(const RequestTap&) = delete;
    RequestTap& operator=(const RequestTap&) = delete;
};

}  // namespace zy
