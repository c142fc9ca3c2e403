// Conversions between numbers that are defined for every input, and checked indexing.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>

namespace zy {

// Truncates toward zero. NaN and values that do not fit give the lowest int.
constexpr int ToInt(double value) {
    constexpr double LIMIT = 2147483648.0;
    return value > -LIMIT && value < LIMIT ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

constexpr int64_t ToInt64(double value) {
    constexpr double LIMIT = 9223372036854775808.0;
    return value > -LIMIT && value < LIMIT ? static_cast<int64_t>(value) : std::numeric_limits<int64_t>::min();
}

// The low bits of ToInt.
constexpr int16_t ToShort(double value) { return static_cast<int16_t>(ToInt(value)); }
constexpr uint8_t ToByte(double value) { return static_cast<uint8_t>(ToInt(value)); }

// The size of a list, array or text as an int.
template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
constexpr bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

[[noreturn]] void ThrowBadIndex(int index, int count);

// An element by an int or enumeration index; throws std::out_of_range.
template <class List, class Index>
constexpr decltype(auto) At(List& list, Index index) {
    const int position = static_cast<int>(index);
    if (!HasIndex(list, position)) ThrowBadIndex(position, Count(list));
    return list[position];
}

// The position of a value in a list, or -1.
template <class List, class Value>
constexpr int IndexOf(const List& list, const Value& value) {
    int index = 0;
    for (const auto& element : list) {
        if (element == value) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
constexpr bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

}  // namespace zy
