/*
 * Reads and writes a text of bracketed sections whose keys hold a single value, a list or a table
 * of rows, and keeps comments with the entries they belong to. Load cuts the text into lines with
 * their comments and passes them to the Add methods, which refuse duplicates; Save writes the
 * stored sections back in order, in a form that Load understands. Getters and setters go through
 * Typed, so a key of another type counts as absent. Setters change existing values only, so
 * sections and keys must be added first.
 */
#include "game/ui2d/text/configure.h"

#include "base/numbers.h"
#include "base/text.h"

namespace zy::ui2d {
namespace {

// One line with its comments split off: above comes from a comment line before it, beside from the
// same line. The content is never empty, which lets Load call front() on it.
struct Line {
    std::string content;
    std::string above;
    std::string beside;
};

// The lines that say something, each with its comments.
std::vector<Line> ReadLines(std::string_view data) {
    std::vector<Line> lines;
    std::string pending;
    // Carriage returns become line breaks, so a Windows line ending yields an extra empty line,
    // which is dropped below.
    for (const std::string& line : Split(Replace(data, "\r", "\n"), '\n')) {
        // The first # starts the comment wherever it stands, so a value cannot contain one.
        const size_t hash = line.find('#');
        const std::string content(Trim(line.substr(0, hash)));
        const std::string comment = hash == line.npos ? "" : line.substr(hash + 1);
        if (!content.empty()) {
            lines.push_back({content, std::string(Trim(pending)), std::string(Trim(comment))});
            pending.clear();
        } else if (!comment.empty()) {
            // A later comment line replaces an earlier one, so only the last before an entry is
            // kept. Blank lines between do not detach it.
            pending = comment;
        }
    }
    return lines;
}

// What stands between the two brackets, if anything does.
std::optional<std::string> Between(char open, const std::string& text, char close) {
    // At least one character must stand between the brackets: "( )" yields a space, while "()" and
    // "[]" yield nothing.
    if (text.size() < 3 || text.front() != open || text.back() != close) return std::nullopt;
    return text.substr(1, text.size() - 2);
}

std::string CommentAbove(const std::string& comment) { return comment.empty() ? "" : "#" + comment + "\n"; }

std::string LineEnd(const std::string& comment) { return CharacterCount(comment) > 1 ? "\t#" + comment + "\n" : "\n"; }

// "()" would not read back as a list, so an empty one holds a space.
std::string ListText(const Configure::Items& items) { return "(" + (items.empty() ? " " : Join(items, " ")) + ")"; }

// A table opens with a lone bracket and puts each row on its own line, as Load expects. Rows {1,
// 2} and {3} become "key = (", "(1 2)", "(3)" and ")". The second comment follows the opening
// bracket, where Load looks for it.
std::string ValueText(const Configure::Value& value) {
    std::string text = CommentAbove(value.comment1) + value.key + " = ";
    if (value.type == Configure::ValueType::Single) return text + value.val_single + LineEnd(value.comment2);
    if (value.type == Configure::ValueType::Array) return text + ListText(value.val_array) + LineEnd(value.comment2);
    text += "(" + LineEnd(value.comment2);
    for (const Configure::Items& row : value.val_array2) text += "\t" + ListText(row) + "\n";
    return text + ")\n";
}

}  // namespace

// Adds to what is already stored without clearing it. A repeated section continues the existing
// one, and for a repeated key the first value stays. On false, entries read before the bad row
// remain.
bool Configure::Load(std::string_view data) {
    const std::vector<Line> lines = ReadLines(data);
    std::string section;
    for (int i = 0; i < Count(lines); i++) {
        const Line& line = lines[i];
        if (const auto header = Between('[', line.content, ']')) {
            section = *header;
            AddSection(section, line.above, line.beside);
            continue;
        }
        // Only the first equals sign splits the line: "a = b = c" gives the key "a" and the value
        // "b = c".
        const size_t equals = line.content.find('=');
        if (equals == std::string::npos) continue;
        const std::string key(Trim(line.content.substr(0, equals)));
        const std::string value(Trim(line.content.substr(equals + 1)));
        if (value == "(") {
            Items rows;
            // Advances the outer loop's index, so the rows are not read again as entries. It stops
            // on the closing bracket, which the outer loop then steps over, or at the end of the
            // text.
            while (++i < Count(lines) && lines[i].content.front() != ')') {
                const auto row = Between('(', lines[i].content, ')');
                // A row without its own brackets ends the load before this table is added.
                if (!row) return false;
                rows.push_back(*row);
            }
            AddValueArray2(section, key, rows, line.above, line.beside);
        } else if (const auto items = Between('(', value, ')')) {
            AddValueArray(section, key, *items, line.above, line.beside);
        } else {
            AddValueSingle(section, key, value, line.above, line.beside);
        }
    }
    return true;
}

std::string Configure::Save() const {
    std::string text;
    for (const Section& section : m_configure) {
        text += CommentAbove(section.comment1) + "[" + section.section + "]" + LineEnd(section.comment2);
        for (const Value& value : section.values) text += ValueText(value);
        text += "\n\n";
    }
    return text;
}

// The result points at the stored section, so changes made through it take effect directly.
Configure::Section* Configure::GetSection(Name section) {
    for (Section& candidate : m_configure) {
        if (candidate.section == section) return &candidate;
    }
    return nullptr;
}

Configure::Value* Configure::GetValue(Name section, Name key) {
    Section* const found = GetSection(section);
    if (!found) return nullptr;
    for (Value& value : found->values) {
        if (value.key == key) return &value;
    }
    return nullptr;
}

Configure::Value* Configure::Typed(Name section, Name key, ValueType type) {
    Value* const value = GetValue(section, key);
    return value && value->type == type ? value : nullptr;
}

std::optional<std::string> Configure::GetSingle(Name section, Name key) {
    const Value* value = Typed(section, key, ValueType::Single);
    return value ? std::optional(value->val_single) : std::nullopt;
}

// Returns -1 for a missing key or another type, which sets these apart from an empty list with 0.
int Configure::CountArray(Name section, Name key) {
    const Value* value = Typed(section, key, ValueType::Array);
    return value ? Count(value->val_array) : -1;
}

std::optional<std::string> Configure::GetArray(Name section, Name key, int i) {
    // The count is -1 when there is no such list, so this test also ensures that GetValue below
    // finds one.
    if (i < 0 || i >= CountArray(section, key)) return std::nullopt;
    return GetValue(section, key)->val_array[i];
}

int Configure::CountArray2(Name section, Name key) {
    const Value* value = Typed(section, key, ValueType::Array2);
    return value ? Count(value->val_array2) : -1;
}

int Configure::CountArray2(Name section, Name key, int i) {
    if (i < 0 || i >= CountArray2(section, key)) return -1;
    return Count(GetValue(section, key)->val_array2[i]);
}

std::optional<std::string> Configure::GetArray2(Name section, Name key, int i, int j) {
    // CountArray2 checks the key, its type and the row, and gives -1 if any fails, so passing this
    // test makes both indices valid.
    if (j < 0 || j >= CountArray2(section, key, i)) return std::nullopt;
    return GetValue(section, key)->val_array2[i][j];
}

// Replaces the value but not its comments. Returns false, changing nothing, if the key is missing
// or holds another type.
bool Configure::SetSingle(Name section, Name key, std::string val) {
    Value* const value = Typed(section, key, ValueType::Single);
    if (value) value->val_single = std::move(val);
    return value;
}

bool Configure::SetArray(Name section, Name key, Items val) {
    Value* const value = Typed(section, key, ValueType::Array);
    if (value) value->val_array = std::move(val);
    return value;
}

bool Configure::SetArray2(Name section, Name key, std::vector<Items> val) {
    Value* const value = Typed(section, key, ValueType::Array2);
    if (value) value->val_array2 = std::move(val);
    return value;
}

bool Configure::AddSection(Name section, Name comment1, Name comment2) {
    if (GetSection(section)) return false;
    m_configure.push_back({section, comment1, comment2});
    return true;
}

// Keeps keys unique within a section, as GetValue returns the first match. A missing section is
// not created.
bool Configure::AddValue(Name section, Value value) {
    Section* const found = GetSection(section);
    if (!found || GetValue(section, value.key)) return false;
    found->values.push_back(std::move(value));
    return true;
}

bool Configure::AddValueSingle(Name section, Name key, Name value, Name comment1, Name comment2) {
    return AddValue(section, {key, ValueType::Single, comment1, comment2, value});
}

bool Configure::AddValueArray(Name section, Name key, Name line, Name comment1, Name comment2) {
    return AddValue(section, {key, ValueType::Array, comment1, comment2, "", SplitWords(line)});
}

// Takes each row as text without its brackets, as Load has already removed them, and splits it
// into words.
bool Configure::AddValueArray2(Name section, Name key, const Items& lines, Name comment1, Name comment2) {
    Value table{key, ValueType::Array2, comment1, comment2};
    for (const std::string& line : lines) table.val_array2.push_back(SplitWords(line));
    return AddValue(section, std::move(table));
}

}  // namespace zy::ui2d
