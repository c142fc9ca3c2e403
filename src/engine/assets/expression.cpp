/*
 * Evaluates the expressions inside content texts. Substitute copies the plain parts and gives each
 * ${...} to an Evaluator, which computes while it parses, with no tree in between. Its methods
 * call each other from the loosest binding, Choice, down to Factor, and all of them eat from the
 * front of the same remaining text. Errors are thrown as std::invalid_argument, worded to follow
 * the name of an attribute.
 */
#include "engine/assets/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "base/random.h"
#include "base/text.h"
#include "engine/assets/values.h"

namespace zy {
namespace {

// Values are texts, read as numbers where an operator needs them.
using Value = std::string;
using Arguments = std::vector<Value>;

float Number(const Value& value) {
    const std::optional<float> number = ParseFloat(value);
    if (!number) throw std::invalid_argument(fmt::format("uses \"{}\" as a number", value));
    return *number;
}

// Rounding noise below a millionth becomes a plain zero, so sin(180) does not come out as a tiny
// negative number. This also removes a negative zero.
Value Text(float number) { return FloatText(std::abs(number) < 1e-6f ? 0.0f : number); }
Value Truth(bool holds) { return holds ? "1" : "0"; }

// Numbers are compared by value, so 1.0 equals 1; anything else must match as text.
bool Equal(const Value& a, const Value& b) { return a == b || (ParseFloat(a) && ParseFloat(a) == ParseFloat(b)); }

// The same arguments always give the same number, so scattered content stays where it is.
float Scatter(const Arguments& seeds) {
    uint64_t state = 0;
    // Each seed is mixed with the result of the ones before, so their order counts. Fractions
    // enter in steps of 1/1024: 0.5 goes in as 512.
    for (const Value& seed : seeds) state = RandomGenerator(state + RoundToInt(Number(seed) * 1024)).NextBits();
    return RandomGenerator(state).Value();
}

Value Pick(const Value& list, int index) {
    const std::vector<std::string> items = HasText(list, ";") ? Split(list, ';') : SplitWords(list);
    if (items.empty() || index < 0) throw std::invalid_argument(fmt::format("has no item {} in \"{}\"", index, list));
    // The index wraps round: item 4 of "red green blue" is 4 % 3 = 1, green. Negative ones were
    // refused above.
    return Value(Trim(items[index % items.size()]));
}

Value Mix(const Value& from, const Value& to, float t) {
    Color a, b;
    ReadValue(from, a);
    ReadValue(to, b);
    return "#" + Lerp(a, b, t).HexText();
}

Value CallFunction(std::string_view name, const Arguments& arguments) {
    // The number of arguments is part of the match, so a known function with the wrong count ends
    // at the throw below.
    const auto is = [&](std::string_view function, size_t count) {
        return name == function && arguments.size() == count;
    };
    const auto number = [&](size_t index) { return Number(arguments[index]); };
    if (is("sin", 1)) return Text(std::sin(number(0) * DEG_TO_RAD));
    if (is("cos", 1)) return Text(std::cos(number(0) * DEG_TO_RAD));
    if (is("atan2", 2)) return Text(std::atan2(number(0), number(1)) * RAD_TO_DEG);
    if (is("sqrt", 1)) return Text(std::sqrt(number(0)));
    if (is("pow", 2)) return Text(std::pow(number(0), number(1)));
    if (is("abs", 1)) return Text(std::abs(number(0)));
    if (is("floor", 1)) return Text(std::floor(number(0)));
    if (is("round", 1)) return Text(std::round(number(0)));
    if (is("min", 2)) return Text(std::min(number(0), number(1)));
    if (is("max", 2)) return Text(std::max(number(0), number(1)));
    if (is("lerp", 3)) return Text(Lerp(number(0), number(1), number(2)));
    // Pads with zeros to a width held within 1 to 9: pad(7, 3) gives 007.
    if (is("pad", 2)) return fmt::format("{:0{}}", RoundToInt(number(0)), Clamp(RoundToInt(number(1)), 1, 9));
    if (is("pick", 2)) return Pick(arguments[0], FloorToInt(number(1)));
    if (is("mix", 3)) return Mix(arguments[0], arguments[1], number(2));
    if (name == "rand") return Text(Scatter(arguments));
    throw std::invalid_argument(fmt::format("has no function {} of {} arguments", name, arguments.size()));
}

// Serves for one expression. It only views the text and refers to the lookup, so both must outlive
// it.
class Evaluator {
public:
    Evaluator(std::string_view text, const ParameterLookup& lookup) : mRest(text), mLookup(lookup) {}

