// A sectioned text of keys and values, which keeps its comments so that it can be written back:
//
//     [font]
//     height = 20      # a single value
//     sizes = (1 2 3)
//     chars = (
//         (65 A 0 0 12 20)
//     )
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zy::ui2d {

class Configure {
public:
    using Items = std::vector<std::string>;
    using Name = const std::string&;

    enum class ValueType { Single, Array, Array2 };

    // `comment1` stands on the line above, `comment2` at the end of the line.
    struct Value {
        std::string key;
        ValueType type = ValueType::Single;
        std::string comment1;
        std::string comment2;
        std::string val_single;
        Items val_array;
        std::vector<Items> val_array2;
    };

    struct Section {
        std::string section;
        std::string comment1;
        std::string comment2;
        std::deque<Value> values;
    };

    // Adds to what it holds. A malformed table row stops it with false.
    bool Load(std::string_view data);
    std::string Save() const;

    // What is missing, or of another type, gives none, -1 or false.
    Section* GetSection(Name section);
    Value* GetValue(Name section, Name key);
    std::optional<std::string> GetSingle(Name section, Name key);
    int CountArray(Name section, Name key);
    std::optional<std::string> GetArray(Name section, Name key, int i);
    int CountArray2(Name section, Name key);
    int CountArray2(Name section, Name key, int i);
    std::optional<std::string> GetArray2(Name section, Name key, int i, int j);
    bool SetSingle(Name section, Name key, std::string val);
    bool SetArray(Name section, Name key, Items val);
    bool SetArray2(Name section, Name key, std::vector<Items> val);

    // False when the name is taken, or the value's section is missing.
    bool AddSection(Name section, Name comment1, Name comment2);
    bool AddValueSingle(Name section, Name key, Name value, Name comment1, Name comment2);
    bool AddValueArray(Name section, Name key, Name line, Name comment1, Name comment2);
    bool AddValueArray2(Name section, Name key, const Items& lines, Name comment1, Name comment2);

private:
    Value* Typed(Name section, Name key, ValueType type);
    bool AddValue(Name section, Value value);

    std::deque<Section> m_configure;
};

}  // namespace zy::ui2d
