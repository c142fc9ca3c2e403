// The bounded rings that hand messages from one thread to one other, without a lock.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace zy {

class Request;
class Response;

// Holds two entries fewer than it has slots.
template <class Pointer>
class SynQueue {
public:
    static constexpr int PACKET_SLOTS = 10'000;

    explicit SynQueue(int slots = PACKET_SLOTS) : elements(slots) {}

    // False, and the element is dropped, when the ring is full.
    bool offer(Pointer element) {
        const size_t slot = tail.load(std::memory_order_relaxed);
        if (Next(slot) == head.load(std::memory_order_acquire)) return false;
        elements[slot] = std::move(element);
        tail.store(Next(slot), std::memory_order_release);
        return true;
    }

    // None when the ring is empty.
    Pointer poll() {
        const size_t slot = Next(head.load(std::memory_order_relaxed));
        if (slot == tail.load(std::memory_order_acquire)) return nullptr;
        Pointer element = std::move(elements[slot]);
        head.store(slot, std::memory_order_release);
        return element;
    }

    bool isEmpty() const { return getDelta() == 0; }
    int getDelta() const { return static_cast<int>((tail + elements.size() - head - 1) % elements.size()); }

    // For the consumer, or for anyone once the consumer has ended.
    void clear() {
        while (poll()) continue;
    }

private:
    size_t Next(size_t slot) const { return (slot + 1) % elements.size(); }

    std::vector<Pointer> elements;
    std::atomic<size_t> tail = 1;  // the next slot to fill
    std::atomic<size_t> head = 0;  // the slot last taken
};

using SendPacketCache = SynQueue<std::unique_ptr<Request>>;
using ReceivedPacketCache = SynQueue<std::unique_ptr<Response>>;

}  // namespace zy
