/*
 * Keeps the analytics session of a running game and computes the values that event parameters
 * read. Init opens the first session, and returning from a long enough pause opens another; both
 * go through StartNewSession, which closes the old session before renewing the counters. The
 * counters, country and last pause time live in the injected progress record, while the session
 * start and the play-time mark live in the component. Construct must therefore come before Init
 * and before the getters that read the record. The country arrives later through a web callback.
 */
#include "integration/analytics/AnalyticData.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/resources/Json.h"
#include "engine/resources/JsonReader.h"
#include "engine/text/TextCase.h"

namespace Integration::Analytics {

namespace {

// Keeps the fraction, so 90 seconds gives 1.5; the pause rule compares such values with a limit in
// minutes.
double MinutesSinceEpoch(std::chrono::system_clock::time_point t) {
    return std::chrono::duration<double, std::ratio<60>>(t.time_since_epoch()).count();
}

std::int64_t MillisecondsSinceEpoch(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

// A function-local static outlives each holder, so references to the events stay valid when a
// scene and its holder go.
AnalyticData::SharedEvents& AnalyticData::Shared() {
    static SharedEvents events;
    return events;
}

// Keeps a bare pointer without owning the record, which must outlive its use here; Progress()
// dereferences it unchecked.
void AnalyticData::Construct(AnalyticsProgress& progress) {
    _progress = &progress;
}

void AnalyticData::Awake() {
    instance_ = this;
    // Events sent before Init (the launch's first level start) count from here, not from 1970.
    _unbreakedTimeSessionSince = Now();
    // An address given through SetGeolocationUrl before Awake wins over the designer's asset.
    if (geolocationSettings && geolocationUrl_.empty()) geolocationUrl_ = geolocationSettings->url;
    Shared();  // the shared event objects exist from the holder's creation on
}

void AnalyticData::OnDestroy() {
    // A newer holder may have registered itself in Awake already; clearing unconditionally would
    // drop that one.
    if (instance_.Get() == this) instance_.Reset();
}


void AnalyticData::Init() {
    _unbreakedTimeSessionSince = Now();
    StartNewSession();
    StartCountryLookup();
    // Must follow StartNewSession, which clears the session's attempts: counted earlier, this
    // attempt would be reported with the ended session and then lost from the new one.
    Progress().IncreaseAttemptsCount();
    _inited = true;
}

void AnalyticData::StartNewSession() {
    AnalyticsProgress& progress = Progress();
    // Sent before the clear below, so the end event carries the finished session's attempt count.
    EventSessionEndOnStart().WriteAndSend(progress.SessionAttemptsCount(),
                                          progress.TotalAttemptsCount());
    progress.ClearSessionAttemptsCount();
    progress.IncreaseSessionId();
    _sessionStartTime = Now();
    // Sent last, when the session id and start time already describe the new session.
    EventSessionStart().WriteAndSend();
}

void AnalyticData::OnApplicationPause(bool paused) {
    // Pauses before Init are ignored, and so is a repeated notification of the same state, which
    // would otherwise move the pause mark.
    if (!_inited || paused == _paused) return;
    _unbreakedTimeSessionSince = Now();
    AnalyticsProgress& progress = Progress();
    if (paused) {
        progress.MarkAsPaused();
    } else {
        const double away =
            MinutesSinceEpoch(Now()) - static_cast<double>(progress.LastPausedTimeInMinutes());
        // Strictly more than the limit: 5.0 minutes away continues the session, 5.1 starts a new
        // one.
        if (away > _pauseMinutesToBrokeSession) StartNewSession();
    }
    _paused = paused;
}

void AnalyticData::OnApplicationQuit() {
    // Quitting counts as a pause, giving the next launch a time to measure its absence from. The
    // test covers a quit before Construct.
    if (_progress) Progress().MarkAsPaused();
}

void AnalyticData::StartCountryLookup() {
    auto* web = GetRuntime().FindModule<Engine::WebClient>();
    if (!web || geolocationUrl_.empty()) return;
    Engine::WebRequest request;
    request.url = geolocationUrl_;
    request.timeoutSeconds = 3.0;
    request.maxBodyBytes = MaxCountryAnswerBytes;
    Engine::Handle<AnalyticData> self = this;  // the scene may be gone when the answer comes
    web->Send(std::move(request), [self](const Engine::WebResponse& response) {
        AnalyticData* data = self.Get();
        if (!data) return;
        std::string country;
        if (const std::string problem = ReadCountryAnswer(response, country); !problem.empty()) {
            // The shared geolocation client already says when the game is offline.
            Engine::Log& log = data->GetRuntime().GetLog();
            if (response.result == Engine::WebResult::ConnectionError) {
                log.Debug("Country lookup: {}; the stored country stays", problem);
            } else {
                log.Info("Country lookup: {}; the stored country stays", problem);
            }
            return;
        }
        data->Progress().SetCountry(country);
    });
}

std::string AnalyticData::ReadCountryAnswer(const Engine::WebResponse& response,
                                            std::string& country) {
    if (response.result == Engine::WebResult::ConnectionError) return response.error;
    // An error page or a redirect body is never a country, whatever it holds.
    if (!response.IsOk()) {
        return fmt::format("the service answered HTTP {} {}", response.statusCode,
                           response.statusText.substr(0, 60));
    }
    Engine::Json answer;
    try {
        answer = Engine::JsonReader::Parse(response.body,
                                           Engine::JsonLimits{MaxAnswerDepth, MaxCountryAnswerBytes});
    } catch (const Engine::JsonReadError& error) {
        return fmt::format("unreadable answer: {}", error.what());
    }
    if (!answer.is_object()) return "the answer is not a JSON object";
    // Returns a pointer into `answer`, or null when the member is missing.
    const auto text = [&answer](const char* key) -> const Engine::Json* {
        const auto it = answer.find(key);
        return it == answer.end() ? nullptr : &*it;
    };
    const Engine::Json* name = text("country");
    if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        return "the answer has no country name";
    }
    // The limit counts bytes, not characters, so accented or non-Latin names reach it sooner.
    if (name->get_ref<const std::string&>().size() > AnalyticsProgress::MaxCountryBytes) {
        return fmt::format("the country name is {}, too long",
                           Engine::JsonReader::Describe(*name));
    }
    // A missing code is accepted, but one of the wrong type or over 16 bytes refuses the whole
    // answer, even though the code is not kept.
    if (const Engine::Json* code = text("countryCode");
        code && (!code->is_string() || code->get_ref<const std::string&>().size() > MaxCodeBytes)) {
        return fmt::format("the country code is {}, not a short text",
                           Engine::JsonReader::Describe(*code));
    }
    // The only write to `country`, reached after the last check, so a refused answer leaves the
    // caller's string untouched.
    country = Engine::TextCase::ToLower(name->get_ref<const std::string&>());
    return {};
}

int AnalyticData::Level() const {
    // The record counts levels from 0: index 2 is reported as level 3.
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
    // The cast drops the fraction: 59.9 seconds gives 59.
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
    // Gives 0 until the first session starts, as the start time is initialised to the epoch.
    return MillisecondsSinceEpoch(_sessionStartTime);
}

std::string AnalyticData::OpenDay() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 print as 2024-03-05.
    return fmt::format("{:04}-{:02}-{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

int AnalyticData::TimeAfterLastSession() const {
    const double minutes = MinutesSinceEpoch(_sessionStartTime) -
                           static_cast<double>(Progress().LastPausedTimeInMinutes());
    // For a gap of 7.2 minutes, 7.2 / 5 is 1.44, rounded up to 2, giving 10; a gap of exactly 5
    // stays 5.
    return static_cast<int>(std::ceil(minutes / 5.0) * 5.0);
}

}  // namespace Integration::Analytics
