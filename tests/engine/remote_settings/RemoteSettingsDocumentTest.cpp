/*
 * Feeds JSON texts to the settings parser and checks what comes out: typed values, or a refusal
 * with its exact wording. A text goes through Parse together with a table of rules by key. A good
 * one yields a document that is then read by key, compared or written back as text, and a bad one
 * yields no document and fills in the problem string. The tests share no state, and most of them
 * run a table of cases through one loop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/remote_settings/RemoteSettingsDocument.h"

using Engine::RemoteSettingsDocument;
using Engine::RemoteValueKind;
using Engine::RemoteValueRule;

namespace {

// Parses with an empty rule table, so no value is checked against a kind or range. A refusal is
// recorded as a failure with its reason, and the caller then gets an empty document instead of
// reading an empty optional.
RemoteSettingsDocument Read(const std::string& text) {
    std::string problem;
    auto document = RemoteSettingsDocument::Parse(text, {}, problem);
    EXPECT_TRUE(document.has_value()) << problem;
    return document.value_or(RemoteSettingsDocument{});
}

}  // namespace

TEST(RemoteSettingsDocument, EachReadTakesOnlyValuesOfItsType) {
    const RemoteSettingsDocument document = Read(R"({
        "fraction": 1.5, "whole": 40, "wholeAsFloat": 40.0, "big": 8589934592, "negative": -3,
        "flag": true, "text": "soon", "number as text": "45", "list": [1, 2], "record": {"a": 1}})");
    struct Case {
        const char* key;
        std::optional<float> asFloat;
        std::optional<int> asInt;
        std::optional<std::int64_t> asLong;
        std::optional<bool> asBool;
        std::optional<std::string> asString;
    };
    // An empty optional means the read must yield nothing, not 0 or false. The value decides, not
    // its spelling: 40.0 reads as an int too. 8589934592 is 2 to the power 33, too large for 32
    // bits but exact as a float. The text "45" is not converted to a number, while a list or
    // record comes back from ReadString as compact JSON.
    const Case cases[] = {
        {"fraction", 1.5f, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"whole", 40.0f, 40, 40, std::nullopt, std::nullopt},
        {"wholeAsFloat", 40.0f, 40, 40, std::nullopt, std::nullopt},
        {"big", 8589934592.0f, std::nullopt, 8589934592, std::nullopt, std::nullopt},
        {"negative", -3.0f, -3, -3, std::nullopt, std::nullopt},
        {"flag", std::nullopt, std::nullopt, std::nullopt, true, std::nullopt},
        {"text", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "soon"},
        {"number as text", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "45"},
        {"list", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "[1,2]"},
        {"record", std::nullopt, std::nullopt, std::nullopt, std::nullopt, R"({"a":1})"},
        {"absent", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(document.ReadFloat(c.key), c.asFloat);
        EXPECT_EQ(document.ReadInt(c.key), c.asInt);
        EXPECT_EQ(document.ReadLong(c.key), c.asLong);
        EXPECT_EQ(document.ReadBool(c.key), c.asBool);
        EXPECT_EQ(document.ReadString(c.key), c.asString);
    }
}

TEST(RemoteSettingsDocument, ABadDocumentIsRefusedWithTheReason) {
    const RemoteSettingsDocument::Expectations expected{
        {"interstitialInterval", RemoteValueRule::Within(RemoteValueKind::Float, 0.0, 86400.0)},
        {"cap", RemoteValueRule::Within(RemoteValueKind::Int, 0.0, 10.0)},
        {"timeout", RemoteValueRule::Within(RemoteValueKind::Long, 0.0, 86400.0)},
        {"disableRewarded", RemoteValueRule::Any(RemoteValueKind::Bool)}};
    // After the 6 bytes of {"a": and a space, the 64th bracket is at byte 69 counted from 0. The
    // outer object is level 1, so that bracket opens level 65, the first one too deep.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The message must give a key this long by its size and not repeat it.
    const std::string longKey(5000, 'k');
    struct Case {
        std::string text;
        std::string problem;
    };
    // The kind is checked before the range, so 2.5 for cap is refused without a range in the
    // message. 1e400 does not fit a double and fails as JSON, while 3.4e38 parses and fails on its
    // range. The newline in the last key must come out escaped, which keeps the message on one
    // line.
    const Case cases[] = {
        {"{\"interstitialInterval\": 4", "not JSON"},
        {"<html>Bad gateway</html>", "not JSON"},
        {"[30, 40]", "not a JSON object of keys and values"},
        {R"({"interstitialInterval": NaN})", "not JSON"},
        {R"({"interstitialInterval": null})", "'interstitialInterval' has no value"},
        {R"({"interstitialInterval": "soon"})", "'interstitialInterval' should be a number"},
        {R"({"disableRewarded": "yes"})", "'disableRewarded' should be true or false"},
        {R"({"interstitialInterval": -5})",
         "'interstitialInterval' should be a number from 0 to 86400, not -5"},
        {R"({"interstitialInterval": 86400.5})",
         "'interstitialInterval' should be a number from 0 to 86400, not 86400.5"},
        {R"({"interstitialInterval": 3.4e38})",
         "'interstitialInterval' should be a number from 0 to 86400, not 3.4e+38"},
        {R"({"interstitialInterval": -1e30})",
         "'interstitialInterval' should be a number from 0 to 86400, not -1e+30"},
        {R"({"interstitialInterval": 1e400})", "not JSON"},
        {R"({"cap": 11})", "'cap' should be a 32-bit whole number from 0 to 10, not 11"},
        {R"({"cap": 2.5})", "'cap' should be a 32-bit whole number"},
        {R"({"timeout": -1})", "'timeout' should be a 64-bit whole number from 0 to 86400, not -1"},
        {R"({"a": )" + deep + "}", "nested deeper than 64 levels (at byte 69)"},
        {"{\"" + longKey + "\": null}", "a text of 5000 bytes has no value"},
        {"{\"bad\\nkey\": null}", "'bad\\nkey' has no value"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because the nested text is over 200000 bytes long.
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string problem;
        EXPECT_FALSE(RemoteSettingsDocument::Parse(c.text, expected, problem).has_value());
        EXPECT_EQ(problem, c.problem);
    }
    std::string problem;
    // The rules for cap, timeout and disableRewarded also show that an expected key may be absent.
    EXPECT_TRUE(RemoteSettingsDocument::Parse(R"({"other": "soon", "interstitialInterval": 30})",
                                              expected, problem))
        << "keys the game does not read may hold anything";
    EXPECT_TRUE(RemoteSettingsDocument::Parse(
        R"({"interstitialInterval": 0, "cap": 10, "timeout": 86400})", expected, problem))
        << "both ends of a range are in it: " << problem;
    // The padding alone is MaxBytes long, and the 11 bytes around it take the text over the limit.
    // It is valid JSON under a key without a rule, so size is the one reason to refuse it.
    const std::string huge =
        R"({"pad": ")" + std::string(RemoteSettingsDocument::MaxBytes, 'x') + "\"}";
    EXPECT_FALSE(RemoteSettingsDocument::Parse(huge, expected, problem));
    EXPECT_NE(problem.find("more than the 16777216 allowed"), std::string::npos) << problem;
}

TEST(RemoteSettingsDocument, DocumentsAreEqualByTheirValuesWhateverTheOrder) {
    EXPECT_EQ(Read(R"({"a": 1, "b": true})"), Read(R"({"b": true, "a": 1})"));
    EXPECT_FALSE(Read(R"({"a": 1})") == Read(R"({"a": 2})"));
    // The smaller document stands on the left, so a comparison that walked just the left one's
    // keys would wrongly find them equal.
    EXPECT_FALSE(Read(R"({"a": 1})") == Read(R"({"a": 1, "b": 2})"));
    // Text written by ToText must parse back to an equal document, nested values included.
    EXPECT_EQ(Read(Read(R"({"a": [1, {"b": "c"}]})").ToText()), Read(R"({"a": [1, {"b": "c"}]})"));
    EXPECT_EQ(Read(R"({ "a" : [ 1 , { "b" : "c" } ] })").ToText(), R"({"a":[1,{"b":"c"}]})")
        << "written compact";
}
