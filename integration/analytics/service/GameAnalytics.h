#pragma once

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace Integration::Analytics {

class IAnalyticsService;

/// The service road's sessions, driven by the application controller: a session starts on
/// launch and on every focus gain more than five minutes after the running one began, and
/// ends, as far as the record is concerned, at every focus loss.
class GameAnalytics {
  public:
    /// Both outlive this object.
    GameAnalytics(IAnalyticsService& analyticsService,
                  TorvaneCommon::SaveSystem::DataContainer& dataContainer)
        : analyticsService(analyticsService), dataContainer(dataContainer) {}

    /// Initialises the analytics facade.
    void Init();
    /// Starts a new session when it is time: "session_end" for the one that ends (unless none
    /// was counted yet), then "session_start", both without parameters of their own.
    void StartSession();
    /// Notes the focus loss in the session record (the caller saves it).
    void EndSession();

  private:
    IAnalyticsService& analyticsService;
    TorvaneCommon::SaveSystem::DataContainer& dataContainer;
};

}  // namespace Integration::Analytics
