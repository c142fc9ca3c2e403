// A list of Refs that a hot loop walks once a step. Testing a Ref reads its lifeline, which lies apart from all else
// that the loop reads: in a big crowd that is a line of memory for each entry. While nothing referenced has gone since
// the plain pointers were taken from the Refs, those pointers are still right, and a walk reads them instead. Entries
// that come and go take their pointers with them, so that a list that changes every step still keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace zy {

template <class T>
class RefList {
public:
    const std::vector<Ref<T>>& Refs() const { return mRefs; }
    size_t Size() const { return mRefs.size(); }

    void Add(Ref<T> ref) { Insert(mRefs.size(), std::move(ref)); }
    void Insert(size_t index, Ref<T> ref) {
        if (HasPointers()) mPointers.insert(mPointers.begin() + static_cast<std::ptrdiff_t>(index), ref.Get());
        mRefs.insert(mRefs.begin() + static_cast<std::ptrdiff_t>(index), std::move(ref));
    }
    // Asks once about each entry, in order.
    template <class Test>
    void EraseIf(Test erases) {
        const bool hasPointers = HasPointers();
        size_t kept = 0;
        for (size_t i = 0; i < mRefs.size(); ++i) {
            if (erases(std::as_const(mRefs[i]))) continue;
            if (kept != i) mRefs[kept] = std::move(mRefs[i]);
            if (hasPointers) mPointers[kept] = mPointers[i];
            ++kept;
        }
        mRefs.resize(kept);
        if (hasPointers) mPointers.resize(kept);
    }

    // Before a walk.
    void TakePointers() {
        if (HasPointers()) return;
        mPointers.clear();
        for (const Ref<T>& ref : mRefs) mPointers.push_back(ref.Get());
        mTakenAt = ExpiredSoFar();
    }
    // None for one that has gone, also when it goes during the walk.
    T* At(size_t index) const { return HasPointers() ? mPointers[index] : mRefs[index].Get(); }

private:
    bool HasPointers() const { return mTakenAt == ExpiredSoFar(); }

    std::vector<Ref<T>> mRefs;
    std::vector<T*> mPointers;
    uint64_t mTakenAt = UINT64_MAX;  // never
};

}  // namespace zy
