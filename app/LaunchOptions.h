#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Larkspindle {

/// Everything the command line can set.
struct LaunchOptions {
    bool headless = false;
    bool autoplay = false;
    int frames = 0;  // 0: no frame limit (headless runs without other limit stop at 600)
    int levels = 0;  // autoplay: level attempts to play
    float skill = 0.8f;  // autoplay: 1 aims perfectly, 0 scatters widely
    std::optional<std::uint64_t> seed;
    std::string dataDir;  // empty: the user's XDG data folder
    std::string sceneName;  // empty: the normal start-up scene
    std::string assetsDir = "assets";
    std::string reportFile;
    std::string screenshotFile;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string ads = "fill";    // test-ad network: fill, nofill, fail or late
    std::string remoteSettings;  // remote settings document: a file or an address
    std::string windowEvents;    // window events played in at set frames ("300:focus-lost,...")
    bool verbose = false;
    bool gles = false;             // draw with OpenGL ES 3.0 whatever the application setting says
    std::string quality = "auto";  // render quality: auto (from the renderer), low or high
    std::string frameStatsFile;  // windowed: per-frame timings written here at the end
    bool online = false;  // unattended and frame-limited runs make outside requests only with this
    bool noAdTracking = false;  // the player refuses ad tracking, whatever the settings say
    bool mute = false;  // no sound even where there is an audio device
    bool testers = false;  // testers' mode: the debug panel's button shows
    std::string screenshotsDir;  // windowed autoplay: a PNG per overlay change and caption
    bool balance = false;  // throw the autoplay at every stage template and report per stage
    int balanceThrows = 20;  // balancing: throws per stage template
    int balanceJobs = 1;     // balancing: stage templates played at once, a process each
    int balanceShard = 0;    // balancing: which share of the stage templates to play, from 1
    int balanceShards = 0;   // balancing: how many shares the stage templates split into; 0: none
    std::vector<std::string> balanceMerge;  // shard reports to merge into one balancing report
    std::string balanceStage;  // a balancing worker: the one stage template it plays
    bool balanceList = false;  // a balancing worker: writes the stage templates to the report
    // Where the country lookup asks instead of the setting's address. Headless runs ask only
    // when it is given, so that tests and benchmarks never reach an outside host.
    std::string geolocationUrl;
    std::vector<std::string> taps;  // "X,Y@FRAME" taps, "X,Y>X2,Y2@FRAME" drags, as pointer events
};

/// Parses the command line; returns the exit code to stop with when parsing ends the run
/// (help, bad options), or nothing to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options);

/// Checks what the parsed options name on disk: the assets folder must exist and a --scene
/// must be a scene of it or of the built-in demos. Prints what is wrong, naming what exists,
/// and returns the exit code 2; nothing when the run can go on.
std::optional<int> CheckLaunchOptions(const LaunchOptions& options);

}  // namespace Larkspindle
