/*
 * Keeps the small shared record that tells a Ref its target is gone. It is made on first need and
 * outlives the target while a Ref holds it.
 */
#include "base/ref.h"

#include <string>
#include <string_view>

namespace zy {

std::atomic<uint64_t> detail::gExpiries = 0;

void detail::Release(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

void detail::ThrowEmptyRef(const char* where) {
    // The compiler's signature text ends in "[with T = <class>]".
    std::string_view type = where;
    // "[with T = Door]" leaves "Door": four characters skipped in front, the bracket dropped
    // behind.
    if (size_t at = type.rfind("T = "); at != std::string_view::npos) type = type.substr(at + 4, type.size() - at - 5);
    throw EmptyRefError("use of an empty reference to " + std::string(type));
}

Referable::~Referable() {
    if (!mLifeline) return;
    // Skipped when ExpireRefs has already counted this thing.
    if (mLifeline->alive) detail::gExpiries.fetch_add(1, std::memory_order_relaxed);
    mLifeline->alive = false;
    detail::Release(mLifeline);
}

void Referable::ExpireRefs() {
    // Made even when nothing refers yet, so that later Refs start out empty.
    if (!mLifeline) mLifeline = new detail::Lifeline;
    if (mLifeline->alive) detail::gExpiries.fetch_add(1, std::memory_order_relaxed);
    mLifeline->alive = false;
}

detail::Lifeline* Referable::AcquireLifeline() const {
    if (!mLifeline) mLifeline = new detail::Lifeline;
    ++mLifeline->holders;
    return mLifeline;
}

}  // namespace zy
