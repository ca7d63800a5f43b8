/*
 * Checks the guards around JSON parsing: limits on depth and length, short error messages and
 * descriptions, and the handling of numbers too large for a double. Most checks hand a literal
 * text to one static function and compare what comes back, so no files are involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/JsonReader.h"

using Engine::Json;
using Engine::JsonLimits;
using Engine::JsonReader;

TEST(JsonReader, RefusesTextsBeyondTheirLimitsBeforeParsing) {
    // Three levels of nesting and 64 bytes. Positions count from 0, so in "[[[[1]]]]" the fourth
    // bracket, the first one too deep, is at byte 3.
    const JsonLimits limits{3, 64};
    const struct {
        const char* what;
        std::string text;
        const char* problem;  // empty: within the limits
    } cases[] = {
        {"as deep as allowed", "[[[1]]]", ""},
        {"one level deeper", "[[[[1]]]]", "nested deeper than 3 levels (at byte 3)"},
        {"objects count too", R"({"a":{"b":{"c":{}}}})", "nested deeper than 3 levels"},
        {"brackets inside texts do not count", R"(["[[[[", "{{{{"])", ""},
        {"an escaped quote keeps the text open", R"(["\"[[[[[", 1])", ""},
        {"an escaped backslash closes it", R"(["\\", [[[1]]]])", "nested deeper"},
        {"too long", std::string(65, ' '), "the text is 65 bytes long, more than the 64 allowed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonReader::FindLimitProblem(c.text, limits).find(c.problem), 0u)
            << c.what << ": " << JsonReader::FindLimitProblem(c.text, limits);
    }
    // The brackets balance, so the text is well formed and only a limit can refuse it.
    EXPECT_THROW(JsonReader::Parse(std::string(100000, '[') + std::string(100000, ']')),
                 Engine::JsonReadError);
    EXPECT_EQ(JsonReader::Parse(R"({"a":[1,2]})")["a"][1], 2);
}

TEST(JsonReader, ParseErrorsAndDescriptionsStayShort) {
    try {
        // A million characters in a text that is never closed: an error message that quoted its
        // input would be far longer than 300 bytes.
        JsonReader::Parse("[\"" + std::string(1 << 20, 'x'));
        ADD_FAILURE() << "parsed";
    } catch (const Engine::JsonReadError& error) {
        EXPECT_LT(std::string(error.what()).size(), 300u);
    }
    EXPECT_EQ(JsonReader::Describe(Json("Latvia")), "\"Latvia\"");
    EXPECT_EQ(JsonReader::Describe(Json(std::string(61, 'x'))), "a text of 61 bytes");
    EXPECT_EQ(JsonReader::Describe(Json::parse("[1,[2]]")), "a list of 2 values");
    EXPECT_EQ(JsonReader::Describe(Json::parse(R"({"a":1})")), "an object of 1 members");
    EXPECT_EQ(JsonReader::Describe(Json(-3)), "-3");
    EXPECT_EQ(JsonReader::Describe(Json(nullptr)), "null");
}

TEST(JsonReader, NumbersNoTypeHoldsCanBeReadAsTheirDigits) {
    JsonLimits limits;
    // The largest double is about 1.8e308, so 1e400 cannot be held and is an error by default.
    EXPECT_THROW(JsonReader::Parse(R"({"a":1e400,"b":2})", limits), Engine::JsonReadError);
    limits.overflowAsText = true;
    const Json read = JsonReader::Parse(R"({"a":1e400,"b":-2e999,"c":"1e400","d":2.5})", limits);
    // Only the overflowing numbers turn into texts, with sign and exponent as written; 2.5 stays a
    // number.
    EXPECT_EQ(read["a"], "1e400");
    EXPECT_EQ(read["b"], "-2e999");
    EXPECT_EQ(read["c"], "1e400");
    EXPECT_EQ(read["d"], 2.5);
}
