/*
 * Checks the save files of the quest records character by character, and that progress survives
 * both a new run and a second binding of the module. Small text builders assemble the expected
 * JSON from the inside out: Record makes one entry, MapMember wraps the entries, and
 * AchievementsFile or DailyFile adds the outer object. The fixture installs one achievement and
 * one daily quest, then reads the files from the Saves folder of its temporary directory.
 * Indentation and member order are part of what is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/quests/events/IEventsLogger.h"
#include "library/quests/records/AchievementsData.h"
#include "library/quests/records/DailyQuestData.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::IEventsLogger;
using TorvaneCommon::Quest::Scripts::Data::AchievementsData;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;
using TorvaneCommon::Quest::Scripts::Data::QuestData;

namespace {

constexpr const char* AchievementMap =
    "TorvaneCommon.Common.Types.SerializableDictionary`2[[System.Int32, BaseTypes],"
    "[TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon]], TorvaneCommon";
constexpr const char* QuestMap =
    "TorvaneCommon.Common.Types.SerializableDictionary`2[[System.Int32, BaseTypes],"
    "[TorvaneCommon.Quest.Scripts.Data.QuestData, TorvaneCommon]], TorvaneCommon";

/// The text of a map member at two spaces of indent: its "$type", then one member per entry,
/// each given as `"id": {` and the lines of its record (already indented by six).
std::string MapMember(const std::string& name, const char* type,
                      const std::vector<std::pair<int, std::string>>& entries) {
    // Each entry brings its own leading comma and line break, so an empty map ends right after its
    // "$type" with no comma left over.
    std::string text = "  \"" + name + "\": {\n    \"$type\": \"" + type + "\"";
    for (const auto& [id, record] : entries)
        text += ",\n    \"" + std::to_string(id) + "\": {\n" + record + "\n    }";
    return text + "\n  }";
}

// Builds the lines inside an entry's braces, without a final line break, because MapMember adds
// that together with the closing brace. Members appear in the order given, which has to be the
// order the file uses.
std::string Record(const char* type, const std::vector<std::string>& members) {
    std::string text = std::string("      \"$type\": \"TorvaneCommon.Quest.Scripts.Data.") + type +
                       ", TorvaneCommon\"";
    for (const std::string& member : members) text += ",\n      " + member;
    return text;
}

std::string AchievementsFile(const std::vector<std::pair<int, std::string>>& entries) {
    return "{\n  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementsData, "
           "TorvaneCommon\",\n" +
           MapMember("Achievements", AchievementMap, entries) + "\n}";
}

// The refresh time and step come in as ready text and are pasted unquoted, as JSON numbers.
// GettingExtraReward is fixed at false, so this fits only records that leave it unset.
std::string DailyFile(const std::string& refreshTime,
                      const std::vector<std::pair<int, std::string>>& active,
                      const std::vector<std::pair<int, std::string>>& archive,
                      const std::string& step) {
    return "{\n  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.DailyQuestData, TorvaneCommon\",\n"
           "  \"GettingExtraReward\": false,\n  \"RefreshTime\": " +
           refreshTime + ",\n" + MapMember("ActiveQuests", QuestMap, active) + ",\n" +
           MapMember("ArchiveQuests", QuestMap, archive) + ",\n  \"ExtraRewardStep\": " + step +
           "\n}";
}

class QuestRecords : public QuestScene {
  protected:
    // Both tasks keep the default TestType trigger, so one logged event can advance achievement 4
    // and quest 7 together.
    void InstallOneOfEach() {
        Install(Achievements({Task(4, {3, 10})}), Daily({Category(1, {{Task(7, {5}), 1}})}));
    }
    std::string File(const std::string& name) {
        return EngineTests::TempFolder::Read(data / ("Saves/" + name));
    }
};

}  // namespace

TEST_F(QuestRecords, AFirstRunWritesBothRecordsWithEmptyMaps) {
    InstallOneOfEach();
    // The test asks for no save itself: installing and running the first frame must be enough to
    // leave both files.
    EXPECT_EQ(File("AchievementsData.sav"), AchievementsFile({}));
    EXPECT_EQ(File("DailyQuestData.sav"), DailyFile("0", {}, {}, "0"));
    // Spelled out once, so the helpers above cannot drift from the format.
    EXPECT_EQ(File("AchievementsData.sav"),
              std::string("{\n"
                          "  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementsData, "
                          "TorvaneCommon\",\n"
                          "  \"Achievements\": {\n"
                          "    \"$type\": \"") +
                  AchievementMap + "\"\n  }\n}");
}

TEST_F(QuestRecords, ProgressIsWrittenInTheSaveFormatAndReadBackOnTheNextRun) {
    InstallOneOfEach();
    // This is a reference to the live record, so the changes below are what Save writes and what
    // the reread copy is compared with later.
    auto& daily = Saves().GetData<DailyQuestData>();
    // One refresh interval of 86400 s after the manual clock's starting time.
    daily.RefreshTime = 1'700'086'400;
    daily.ActiveQuests.Add(7, QuestData{6, true});
    // Quest 12 is in the archive and in no configuration; the event below must leave it at 0.
    daily.ArchiveQuests.Add(12, QuestData{0, false});
    daily.ExtraRewardStep = 2;
    // Advances the achievement (a new record) and today's quest 7 (6 + 2).
    Get<IEventsLogger>().LogEventWithValue(EventType::TestType, 2);
    Saves().Save();

    // The achievement had no record before, so it starts from 0 and the event's value gives 2,
    // still short of the first target 3 and so at stage 0.
    EXPECT_EQ(File("AchievementsData.sav"),
              AchievementsFile({{4, Record("AchievementData",
                                           {"\"Value\": 2", "\"OldValue\": 0", "\"Stage\": 0"})}}));
    EXPECT_EQ(
        File("DailyQuestData.sav"),
        DailyFile("1700086400",
                  {{7, Record("QuestData", {"\"Progress\": 8", "\"GettingReward\": true"})}},
                  {{12, Record("QuestData", {"\"Progress\": 0", "\"GettingReward\": false"})}},
                  "2"));

    // The next run reads what was saved.
    TorvaneCommon::SaveSystem::DataContainer next(data.Path(), runtime.GetLog());
    // No installer runs for this second container, so both record types are registered by hand
    // before they are read.
    next.RegisterSaveable<AchievementsData>().RegisterSaveable<DailyQuestData>();
    const auto& reread = next.GetData<DailyQuestData>();
    EXPECT_EQ(reread.RefreshTime, 1'700'086'400);
    EXPECT_EQ(reread.ActiveQuests, daily.ActiveQuests);
    EXPECT_EQ(reread.ArchiveQuests, daily.ArchiveQuests);
    EXPECT_EQ(reread.ExtraRewardStep, 2);
    EXPECT_EQ(next.GetData<AchievementsData>().Achievements.Find(4)->Value, 2);
}

TEST_F(QuestRecords, BindingTheModuleAgainInTheSameRunKeepsTheRegisteredProgress) {
    InstallOneOfEach();
    // An event logged without a value adds 1, which is the progress the second binding must not
    // reset to 0.
    Get<IEventsLogger>().LogEvent(EventType::TestType);
    TorvaneCommon::Quest::QuestModuleInstaller again;
    // The new container is given the first one, where the records are already registered, so the
    // installer meets them again.
    Engine::DiContainer second(runtime, &scene, container.get());
    EXPECT_NO_THROW(again.InstallBindings(second));
    // Read through the first container: a replaced record would have lost the 1.
    EXPECT_EQ(Saves().GetData<AchievementsData>().Achievements.Find(4)->Value, 1);
}
