// Checked handles. Everything has one owner; every other reference that outlives a call is a Ref.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zy {

class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

// Shared by a thing and its Refs, and freed by whichever goes last. Main thread only.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

void Release(Lifeline* lifeline);
[[noreturn]] void ThrowEmptyRef(const char* where);
extern std::atomic<uint64_t> gExpiries;

}  // namespace detail

// How many referenced things have gone so far. While it stands still, every Ref whose target was alive still has it,
// so a hot loop may keep plain pointers and look at its Refs again only when this has moved.
inline uint64_t ExpiredSoFar() { return detail::gExpiries.load(std::memory_order_relaxed); }

// The base of every class that a Ref can point at. A copy is a new thing, to which nothing refers yet.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    int RefCount() const { return mLifeline ? mLifeline->holders - 1 : 0; }
    bool IsDestroyed() const { return mLifeline && !mLifeline->alive; }

protected:
    // Empties every Ref now, although the memory is released later.
    void ExpireRefs();

private:
    template <class T>
    friend class Ref;
    detail::Lifeline* AcquireLifeline() const;

    mutable detail::Lifeline* mLifeline = nullptr;
};

// Tests false, and equals nullptr, once its target is destroyed; `->` and `*` then throw.
// T may be only forward-declared wherever a Ref is stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target), mLifeline(target ? target->Referable::AcquireLifeline() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : mTarget(other.mTarget), mLifeline(other.mLifeline) {
        if (mLifeline) ++mLifeline->holders;
    }
    Ref(Ref&& other) noexcept : mTarget(other.mTarget), mLifeline(other.mLifeline) {
        other.mTarget = nullptr;
        other.mLifeline = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}
    ~Ref() {
        if (mLifeline) detail::Release(mLifeline);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(mTarget, other.mTarget);
        std::swap(mLifeline, other.mLifeline);
        return *this;
    }

    T* Get() const { return mLifeline && mLifeline->alive ? mTarget : nullptr; }
    explicit operator bool() const { return mLifeline && mLifeline->alive; }
    T* operator->() const {
        if (!mLifeline || !mLifeline->alive) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return mTarget;
    }
    T& operator*() const { return *operator->(); }

    // The same thing as a U, or an empty Ref when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(std::nullptr_t) const { return !Get(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Get() == other;
    }

    // Stays the same after the target is destroyed, so it can serve as a key for as long as this Ref is kept.
    const void* Identity() const { return mLifeline; }

private:
    T* mTarget = nullptr;
    detail::Lifeline* mLifeline = nullptr;
};

}  // namespace zy
