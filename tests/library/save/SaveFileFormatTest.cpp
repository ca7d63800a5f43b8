/*
 * Pins down the exact text of saved records and the way bad text is refused. The first suites
 * serialize records and compare the result with literals, so a changed member order, indent, type
 * name or escape fails a case. The later tests feed text to Deserialize and check the values that
 * come back, or that a SaveFormatError names the right cause. Round trips join both directions by
 * reading written text and, for maps, writing it again. Each test builds its own records, so the
 * tests do not depend on one another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/SaveFormatError.h"
#include "tests/library/support/SaveTestRecords.h"

using namespace TorvaneCommon;
using LibraryTests::CountingRecord;
using LibraryTests::ListRecord;
using LibraryTests::ProgressEntry;
using LibraryTests::ProgressRecord;
using SaveSystem::SaveFormatError;
using UserProfile::UserData;
using UserProfile::UserInventory;

namespace {

// Type name expected for a map from string to 32-bit integer. In .NET notation the `2 counts the
// type arguments, and each argument sits in its own brackets with its module. Both inventory cases
// that have a map share it, so they cannot drift apart.
constexpr const char* InventoryMapType =
    "TorvaneCommon.Common.Types.SerializableDictionary`2[[System.String, BaseTypes],[System.Int32, "
    "BaseTypes]], TorvaneCommon";

// The expected "Player", "default_skin" and level 0 are the values after InitDefaultData, not
// those of a merely constructed record.
std::string FreshUserData() {
    UserData data;
    data.InitDefaultData();
    return data.SerializeData();
}

// After InitDefaultData the map exists but is empty, so it is written as an object holding only
// its "$type". An inventory that skipped this call writes null instead, as the InventoryWithoutMap
// case shows.
std::string FreshInventory() {
    UserInventory inventory;
    inventory.InitDefaultData();
    return inventory.SerializeData();
}

// Starts from the same empty map as FreshInventory, so the two expected texts differ only in the
// comma after the map's "$type" and the line "coins": 25.
std::string InventoryWith25Coins() {
    UserInventory inventory;
    inventory.InitDefaultData();
    inventory.AddItem("coins", 25);
    return inventory.SerializeData();
}

struct FileCase {
    const char* name;
    // A function rather than a finished string, so the record is built and serialized while the
    // test runs, not while the suite is being registered.
    std::function<std::string()> write;
    std::string expected;
};

class SavedFileBytes : public ::testing::TestWithParam<FileCase> {};

}  // namespace

// Compares the whole text, so spaces, line feeds and the lack of a final newline after the last
// brace all belong to the format.
TEST_P(SavedFileBytes, MatchByteForByte) {
    EXPECT_EQ(GetParam().write(), GetParam().expected);
}

// The three inventory cases cover the states of the map: empty, holding an entry, and absent. The
// std::string around the first piece is needed because + cannot join a literal to a const char*.
// The last argument names each case; gtest needs these names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, SavedFileBytes,
    ::testing::Values(
        FileCase{"FreshUserData", FreshUserData,
                 "{\n"
                 "  \"$type\": \"TorvaneCommon.UserProfile.UserData, TorvaneCommon\",\n"
                 "  \"Name\": \"Player\",\n"
                 "  \"SkinId\": \"default_skin\",\n"
                 "  \"Level\": 0\n"
                 "}"},
        FileCase{
            "FreshInventory", FreshInventory,
            std::string("{\n"
                        "  \"$type\": \"TorvaneCommon.UserProfile.UserInventory, TorvaneCommon\",\n"
                        "  \"_inventoryItems\": {\n"
                        "    \"$type\": \"") +
                InventoryMapType +
                "\"\n"
                "  }\n"
                "}"},
        FileCase{
            "InventoryAfter25Coins", InventoryWith25Coins,
            std::string("{\n"
                        "  \"$type\": \"TorvaneCommon.UserProfile.UserInventory, TorvaneCommon\",\n"
                        "  \"_inventoryItems\": {\n"
                        "    \"$type\": \"") +
                InventoryMapType +
                "\",\n"
                "    \"coins\": 25\n"
                "  }\n"
                "}"},
        FileCase{"InventoryWithoutMap", [] { return UserInventory().SerializeData(); },
                 "{\n"
                 "  \"$type\": \"TorvaneCommon.UserProfile.UserInventory, TorvaneCommon\",\n"
                 "  \"_inventoryItems\": null\n"
                 "}"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

namespace {

struct EscapeCase {
    const char* name;
    // A std::string rather than a C string, because the Nul case holds a zero byte that would
    // otherwise end the text at once.
    std::string raw;
    std::string written;  // between the quotes
};

// The plain TEST below uses the same suite name without this fixture. The two do not clash,
// because gtest lists the parameterized tests under the "Characters/" prefix.
class StringEscapes : public ::testing::TestWithParam<EscapeCase> {};

// Includes the line break and indent before the member and the comma and line break after it, so a
// stray character on either side of the value makes the search fail. The comma is there because
// "Level" follows "Name" in this record.
std::string NameLine(const std::string& written) {
    return "\n  \"Name\": \"" + written + "\",\n";
}

}  // namespace

// The character stands between "a" and "b", so swallowing a neighbour is noticed too. For
// QuotationMark the name is a"b and the line must hold a\"b.
TEST_P(StringEscapes, AreWrittenExactlyAndReadBack) {
    UserData data;
    data.Name = "a" + GetParam().raw + "b";
    const std::string text = data.SerializeData();
    EXPECT_NE(text.find(NameLine("a" + GetParam().written + "b")), std::string::npos) << text;
    EXPECT_EQ(UserData::Deserialize(text)->Name, data.Name);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, StringEscapes,
    ::testing::Values(
        EscapeCase{"QuotationMark", "\"", "\\\""}, EscapeCase{"Backslash", "\\", "\\\\"},
        EscapeCase{"LineFeed", "\n", "\\n"}, EscapeCase{"CarriageReturn", "\r", "\\r"},
        EscapeCase{"Tab", "\t", "\\t"}, EscapeCase{"Backspace", "\b", "\\b"},
        EscapeCase{"FormFeed", "\f", "\\f"}, EscapeCase{"Nul", std::string(1, '\0'), "\\u0000"},
        EscapeCase{"Control01", "\x01", "\\u0001"}, EscapeCase{"Control1F", "\x1f", "\\u001f"},
        EscapeCase{"NextLine", "\xC2\x85", "\\u0085"},
        EscapeCase{"LineSeparator", "\xE2\x80\xA8", "\\u2028"},
        EscapeCase{"ParagraphSeparator", "\xE2\x80\xA9", "\\u2029"},
        EscapeCase{"Delete", "\x7f", "\x7f"}, EscapeCase{"Slash", "/", "/"},
        EscapeCase{"Apostrophe", "'", "'"}, EscapeCase{"LetterWithAccent", "\xC3\xA9", "\xC3\xA9"},
        EscapeCase{"Cjk", "\xE6\x97\xA5", "\xE6\x97\xA5"},
        EscapeCase{"Emoji", "\xF0\x9F\x8E\xB3", "\xF0\x9F\x8E\xB3"},
        EscapeCase{"NextToNextLine", "\xC2\x84", "\xC2\x84"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Each byte here that cannot belong to a valid sequence turns into its own U+FFFD, which is EF BF
// BD in UTF-8. So C0 AF gives two replacements and the three bytes of the surrogate give three,
// not one for the whole group.
TEST(StringEscapes, InvalidUtf8BecomesReplacementCharacterSoTheFileStaysReadable) {
    const struct {
        std::string raw;
        std::string written;
    } cases[] = {
        {"\xFF", "\xEF\xBF\xBD"},
        {"\xC3", "\xEF\xBF\xBD"},                                  // cut short at the end
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
    };
    for (const auto& c : cases) {
        UserData data;
        data.Name = c.raw;
        const std::string text = data.SerializeData();
        EXPECT_NE(text.find(NameLine(c.written)), std::string::npos) << text;
        // Reading returns the replacement characters, since the original bytes are not kept in the
        // file.
        EXPECT_EQ(UserData::Deserialize(text)->Name, c.written);
    }
}

// Map entries are written beside the map's own "$type" member, so an item of that name would put
// the same name into one object twice.
TEST(SavedMaps, KeyNamedLikeTheTypeMemberIsRefusedRatherThanWrittenUnreadable) {
    UserInventory inventory;
    // Stands outside EXPECT_THROW: the inventory accepts the name, and only writing it is refused.
    inventory.AddItem("$type", 1);
    EXPECT_THROW(inventory.SerializeData(), SaveFormatError);
}

// The keys are added as 7, -2, 2147483647. Sorting by number or by text would put -2 first, so
// only insertion order gives the expected text. Integer keys appear in quotes because JSON member
// names are strings, and the last one is the largest 32-bit value.
TEST(SavedMaps, NestedRecordMapRoundTripsInInsertionOrder) {
    ProgressRecord record;
    record.InitDefaultData();
    record.Achievements->Add(7, ProgressEntry{3, 0, 1});
    record.Achievements->Add(-2, ProgressEntry{0, 0, 0});
    record.Achievements->Add(2147483647, ProgressEntry{1, 2, 3});
    const std::string text = record.SerializeData();
    EXPECT_EQ(
        text,
        "{\n"
        "  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon\",\n"
        "  \"Achievements\": {\n"
        "    \"$type\": \"TorvaneCommon.Common.Types.SerializableDictionary`2[[System.Int32, "
        "BaseTypes],[TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon]], "
        "TorvaneCommon\",\n"
        "    \"7\": {\n"
        "      \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon\",\n"
        "      \"Value\": 3,\n"
        "      \"OldValue\": 0,\n"
        "      \"Stage\": 1\n"
        "    },\n"
        "    \"-2\": {\n"
        "      \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon\",\n"
        "      \"Value\": 0,\n"
        "      \"OldValue\": 0,\n"
        "      \"Stage\": 0\n"
        "    },\n"
        "    \"2147483647\": {\n"
        "      \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon\",\n"
        "      \"Value\": 1,\n"
        "      \"OldValue\": 2,\n"
        "      \"Stage\": 3\n"
        "    }\n"
        "  }\n"
        "}");
    const auto back = ProgressRecord::Deserialize(text);
    // Must be an ASSERT, because the next line dereferences the map.
    ASSERT_TRUE(back->Achievements.has_value());
    EXPECT_EQ(*back->Achievements, *record.Achievements);
    // Writing the result again also proves that the order survived reading, whatever the map's
    // equality takes into account.
    EXPECT_EQ(back->SerializeData(), text);
}

// A bare JSON array has no place for a type name, so a list is wrapped in an object with "$type"
// and "$values". Integers stand one to a line, while records inside the list carry a "$type" of
// their own.
TEST(SavedLists, AreTypedObjectsWithTheirValuesAsAnIndentedArray) {
    ListRecord record;
    record.Numbers = {3, -1};
    record.Entries = {ProgressEntry{1, 0, 2}};
    const std::string text = record.SerializeData();
    EXPECT_EQ(
        text,
        "{\n"
        "  \"$type\": \"Tests.Records.ListRecord, GameCode\",\n"
        "  \"Numbers\": {\n"
        "    \"$type\": \"System.Collections.Generic.List`1[[System.Int32, BaseTypes]], "
        "BaseTypes\",\n"
        "    \"$values\": [\n"
        "      3,\n"
        "      -1\n"
        "    ]\n"
        "  },\n"
        "  \"Entries\": {\n"
        "    \"$type\": \"System.Collections.Generic.List`1[[TorvaneCommon.Quest.Scripts.Data."
        "AchievementData, TorvaneCommon]], BaseTypes\",\n"
        "    \"$values\": [\n"
        "      {\n"
        "        \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementData, "
        "TorvaneCommon\",\n"
        "        \"Value\": 1,\n"
        "        \"OldValue\": 0,\n"
        "        \"Stage\": 2\n"
        "      }\n"
        "    ]\n"
        "  }\n"
        "}");
    const auto back = ListRecord::Deserialize(text);
    EXPECT_EQ(back->Numbers, record.Numbers);
    EXPECT_EQ(back->Entries, record.Entries);

    // An empty list keeps its brackets together on one line, and it reads back as an empty list.
    const std::string empty = ListRecord().SerializeData();
    EXPECT_NE(empty.find("\"$values\": []\n"), std::string::npos) << empty;
    EXPECT_TRUE(ListRecord::Deserialize(empty)->Numbers.empty());
}

TEST(SavedLists, WithoutAnArrayOfValuesOfTheRightKindAreRefused) {
    // Stops right after the list's "$type" value with two objects still open. Each case adds the
    // rest of the list, and the "}}" in the loop closes the list and the record.
    const std::string head =
        R"({"$type": "Tests.Records.ListRecord, GameCode", "Numbers": {"$type": )"
        R"("System.Collections.Generic.List`1[[System.Int32, BaseTypes]], BaseTypes")";
    // A "$values" that is an object is reported like a missing one. Elements are counted from 0,
    // so in [1, "2"] the string is element 1.
    const struct {
        const char* what;
        std::string numbers;  // after the list's "$type"
        const char* reason;
    } cases[] = {
        {"no values", "", "no \"$values\""},
        {"values not an array", R"(, "$values": {"0": 1})", "no \"$values\""},
        {"element of another kind", R"(, "$values": [1, "2"])", "element 1"},
    };
    for (const auto& c : cases) {
        // ADD_FAILURE records the failure and lets the remaining cases run. An exception of
        // another type is not caught here and fails the whole test.
        try {
            ListRecord::Deserialize(head + c.numbers + "}}");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const SaveFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

// The text leaves out the label and the map, and adds a member the record does not have. That
// member holds a nested object with an unknown type, which must be skipped without trying to
// resolve it.
TEST(ReadingRecords, MissingMembersKeepConstructorValuesAndUnknownOnesAreDropped) {
    const auto record = CountingRecord::Deserialize(R"({
  "$type": "Tests.Records.CountingRecord, GameCode",
  "Big": 9223372036854775807,
  "retired": {"$type": "Something.Else, Gone", "x": [1, 2]},
  "Flag": true
})");
    EXPECT_EQ(record->Label, "constructed");
    // The largest signed 64-bit value. Passing it through a double would round it up to
    // 9223372036854775808, so this shows that integers are read exactly.
    EXPECT_EQ(record->Big, 9223372036854775807);
    EXPECT_TRUE(record->Flag);
    EXPECT_FALSE(record->Counts.has_value()) << "a missing map stays absent, not empty";
    // Writing uses the record's own members and order: "retired" is gone, the label appears under
    // its written name "label", and the absent map becomes null.
    EXPECT_EQ(record->SerializeData(),
              "{\n"
              "  \"$type\": \"Tests.Records.CountingRecord, GameCode\",\n"
              "  \"label\": \"constructed\",\n"
              "  \"Big\": 9223372036854775807,\n"
              "  \"Flag\": true,\n"
              "  \"Counts\": null\n"
              "}");
}

// Sorted keys would come out in exactly the reverse order of this file, so the comparison can only
// pass if file order is kept.
TEST(ReadingRecords, MapEntriesComeBackInFileOrderAndNullMapIsAbsent) {
    const auto record = CountingRecord::Deserialize(
        std::string(R"({
  "$type": "Tests.Records.CountingRecord, GameCode",
  "Counts": {"$type": ")") +
        "TorvaneCommon.Common.Types.SerializableDictionary`2[[System.String, "
        "BaseTypes],[System.Int32, BaseTypes]], TorvaneCommon" +
        R"(", "z": 1, "a": -2, "": 3}
})");
    ASSERT_TRUE(record->Counts.has_value());
    std::vector<std::pair<std::string, int>> entries(record->Counts->begin(),
                                                     record->Counts->end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"z", 1}, {"a", -2}, {"", 3}}));

    // An explicit null gives the same result as the missing member in the test before.
    const auto nulled = CountingRecord::Deserialize(
        R"({"$type": "Tests.Records.CountingRecord, GameCode", "Counts": null})");
    EXPECT_FALSE(nulled->Counts.has_value());
}

// EF BB BF is the UTF-8 byte order mark. JSON does not begin with these bytes, so the reader has
// to step over them before parsing.
TEST(ReadingRecords, ByteOrderMarkIsSkipped) {
    const auto data = UserData::Deserialize(
        "\xEF\xBB\xBF{\"$type\": \"TorvaneCommon.UserProfile.UserData, TorvaneCommon\", \"Level\": "
        "4}");
    EXPECT_EQ(data->Level, 4);
}

TEST(ReadingRecords, TextThatIsNotThisRecordIsRefused) {
    // These type members come without braces, so a case can place them first, after another
    // member, or inside a nested object.
    const std::string type = R"("$type": "TorvaneCommon.UserProfile.UserData, TorvaneCommon")";
    const std::string progressMap =
        R"("$type": "TorvaneCommon.Common.Types.SerializableDictionary`2[[System.Int32, BaseTypes],)"
        R"([TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon]], TorvaneCommon")";
    const std::string entryType =
        R"("$type": "TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon")";
    // The range cases lie one step outside a 32-bit integer: 2147483647 is the largest and
    // -2147483648 the smallest. "$type not first" shows that having the member is not enough,
    // since it must open the object. The lambdas capture the strings above by reference, which
    // holds because they are called before this function returns.
    const struct {
        const char* what;
        const char* reason;  // part of the message, to be sure the intended check refused it
        std::function<void()> read;
    } cases[] = {
        {"empty", "is empty", [] { UserData::Deserialize(""); }},
        {"blank", "is empty", [] { UserData::Deserialize(" \n"); }},
        {"truncated", "invalid JSON",
         [&] { UserData::Deserialize("{\n  " + type + ",\n  \"Name\": \"Pla"); }},
        {"not JSON", "invalid JSON", [] { UserData::Deserialize("Name=Player"); }},
        {"an array", "expected an object", [] { UserData::Deserialize("[]"); }},
        {"no $type", "does not start with", [] { UserData::Deserialize(R"({"Name": "x"})"); }},
        {"$type not first", "does not start with",
         [&] { UserData::Deserialize("{\"Level\": 1, " + type + "}"); }},
        {"other $type", "UserStats",
         [] {
             // The text is well formed and names a type in the same module, so only the comparison
             // of type names can refuse it.
             UserData::Deserialize(
                 R"({"$type": "TorvaneCommon.UserProfile.UserStats, TorvaneCommon"})");
         }},
        {"$type without module", "where",
         [] { UserData::Deserialize(R"({"$type": "TorvaneCommon.UserProfile.UserData"})"); }},
        {"name twice", "appears twice",
         [&] { UserData::Deserialize("{" + type + ", \"Level\": 1, \"Level\": 2}"); }},
        {"int as string", "\"Level\"",
         [&] { UserData::Deserialize("{" + type + ", \"Level\": \"3\"}"); }},
        {"int as fraction", "\"Level\"",
         [&] { UserData::Deserialize("{" + type + ", \"Level\": 1.5}"); }},
        {"int too big", "\"Level\"",
         [&] { UserData::Deserialize("{" + type + ", \"Level\": 2147483648}"); }},
        {"int too small", "\"Level\"",
         [&] { UserData::Deserialize("{" + type + ", \"Level\": -2147483649}"); }},
        {"null int", "\"Level\"",
         [&] { UserData::Deserialize("{" + type + ", \"Level\": null}"); }},
        {"string as number", "\"Name\"",
         [&] { UserData::Deserialize("{" + type + ", \"Name\": 5}"); }},
        {"map as array", "expected an object",
         [] {
             ProgressRecord::Deserialize(
                 R"({"$type": "TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon", "Achievements": []})");
         }},
        {"map key not a number", "\"x\" is not a plain",
         [&] {
             // The map's type and the entry are both valid here and in the next two cases, which
             // leaves the key as the only reason to refuse.
             ProgressRecord::Deserialize(
                 R"({"$type": "TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon", "Achievements": {)" +
                 progressMap + R"(, "x": {)" + entryType + "}}}");
         }},
        {"map key with leading zero", "\"01\" is not a plain",
         [&] {
             // As a number "01" equals "1", so accepting it would let two different names stand
             // for one key.
             ProgressRecord::Deserialize(
                 R"({"$type": "TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon", "Achievements": {)" +
                 progressMap + R"(, "01": {)" + entryType + "}}}");
         }},
        {"map key with plus", "\"+1\" is not a plain",
         [&] {
             ProgressRecord::Deserialize(
                 R"({"$type": "TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon", "Achievements": {)" +
                 progressMap + R"(, "+1": {)" + entryType + "}}}");
         }},
        {"map entry of another type", "Evil.Payload",
         [&] {
             // An entry must have the map's declared value type; the message quotes the type it
             // found.
             ProgressRecord::Deserialize(
                 R"({"$type": "TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon", "Achievements": {)" +
                 progressMap + R"(, "1": {"$type": "Evil.Payload, Evil"}}})");
         }},
        {"map entry null", "entry \"1\"",
         [&] {
             // Null stands for an absent map, but not for an entry inside one, and the message
             // names the key.
             ProgressRecord::Deserialize(
                 R"({"$type": "TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon", "Achievements": {)" +
                 progressMap + R"(, "1": null}})");
         }},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const SaveFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}
