/*
 * Builds JSON text by appending to one string, while a stack of open containers decides commas,
 * line breaks and indentation. Callers use Name or Element before each value or nested container
 * inside another; that call writes the separator and the new line, so value calls append only
 * their own text. Closing or adding to the wrong kind of container throws std::logic_error, but
 * value calls check nothing, so keeping the order is up to the caller. Names and string values
 * both pass through Quote.
 */
#include "library/save/SaveFileWriter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace TorvaneCommon::SaveSystem {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are not).
std::size_t SequenceLength(std::string_view text, std::size_t at, char32_t& codePoint) {
    // `at` must be below text.size(). On a 0 result, `codePoint` may hold a partial value and must
    // not be used.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop so that a sequence cut off by the end of the text is never read past
    // it.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return 0;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // The minimum rejects overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two bytes
    // must reach.
    if (codePoint < minimum || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    return length;
}

void AppendEscaped(std::string& out, char32_t codePoint) {
    switch (codePoint) {
        case U'"':
            out += "\\\"";
            return;
        case U'\\':
            out += "\\\\";
            return;
        case U'\b':
            out += "\\b";
            return;
        case U'\f':
            out += "\\f";
            return;
        case U'\n':
            out += "\\n";
            return;
        case U'\r':
            out += "\\r";
            return;
        case U'\t':
            out += "\\t";
            return;
        default:
            out += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(codePoint));
            return;
    }
}

bool NeedsEscape(char32_t codePoint) {
    return codePoint < 0x20 || codePoint == U'"' || codePoint == U'\\' || codePoint == 0x85 ||
           codePoint == 0x2028 || codePoint == 0x2029;
}

}  // namespace

std::string SaveFileWriter::Quote(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (std::size_t at = 0; at < value.size();) {
        char32_t codePoint = 0;
        const std::size_t length = SequenceLength(value, at, codePoint);
        if (length == 0) {
            out += ReplacementCharacter;
            // Skips one byte only, so valid text after a broken sequence survives: E2 followed by
            // 'A' gives U+FFFD and then 'A'.
            ++at;
            continue;
        }
        if (NeedsEscape(codePoint)) {
            AppendEscaped(out, codePoint);
        } else {
            out.append(value.substr(at, length));
        }
        at += length;
    }
    out += '"';
    return out;
}

void SaveFileWriter::NewLine() {
    text_ += '\n';
    text_.append(open_.size() * 2, ' ');
}

void SaveFileWriter::Open(char brace, bool array) {
    text_ += brace;
    open_.push_back({array, 0});
}

void SaveFileWriter::Close(char brace, bool array) {
    if (open_.empty() || open_.back().array != array)
        throw std::logic_error(array ? "no array is open" : "no object is open");
    const int count = open_.back().count;
    open_.pop_back();
    // Runs after the pop, so the brace lines up with the parent's indentation; with no items it
    // stays on the opening line, as in "{}".
    if (count > 0) NewLine();
    text_ += brace;
}

void SaveFileWriter::NextItem(bool array) {
    if (open_.empty() || open_.back().array != array)
        throw std::logic_error(array ? "an element needs an open array"
                                     : "a member needs an open object");
    // The count is tested before it grows, so the first item gets no comma and the second does.
    if (open_.back().count++ > 0) text_ += ',';
    NewLine();
}

void SaveFileWriter::BeginObject() {
    Open('{', false);
}

void SaveFileWriter::EndObject() {
    Close('}', false);
}

void SaveFileWriter::Name(std::string_view name) {
    NextItem(false);
    text_ += Quote(name);
    text_ += ": ";
}

void SaveFileWriter::BeginArray() {
    Open('[', true);
}

void SaveFileWriter::EndArray() {
    Close(']', true);
}

void SaveFileWriter::Element() {
    NextItem(true);
}

void SaveFileWriter::String(std::string_view value) {
    text_ += Quote(value);
}

void SaveFileWriter::Integer(std::int64_t value) {
    text_ += fmt::format("{}", value);
}

void SaveFileWriter::Boolean(bool value) {
    text_ += value ? "true" : "false";
}

void SaveFileWriter::Null() {
    text_ += "null";
}

}  // namespace TorvaneCommon::SaveSystem
