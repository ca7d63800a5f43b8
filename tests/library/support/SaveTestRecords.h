#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/collections/SerializableDictionary.h"
#include "library/save/Saveable.h"

namespace LibraryTests {

using TorvaneCommon::Common::Types::SerializableDictionary;
using TorvaneCommon::SaveSystem::Saveable;
using TorvaneCommon::SaveSystem::SaveTypeName;

/// A nested record shaped like the quest module's achievement progress.
struct ProgressEntry {
    static constexpr SaveTypeName SaveType{"TorvaneCommon.Quest.Scripts.Data.AchievementData",
                                           "TorvaneCommon"};
    std::int32_t Value = 0;
    std::int32_t OldValue = 0;
    std::int32_t Stage = 0;

    static void DescribeSaveMembers(auto& members) {
        members.Member("Value", &ProgressEntry::Value);
        members.Member("OldValue", &ProgressEntry::OldValue);
        members.Member("Stage", &ProgressEntry::Stage);
    }
    friend bool operator==(const ProgressEntry&, const ProgressEntry&) = default;
};

/// A record holding a map of int to nested record, shaped like the achievements record.
class ProgressRecord : public Saveable<ProgressRecord> {
  public:
    static constexpr SaveTypeName SaveType{"TorvaneCommon.Quest.Scripts.Data.AchievementsData",
                                           "TorvaneCommon"};
    std::optional<SerializableDictionary<std::int32_t, ProgressEntry>> Achievements;

    void InitDefaultData() override { Achievements.emplace(); }
    static void DescribeSaveMembers(auto& members) {
        members.Member("Achievements", &ProgressRecord::Achievements);
    }
};

/// A record whose constructor values differ from its first-run values, and that counts the
/// calls of `InitDefaultData` across all its instances.
class CountingRecord : public Saveable<CountingRecord> {
  public:
    static constexpr SaveTypeName SaveType{"Tests.Records.CountingRecord", "GameCode"};
    static inline int initCalls = 0;

    std::string Label = "constructed";
    std::int64_t Big = -1;
    bool Flag = false;
    std::optional<SerializableDictionary<std::string, std::int32_t>> Counts;

    void InitDefaultData() override {
        ++initCalls;
        Label = "defaults";
        Big = 7;
        Flag = true;
        Counts.emplace();
    }
    static void DescribeSaveMembers(auto& members) {
        members.Member("label", &CountingRecord::Label);
        members.Member("Big", &CountingRecord::Big);
        members.Member("Flag", &CountingRecord::Flag);
        members.Member("Counts", &CountingRecord::Counts);
    }
};

/// A third small record, so that a save pass has a first, a middle and a last file.
class LastRecord : public Saveable<LastRecord> {
  public:
    static constexpr SaveTypeName SaveType{"Tests.Records.LastRecord", "GameCode"};
    std::int32_t Number = 0;

    static void DescribeSaveMembers(auto& members) {
        members.Member("Number", &LastRecord::Number);
    }
};

/// A record with list members, which no library record has but the format allows.
class ListRecord : public Saveable<ListRecord> {
  public:
    static constexpr SaveTypeName SaveType{"Tests.Records.ListRecord", "GameCode"};
    std::vector<std::int32_t> Numbers;
    std::vector<ProgressEntry> Entries;

    static void DescribeSaveMembers(auto& members) {
        members.Member("Numbers", &ListRecord::Numbers);
        members.Member("Entries", &ListRecord::Entries);
    }
};

}  // namespace LibraryTests
