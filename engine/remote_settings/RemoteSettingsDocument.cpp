/*
 * Turns untrusted JSON text into a checked, read-only set of keyed values and answers typed
 * lookups on it. Parse is the gate: text passes the size and depth limits, then the JSON parser,
 * then a check of its top-level values against the expected rules, and a failure at any step
 * yields a message and no document. Rule checks and typed reads share the same conversion helpers,
 * so a value that passes its rule also reads as that kind later.
 */
#include "engine/remote_settings/RemoteSettingsDocument.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/resources/JsonReader.h"

namespace Engine {

namespace {

using Values = RemoteSettingsDocument::Values;

// A whole number of the given range, whether JSON wrote it as 40 or as 40.0.
template <class Integer>
std::optional<Integer> ReadWhole(const Values& value) {
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    // Unsigned must be tested first, because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as a signed 64-bit number would wrap to -1 and pass the range
    // check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<Integer>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < low || number > high) return std::nullopt;
        return static_cast<Integer>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The bounds as doubles: 2^63 itself is out of range for a 64-bit integer.
        if (number != std::floor(number) || number < static_cast<double>(low) ||
            number >= -static_cast<double>(low)) {
            return std::nullopt;
        }
        return static_cast<Integer>(number);
    }
    return std::nullopt;
}

// Whole numbers are taken too, so 3 reads as 3.0. A magnitude beyond float, such as 1e39, reads as
// absent, since converting it would be undefined; mere loss of precision is accepted.
std::optional<float> ReadFloatValue(const Values& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// Converts through the helpers the typed reads use, then widens to double because a rule's bounds
// are doubles. Bool and String have no numeric form and give nothing.
std::optional<double> ReadNumber(const Values& value, RemoteValueKind kind) {
    switch (kind) {
        case RemoteValueKind::Float:
            return ReadFloatValue(value);
        case RemoteValueKind::Int:
            return ReadWhole<int>(value);
        case RemoteValueKind::Long:
            if (auto whole = ReadWhole<std::int64_t>(value)) return static_cast<double>(*whole);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Why `value` breaks `rule`, or an empty text.
std::string BrokenRule(const Values& value, const RemoteValueRule& rule) {
    switch (rule.kind) {
        case RemoteValueKind::Bool:
            return value.is_boolean() ? std::string() : Describe(rule.kind);
        case RemoteValueKind::String:
            // Lists and objects count as strings here because ReadString returns them as JSON
            // text.
            return value.is_string() || value.is_object() || value.is_array() ? std::string()
                                                                              : Describe(rule.kind);
        default:
            break;
    }
    const std::optional<double> number = ReadNumber(value, rule.kind);
    // The wrong type, a fraction under a whole-number kind (40.5 for Int) and a number too large
    // for the kind all end here, before the range is looked at.
    if (!number) return Describe(rule.kind);
    // A range the rule does not bound is no check at all; NaN fails every comparison.
    if (!(*number >= rule.lowest && *number <= rule.highest)) {
        return fmt::format("{} from {} to {}, not {}", Describe(rule.kind), rule.lowest,
                           rule.highest, JsonReader::Describe(Json(value)));
    }
    return {};
}

// A key as a log line may quote it: escaped, and never the whole of a key of any length.
std::string Quoted(const std::string& key) {
    std::string shown = JsonReader::Describe(Json(key));
    // Two characters at least, so that the opening and closing quotes are distinct characters.
    if (shown.size() >= 2 && shown.front() == '"' && shown.back() == '"') {
        shown.front() = '\'';
        shown.back() = '\'';
    }
    return shown;
}

}  // namespace

std::optional<RemoteSettingsDocument> RemoteSettingsDocument::Parse(std::string_view text,
                                                                    const Expectations& expected,
                                                                    std::string& problem) {
    // Must precede the parse, which would otherwise build the whole tree, however large or deep,
    // before anything could refuse it.
    problem = JsonReader::FindLimitProblem(text, JsonLimits{MaxDepth, MaxBytes});
    if (!problem.empty()) return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value. A key written
    // twice keeps its last value.
    Values values = Values::parse(text, nullptr, false);
    if (values.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    if (!values.is_object()) {
        problem = "not a JSON object of keys and values";
        return std::nullopt;
    }
    for (const auto& [key, value] : values.items()) {
        // A null would make Contains true while typed reads found nothing. Only top-level values
        // are tested; nulls inside lists or objects pass.
        if (value.is_null()) {
            problem = Quoted(key) + " has no value";
            return std::nullopt;
        }
        auto it = expected.find(key);
        // A key without a rule is kept unchecked, so a document may carry keys the caller does not
        // expect.
        if (it == expected.end()) continue;
        if (std::string broken = BrokenRule(value, it->second); !broken.empty()) {
            problem = Quoted(key) + " should be " + broken;
            return std::nullopt;
        }
    }
    return RemoteSettingsDocument(std::move(values));
}

// The pointer refers into this document's own values, so it must not outlive the document.
const Values* RemoteSettingsDocument::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

std::optional<float> RemoteSettingsDocument::ReadFloat(std::string_view key) const {
    const Values* value = Find(key);
    return value ? ReadFloatValue(*value) : std::nullopt;
}

std::optional<bool> RemoteSettingsDocument::ReadBool(std::string_view key) const {
    const Values* value = Find(key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<int> RemoteSettingsDocument::ReadInt(std::string_view key) const {
    const Values* value = Find(key);
    return value ? ReadWhole<int>(*value) : std::nullopt;
}

std::optional<std::int64_t> RemoteSettingsDocument::ReadLong(std::string_view key) const {
    const Values* value = Find(key);
    return value ? ReadWhole<std::int64_t>(*value) : std::nullopt;
}

std::optional<std::string> RemoteSettingsDocument::ReadString(std::string_view key) const {
    const Values* value = Find(key);
    if (!value) return std::nullopt;
    // Strings are returned directly, since dump would add quotes and escapes.
    if (value->is_string()) return value->get<std::string>();
    if (value->is_object() || value->is_array()) return value->dump();
    return std::nullopt;
}

bool RemoteSettingsDocument::Contains(std::string_view key) const {
    return Find(key) != nullptr;
}

bool RemoteSettingsDocument::Fits(std::string_view key, const RemoteValueRule& rule) const {
    const Values* value = Find(key);
    // An absent key fits any rule, just as Parse accepts a document that lacks an expected key.
    return !value || BrokenRule(*value, rule).empty();
}

std::string RemoteSettingsDocument::ToText() const {
    return values_.dump();
}

bool operator==(const RemoteSettingsDocument& a, const RemoteSettingsDocument& b) {
    // With equal sizes, finding each key of `a` in `b` proves the key sets match, so no second
    // pass over `b` is needed. Numbers compare by value, so 40 equals 40.0.
    if (a.values_.size() != b.values_.size()) return false;
    for (const auto& [key, value] : a.values_.items()) {
        const Values* other = b.Find(key);
        if (!other || *other != value) return false;
    }
    return true;
}

}  // namespace Engine
