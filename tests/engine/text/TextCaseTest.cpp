/*
 * Checks ToLower against a table of Latin, Greek, Cyrillic, caseless and malformed text.
 */
#include <gtest/gtest.h>

#include "engine/text/TextCase.h"

TEST(TextCase, LowersEveryLetterAndKeepsEverythingElse) {
    // The literals with \xFF are split because a hex escape would otherwise swallow the B after
    // it.
    const struct {
        const char* text;
        const char* lowered;
    } cases[] = {
        {"Latvia", "latvia"},
        {"Åland Islands", "åland islands"},
        {"CÔTE D'IVOIRE", "côte d'ivoire"},
        {"ΕΛΛΆΔΑ", "ελλάδα"},
        {"РОССИЯ", "россия"},
        {"日本 🎳 123", "日本 🎳 123"},
        {"", ""},
        {"A\xFF" "B", "a\xFF" "b"},  // bytes that are not UTF-8 stay
        {"\xC3", "\xC3"},            // a cut-off letter stays
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::TextCase::ToLower(c.text), c.lowered) << c.text;
}
