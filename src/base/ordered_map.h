// A map that is walked in insertion order, so that every client and every run sees the same sequence.
#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zy {

// Adding or removing moves the entries: walk Keys() or Values() where a step can do either.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    int Count() const { return static_cast<int>(mEntries.size()); }
    bool Contains(const Key& key) const { return mIndex.contains(key); }

    // Throws when the key is taken.
    Value& Add(const Key& key, Value value) {
        if (!mIndex.emplace(key, mEntries.size()).second) throw std::invalid_argument("duplicate key");
        return mEntries.emplace_back(key, std::move(value)).second;
    }

    // Adds a default value when the key is new.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Add(key, Value());
    }

    // Throws when the key is missing.
    Value& At(const Key& key) { return mEntries[mIndex.at(key)].second; }
    const Value& At(const Key& key) const { return mEntries[mIndex.at(key)].second; }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = mIndex.find(key);
        return found == mIndex.end() ? nullptr : &mEntries[found->second].second;
    }

    // A copy of the value, or a default one when the key is missing.
    Value Get(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : Value();
    }

    bool Remove(const Key& key) {
        const auto found = mIndex.find(key);
        if (found == mIndex.end()) return false;
        const size_t position = found->second;
        mIndex.erase(found);
        for (auto& entry : mIndex) entry.second -= entry.second > position;
        mEntries.erase(mEntries.begin() + position);
        return true;
    }

    void Clear() {
        mIndex.clear();
        mEntries.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : mEntries) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : mEntries) values.push_back(entry.second);
        return values;
    }

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    bool operator==(const OrderedMap& other) const { return mEntries == other.mEntries; }

private:
    std::vector<Entry> mEntries;
    std::unordered_map<Key, size_t> mIndex;
};

}  // namespace zy
