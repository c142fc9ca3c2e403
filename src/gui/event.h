// A list of handlers. Each belongs to an owner, and is not called once that has been destroyed.
#pragma once

#include <functional>
#include <vector>

#include "base/ref.h"

namespace zy::gui {

template <class... Args>
class Event {
public:
    // The handler is a method of the owner, or anything else that can be called. It may leave out the arguments.
    template <class Owner, class Handler>
    void Add(Owner& owner, Handler handler) {
        mEntries.push_back({owner, [&owner, handler]([[maybe_unused]] Args... args) {
                                if constexpr (std::is_member_pointer_v<Handler>) {
                                    if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
                                        (owner.*handler)(args...);
                                    } else {
                                        (owner.*handler)();
                                    }
                                } else if constexpr (std::is_invocable_v<Handler, Args...>) {
                                    handler(args...);
                                } else {
                                    handler();
                                }
                            }});
    }

    // In place of all the others.
    template <class Owner, class Handler>
    void Set(Owner& owner, Handler handler) {
        Clear();
        Add(owner, handler);
    }

    void Remove(const Referable& owner) {
        std::erase_if(mEntries, [&](const Entry& entry) { return entry.owner == &owner; });
    }
    void Clear() { mEntries.clear(); }
    bool Empty() const { return mEntries.empty(); }

    // Over a copy: a handler may change the list.
    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(mEntries)) {
            if (entry.owner) entry.call(args...);
        }
    }

private:
    struct Entry {
        Ref<Referable> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Entry> mEntries;
};

}  // namespace zy::gui
