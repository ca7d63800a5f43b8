/*
 * Lowers UTF-8 text one code point at a time: ToLower decodes a point, maps it through Lower and
 * encodes it again. Bytes that Decode rejects bypass the mapping and are copied.
 */
#include "engine/text/TextCase.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>

namespace Engine {

namespace {

// The case tables of the C library's UTF-8 locale, whatever locale the process runs in.
locale_t Utf8Locale() {
    // Created once, on first use, and kept for the life of the process. If the locale is
    // unavailable this is zero, and Lower then changes ASCII letters only.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

// Decodes one code point at `at`; returns its length, or 0 for bytes that are not UTF-8.
std::size_t Decode(std::string_view text, std::size_t at, std::uint32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                       : (lead & 0xF8) == 0xF0 ? 4 : 0;
    // Also rejects a sequence cut off by the end of the text, so the loop below never reads past
    // it.
    if (length == 0 || at + length > text.size()) return 0;
    // Keeps the lead byte's payload bits. For "Å" (C3 85) the mask is 1F, leaving 3; the next byte
    // adds 5, giving (3 << 6) | 5 = C5.
    point = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    return length;
}

// Reverses Decode, choosing the shortest form: E5 ("å") becomes C3 A5.
void Encode(std::uint32_t point, std::string& out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::uint32_t Lower(std::uint32_t point) {
    if (point < 0x80) return point >= 'A' && point <= 'Z' ? point + ('a' - 'A') : point;
    const locale_t locale = Utf8Locale();
    if (locale == static_cast<locale_t>(0)) return point;
    const auto lowered = static_cast<std::uint32_t>(towlower_l(static_cast<wint_t>(point), locale));
    // A lower-case form outside UTF-8's range would not encode; keep the letter then.
    return lowered <= 0x10FFFF ? lowered : point;
}

}  // namespace

std::string TextCase::ToLower(std::string_view text) {
    std::string out;
    // Only a starting size, since a lowered letter may take a different number of bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t point = 0;
        const std::size_t length = Decode(text, at, point);
        if (length == 0) {
            // Advances by one byte only, so a valid character right after a broken sequence is
            // still decoded.
            out += text[at++];
            continue;
        }
        Encode(Lower(point), out);
        at += length;
    }
    return out;
}

}  // namespace Engine
