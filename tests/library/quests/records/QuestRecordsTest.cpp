#include <gtest/gtest.h>

#include <string>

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

class QuestRecords : public QuestScene {
  protected:
    void InstallOneOfEach() {
        Install(Achievements({Task(4, {3, 10})}), Daily({Category(1, {{Task(7, {5}), 1}})}));
    }
    std::string File(const std::string& name) { return EngineTests::TempFolder::Read(data / ("Saves/" + name)); }
};

}  // namespace

TEST_F(QuestRecords, AFirstRunWritesBothRecordsWithEmptyMaps) {
    InstallOneOfEach();
    EXPECT_EQ(File("AchievementsData.sav"),
              std::string("{\n"
                          "  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon\",\n"
                          "  \"Achievements\": {\n"
                          "    \"$type\": \"") + AchievementMap + "\"\n"
                          "  }\n"
                          "}");
    EXPECT_EQ(File("DailyQuestData.sav"),
              std::string("{\n"
                          "  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.DailyQuestData, TorvaneCommon\",\n"
                          "  \"GettingExtraReward\": false,\n"
                          "  \"RefreshTime\": 0,\n"
                          "  \"ActiveQuests\": {\n"
                          "    \"$type\": \"") + QuestMap + "\"\n"
                          "  },\n"
                          "  \"ArchiveQuests\": {\n"
                          "    \"$type\": \"" + QuestMap + "\"\n"
                          "  },\n"
                          "  \"ExtraRewardStep\": 0\n"
                          "}");
}

TEST_F(QuestRecords, ProgressIsWrittenInTheSaveFormatAndReadBackOnTheNextRun) {
    InstallOneOfEach();
    auto& daily = Saves().GetData<DailyQuestData>();
    daily.RefreshTime = 1'700'086'400;
    daily.ActiveQuests.Add(7, QuestData{6, true});
    daily.ArchiveQuests.Add(12, QuestData{0, false});
    daily.ExtraRewardStep = 2;
    // Advances the achievement (a new record) and today's quest 7 (6 + 2).
    Get<IEventsLogger>().LogEventWithValue(EventType::TestType, 2);
    Saves().Save();

    EXPECT_EQ(File("AchievementsData.sav"),
              std::string("{\n"
                          "  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementsData, TorvaneCommon\",\n"
                          "  \"Achievements\": {\n"
                          "    \"$type\": \"") + AchievementMap + "\",\n"
                          "    \"4\": {\n"
                          "      \"$type\": \"TorvaneCommon.Quest.Scripts.Data.AchievementData, TorvaneCommon\",\n"
                          "      \"Value\": 2,\n"
                          "      \"OldValue\": 0,\n"
                          "      \"Stage\": 0\n"
                          "    }\n"
                          "  }\n"
                          "}");
    EXPECT_EQ(File("DailyQuestData.sav"),
              std::string("{\n"
                          "  \"$type\": \"TorvaneCommon.Quest.Scripts.Data.DailyQuestData, TorvaneCommon\",\n"
                          "  \"GettingExtraReward\": false,\n"
                          "  \"RefreshTime\": 1700086400,\n"
                          "  \"ActiveQuests\": {\n"
                          "    \"$type\": \"") + QuestMap + "\",\n"
                          "    \"7\": {\n"
                          "      \"$type\": \"TorvaneCommon.Quest.Scripts.Data.QuestData, TorvaneCommon\",\n"
                          "      \"Progress\": 8,\n"
                          "      \"GettingReward\": true\n"
                          "    }\n"
                          "  },\n"
                          "  \"ArchiveQuests\": {\n"
                          "    \"$type\": \"" + QuestMap + "\",\n"
                          "    \"12\": {\n"
                          "      \"$type\": \"TorvaneCommon.Quest.Scripts.Data.QuestData, TorvaneCommon\",\n"
                          "      \"Progress\": 0,\n"
                          "      \"GettingReward\": false\n"
                          "    }\n"
                          "  },\n"
                          "  \"ExtraRewardStep\": 2\n"
                          "}");

    // The next run reads what was saved.
    TorvaneCommon::SaveSystem::DataContainer next(data.Path(), runtime.GetLog());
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
    Get<IEventsLogger>().LogEvent(EventType::TestType);
    TorvaneCommon::Quest::QuestModuleInstaller again;
    Engine::DiContainer second(runtime, &scene, container.get());
    EXPECT_NO_THROW(again.InstallBindings(second));
    EXPECT_EQ(Saves().GetData<AchievementsData>().Achievements.Find(4)->Value, 1);
}
