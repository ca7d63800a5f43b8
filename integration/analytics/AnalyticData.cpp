#include "integration/analytics/AnalyticData.h"

#include <cctype>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/resources/Json.h"
#include "game/level/PlayerProgressContainer.h"

namespace Integration::Analytics {

namespace {

double MinutesSinceEpoch(std::chrono::system_clock::time_point t) {
    return std::chrono::duration<double, std::ratio<60>>(t.time_since_epoch()).count();
}

std::int64_t MillisecondsSinceEpoch(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

AnalyticData::SharedEvents& AnalyticData::Shared() {
    static SharedEvents events;
    return events;
}

void AnalyticData::Construct(Bowling::PlayerProgressContainer& progressContainer) {
    _progressContainer = &progressContainer;
}

void AnalyticData::Awake() {
    instance_ = this;
    // Events sent before Init (the launch's first level start) count from here, not from 1970.
    _unbreakedTimeSessionSince = Now();
    if (geolocationSettings && geolocationUrl_.empty()) geolocationUrl_ = geolocationSettings->url;
    Shared();  // the shared event objects exist from the holder's creation on
}

void AnalyticData::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

Bowling::PlayerProgress& AnalyticData::Progress() const {
    return _progressContainer->Progress();
}

void AnalyticData::Init() {
    _unbreakedTimeSessionSince = Now();
    StartNewSession();
    StartCountryLookup();
    Progress().IncreaseAttemptsCount();
    _inited = true;
}

void AnalyticData::StartNewSession() {
    Bowling::PlayerProgress& progress = Progress();
    EventSessionEndOnStart().WriteAndSend(progress.SessionAttemptsCount(),
                                          progress.TotalAttemptsCount());
    progress.ClearSessionAttemptsCount();
    progress.IncreaseSessionId();
    _sessionStartTime = Now();
    EventSessionStart().WriteAndSend();
}

void AnalyticData::OnApplicationPause(bool paused) {
    if (!_inited || paused == _paused) return;
    _unbreakedTimeSessionSince = Now();
    Bowling::PlayerProgress& progress = Progress();
    if (paused) {
        progress.MarkAsPaused();
    } else {
        const double away =
            MinutesSinceEpoch(Now()) - static_cast<double>(progress.LastPausedTimeInMinutes());
        if (away > _pauseMinutesToBrokeSession) StartNewSession();
    }
    _paused = paused;
}

void AnalyticData::OnApplicationQuit() {
    if (_progressContainer) Progress().MarkAsPaused();
}

void AnalyticData::StartCountryLookup() {
    auto* web = GetRuntime().FindModule<Engine::WebClient>();
    if (!web || geolocationUrl_.empty()) return;
    Engine::Handle<AnalyticData> self = this;  // the scene may be gone when the answer comes
    web->Get(geolocationUrl_, 3.0, [self](const Engine::WebResponse& response) {
        AnalyticData* data = self.Get();
        if (!data || response.result == Engine::WebResult::ConnectionError) return;
        const Engine::Json answer = Engine::Json::parse(response.body, nullptr, false);
        if (!answer.is_object() || !answer.contains("country") || !answer["country"].is_string()) {
            return;  // an unreadable answer keeps the stored country
        }
        std::string country = answer["country"].get<std::string>();
        for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        data->Progress().SetCountry(country);
    });
}

int AnalyticData::Level() const {
    return Progress().Currentlevel() + 1;
}
int AnalyticData::Step() const {
    return Progress().CurrentStepNumberView();
}
std::string AnalyticData::LevelStep() const {
    return fmt::format("{0}.{1}", Level(), Step());
}
int AnalyticData::Coins() const {
    return Progress().Coins();
}
int AnalyticData::SessionId() const {
    return Progress().SessionId();
}
int AnalyticData::AbsoluteLevel() const {
    return Progress().AbsoluteLevel();
}
std::string AnalyticData::Country() const {
    return Progress().LastLastCountry();
}

int AnalyticData::SecsInGame() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(Now() - _unbreakedTimeSessionSince)
            .count());
}

int AnalyticData::SessinonDurationSec() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(Now() - _sessionStartTime).count());
}

std::int64_t AnalyticData::EventTimeStamp() const {
    return MillisecondsSinceEpoch(Now());
}
std::int64_t AnalyticData::OpenTimeStamp() const {
    return MillisecondsSinceEpoch(_sessionStartTime);
}

std::string AnalyticData::OpenDay() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

int AnalyticData::TimeAfterLastSession() const {
    const double minutes = MinutesSinceEpoch(_sessionStartTime) -
                           static_cast<double>(Progress().LastPausedTimeInMinutes());
    return static_cast<int>(std::ceil(minutes / 5.0) * 5.0);
}

}  // namespace Integration::Analytics