    Value Whole() {
        Value value = Choice();
        // Anything left over is an error, so a text like "1 2" fails instead of yielding 1.
        if (!Trim(mRest).empty()) Unexpected();
        return value;
    }

private:
    Value Choice() {
        Value condition = Logic();
        if (!Accept("?")) return condition;
        // Both branches are evaluated, because parsing and computing are one step. An unknown name
        // fails even in the branch that is not taken.
        Value ifTrue = Choice();
        Expect(":");
        Value ifFalse = Choice();
        return IsTruthy(condition) ? ifTrue : ifFalse;
    }

    Value Logic() {
        // The loop evaluates its right operand first on purpose: with the known value first, ||
        // could skip the call and leave that operand unread in the text. Conjunction does the same
        // for &&.
        Value value = Conjunction();
        while (Accept("or ")) value = Truth(IsTruthy(Conjunction()) || IsTruthy(value));
        return value;
    }

    Value Conjunction() {
        Value value = Comparison();
        while (Accept("and ")) value = Truth(IsTruthy(Comparison()) && IsTruthy(value));
        return value;
    }

    Value Comparison() {
        Value left = Sum();
        if (Accept("==")) return Truth(Equal(left, Sum()));
        if (Accept("!=")) return Truth(!Equal(left, Sum()));
        // The two-character operators are tried before < and >, which would otherwise match their
        // first character and leave the "=" behind. Only one comparison is taken, so 1 < 2 < 3
        // fails in Whole.
        if (Accept("<=")) return Truth(Number(left) <= Number(Sum()));
        if (Accept(">=")) return Truth(Number(left) >= Number(Sum()));
        if (Accept("<")) return Truth(Number(left) < Number(Sum()));
        if (Accept(">")) return Truth(Number(left) > Number(Sum()));
        return left;
    }

    Value Sum() {
        // Looping instead of recursing groups from the left: 7 - 2 - 1 is 4. Without an operator
        // the value passes through as text, so a name or 007 stays as written.
        for (Value value = Product();;) {
            if (Accept("+")) {
                value = Text(Number(value) + Number(Product()));
            } else if (Accept("-")) {
                value = Text(Number(value) - Number(Product()));
            } else {
                return value;
            }
        }
    }

    Value Product() {
        for (Value value = Factor();;) {
            if (Accept("*")) {
                value = Text(Number(value) * Number(Factor()));
            } else if (Accept("/")) {
                value = Text(Number(value) / Number(Factor()));
            } else if (Accept("%")) {
                value = Text(std::fmod(Number(value), Number(Factor())));
            } else {
                return value;
            }
        }
    }

    Value Factor() {
        // Recurses into Factor, so a sign binds tighter than any operator between two values.
        if (Accept("-")) return Text(-Number(Factor()));
        if (Accept("!")) return Truth(!IsTruthy(Factor()));
        if (Accept("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            Value text(TakeWhile([](char c) { return c != '\''; }));
            Expect("'");
            return text;
        }
        // The failed Accepts above have already skipped the spaces, so the word starts right here.
        const std::string_view word =
            TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) Unexpected();
        // Kept as written; whether it is a number is checked only when an operator or function
        // needs one.
        if (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.') return Value(word);
        if (Accept("(")) return CallFunction(word, ArgumentList());
        if (const std::string* parameter = mLookup(word)) return *parameter;
        throw std::invalid_argument(fmt::format("uses the unknown parameter \"{}\"", word));
    }

    Arguments ArgumentList() {
        // One argument is always read, so a call with empty brackets fails.
        Arguments arguments{Choice()};
        while (Accept(",")) arguments.push_back(Choice());
        Expect(")");
        return arguments;
    }

    template <class Test>
    std::string_view TakeWhile(Test test) {
        const std::string_view taken =
            mRest.substr(0, std::find_if_not(mRest.begin(), mRest.end(), test) - mRest.begin());
        mRest.remove_prefix(taken.size());
        return taken;
    }

    bool Accept(std::string_view token) {
        // Spaces are dropped even when the token does not follow. Tabs and line breaks are not
        // skipped.
        TakeWhile([](char c) { return c == ' '; });
        if (!mRest.starts_with(token)) return false;
        mRest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Unexpected();
    }

    [[noreturn]] void Unexpected() const {
        throw std::invalid_argument(fmt::format("has an expression that breaks off at \"{}\"", mRest));
    }

    std::string_view mRest;
    const ParameterLookup& mLookup;
};

}  // namespace

std::string Substitute(std::string_view text, const ParameterLookup& lookup) {
    std::string result;
    for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        // The first closing brace ends the expression, even one inside quotes.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::invalid_argument("has a ${ that is not closed");
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 2, close - open - 2), lookup).Whole();
        // The search goes on behind the brace and inserted values are not scanned again, so a "${"
        // that comes from a parameter stays as text. In "a${1+2}b" the parts are a, 3 and b.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Compares text, not numbers, so "0.0" counts as true.
bool IsTruthy(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

}  // namespace zy
