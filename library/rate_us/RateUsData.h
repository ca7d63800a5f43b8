#pragma once
#include "library/save/Saveable.h"

namespace TorvaneCommon::RateUs {

/// Whether the player has rated the app well; once true, never asked again.
class RateUsData : public SaveSystem::Saveable<RateUsData> {
  public:
    static constexpr SaveSystem::SaveTypeName SaveType{"TorvaneCommon.RateUs.RateUsData",
                                                       SaveSystem::LibraryModule};

    bool WasRated() const { return wasRated; }
    /// Records the good rating.
    void MarkRated() { wasRated = true; }
    /// Not rated.
    void InitDefaultData() override { wasRated = false; }

    /// The one saved member.
    static void DescribeSaveMembers(auto& members) { members.Member("wasRated", &RateUsData::wasRated); }

  private:
    bool wasRated = false;
};

}  // namespace TorvaneCommon::RateUs
