/*
 * Parses JSON text within given limits and describes parsed values briefly for messages. Parse
 * first has FindLimitProblem scan the raw text for size and nesting, so text over the limits never
 * reaches the parser. If asked, it then turns numbers too large for a double into strings, and
 * finally reports parser failures as JsonReadError. Both scans track whether they are inside a
 * string, because brackets and digits there are plain text.
 */
#include "engine/resources/JsonReader.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::size_t ShortText = 60;
constexpr std::size_t MaxMessage = 200;

// Deliberately loose: a malformed run such as 1-2 is taken as one token and copied unchanged for
// the parser to refuse.
bool IsNumberPart(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Quotes every number outside strings that no double can hold.
std::string QuoteOverflowingNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // Copies the escaped character together with its backslash, so that \" does not end
            // the string.
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsNumberPart(text[end])) ++end;
        const std::string token(text.substr(i, end - i));
        const double value = std::strtod(token.c_str(), nullptr);
        // strtod returns infinity on overflow, so [1e999, 2] becomes ["1e999", 2]. Left bare, such
        // a number would make the parser throw. Values too small for a double do not become
        // infinite and stay numbers.
        if (std::isinf(value)) {
            out += '"' + token + '"';
        } else {
            out += token;
        }
        // The loop's own increment then lands on the first character after the token.
        i = end - 1;
    }
    return out;
}

}  // namespace

// A scan of the brackets outside strings gives the nesting depth of any valid text; an invalid
// one is refused by the parser anyway.
std::string JsonReader::FindLimitProblem(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return fmt::format("the text is {} bytes long, more than the {} allowed", text.size(),
                           limits.maxBytes);
    }
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With maxDepth 2, the text [[[ is refused at its third bracket, byte 2.
            if (++depth > limits.maxDepth) {
                return fmt::format("nested deeper than {} levels (at byte {})", limits.maxDepth, i);
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            // The depth test above keeps a stray closing bracket from wrapping the unsigned
            // counter round to a huge depth.
            --depth;
        }
    }
    return {};
}

Json JsonReader::Parse(std::string_view text, const JsonLimits& limits) {
    if (std::string problem = FindLimitProblem(text, limits); !problem.empty()) {
        throw JsonReadError(problem);
    }
    try {
        // The quoting works on a copy, so byte positions in parser errors then refer to the
        // altered text.
        if (limits.overflowAsText) return Json::parse(QuoteOverflowingNumbers(text));
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The parser quotes the token it stopped at, which may be a text of any length.
        std::string_view message = error.what();
        if (message.size() > MaxMessage) message = message.substr(0, MaxMessage);
        throw JsonReadError(fmt::format("invalid JSON: {}", message));
    }
}

// Containers and long texts are summed up by size, which keeps the result short however large the
// value is.
std::string JsonReader::Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            return fmt::format("an object of {} members", value.size());
        case Json::value_t::array:
            return fmt::format("a list of {} values", value.size());
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (text.size() <= ShortText) {
                // The replace handler substitutes invalid UTF-8; the default one would throw while
                // a message is being built.
                return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
            }
            return fmt::format("a text of {} bytes", text.size());
        }
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
        default:
            // Numbers, booleans and null are short and flat.
            return value.dump();
    }
}

}  // namespace Engine
