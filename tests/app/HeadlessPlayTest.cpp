/*
 * Plays the built game unattended in child processes and judges each run by what it leaves behind:
 * the JSON report, the captured standard output, the preference file and the analytics logs. A
 * PlayRun pairs a temporary folder with one child process; its constructor starts the child, and
 * Finish waits for it and keeps the exit code. The output files are complete only after Finish,
 * which is why the tests check the exit code before they read anything. Equal seeds must give
 * byte-identical reports, whether the runs follow one another or overlap.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Json.h"
#include "tests/engine/support/TempFolder.h"

extern char** environ;

namespace {

/// Starts the built game over the real assets with `arguments`, its output sent to `output`;
/// returns its process id, or -1.
pid_t StartGame(std::vector<std::string> arguments, const std::filesystem::path& output) {
    std::string program = LARKSPINDLE_APP_PATH;
    std::vector<std::string> all{program, "--assets", LARKSPINDLE_ASSETS_DIR};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv borrows the characters held by `all`, so `all` must stay alive and unchanged until
    // posix_spawn has returned. The null added after the loop marks the end of the list.
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 1 is redirected, so error output still goes wherever the test's own goes. An
    // earlier file of that name is emptied first.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting errno, and `child` holds a process id
    // only when that number is 0.
    return spawned == 0 ? child : -1;
}

/// Waits for a game started by StartGame and returns its exit code.
int AwaitGame(pid_t child) {
    // A failed start must stop here: given -1, waitpid would wait for any child of the test
    // process, such as another run.
    if (child < 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A game ended by a signal has no exit code and yields -1, so a crash can't pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that can't be opened reads as empty text, not as an error, so a missing report shows up
// in the later checks.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Engine::Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    // Each line is parsed as a document of its own. A missing file gives an empty list.
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

/// One unattended run of a few level attempts with a fixed seed and a fresh data folder named
/// `dataName` (a longer name shifts where the run's memory goes).
struct PlayRun {
    EngineTests::TempFolder folder;
    std::string dataName;
    pid_t child = -1;
    int exitCode = -1;

    /// Starts the run; Finish waits for it.
    PlayRun(int attempts, int seed, std::string dataName, bool wait = true) : dataName(std::move(dataName)) {
        // Data() reads the member, which is already set here; the parameter of the same name has
        // been moved from and must not be used in this body.
        child = StartGame({"--headless", "--autoplay", "--levels", std::to_string(attempts), "--seed",
                           std::to_string(seed), "--data-dir", Data().string(), "--report",
                           (folder / "report.jsonl").string()},
                          folder / "stdout.txt");
        if (wait) Finish();
    }
    PlayRun(int attempts, int seed) : PlayRun(attempts, seed, "data") {}
    // The exchange forgets the process id before the wait, so an id is never waited for twice. A
    // second call would find -1 and set exitCode to -1.
    void Finish() { exitCode = AwaitGame(std::exchange(child, -1)); }
    std::filesystem::path Data() const { return folder / dataName; }
    std::string Report() const { return ReadText(folder / "report.jsonl"); }
};

}  // namespace

TEST(HeadlessPlay, TheSameSeedPlaysTheSameGameAndReportsEveryVerdictAndResult) {
    PlayRun first(3, 3);
    PlayRun second(3, 3);
    ASSERT_EQ(first.exitCode, 0) << ReadText(first.folder / "stdout.txt");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(first.Report(), second.Report());

    const auto lines = ReadLines(first.folder / "report.jsonl");
    int results = 0;
    for (const Engine::Json& line : lines) {
        // The report mixes three kinds of line, told apart by their keys: a level's result, a
        // revive decision, and otherwise the verdict on a throw.
        if (line.contains("result")) {
            ++results;
            EXPECT_TRUE(line["result"] == "win" || line["result"] == "lose") << line.dump();
            EXPECT_GE(line["attempt"].get<int>(), 1);
        } else if (line.contains("revive")) {
            EXPECT_TRUE(line["revive"].is_boolean()) << line.dump();
        } else {
            EXPECT_LE(line["fallen"].get<int>(), line["total"].get<int>()) << line.dump();
            // A strike means that everything fell: with a total of 10, 10 fallen must say true and
            // 9 must say false.
            EXPECT_EQ(line["strike"].get<bool>(), line["fallen"] == line["total"]) << line.dump();
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(line["name"].get<std::string>().rfind("Stages/", 0), 0u) << line.dump();
        }
    }
    EXPECT_EQ(results, 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().contains("result")) << "the run ends on a level's result";
    // The first line is parsed and written out again before the search, so the printed copy has to
    // match dump() in key order and spacing.
    EXPECT_NE(ReadText(first.folder / "stdout.txt").find(lines.front().dump()), std::string::npos)
        << "each line is printed too";
}

TEST(HeadlessPlay, TwoRunsOfOneSeedStartedTogetherReportTheSameGame) {
    // Side by side on one machine, with data folders of different lengths: neither the timing
    // of the other run nor where memory lands may change a verdict.
    PlayRun first(30, 3, "data", false);
    PlayRun second(30, 3, std::string(120, 'd'), false);
    // Both games are already running before the first wait, which is what makes them overlap.
    first.Finish();
    second.Finish();
    ASSERT_EQ(first.exitCode, 0) << ReadText(first.folder / "stdout.txt");
    ASSERT_EQ(second.exitCode, 0) << ReadText(second.folder / "stdout.txt");
    const std::string report = first.Report();
    EXPECT_EQ(report, second.Report());
    // Thirty attempts account for thirty result lines, so more than 30 line ends means that
    // verdicts were reported as well.
    EXPECT_GT(std::count(report.begin(), report.end(), '\n'), 30) << "every attempt is reported";
}

TEST(HeadlessPlay, ARunLeavesTheProgressRecordAndTheGameEventsInItsDataFolder) {
    PlayRun run(1, 5);
    ASSERT_EQ(run.exitCode, 0);

    const Engine::Json prefs = Engine::Json::parse(ReadText(run.Data() / "prefs.json"));
    ASSERT_TRUE(prefs.contains("Progress")) << prefs.dump();
    EXPECT_EQ(prefs["Progress"]["type"], "string");
    const std::string stored = prefs["Progress"]["value"];
    // The record is JSON stored inside a JSON string and is compared as text, so the session
    // number must be its first member, and it must be 1 in a fresh folder.
    EXPECT_EQ(stored.rfind("{\"_sessionId\":1,", 0), 0u) << stored;

    std::set<std::string> names;
    for (const Engine::Json& event : ReadLines(run.Data() / "analytics/appmetrica.jsonl")) {
        const std::string name = event["name"];
        names.insert(name);
        if (name.rfind("level_", 0) == 0) {
            for (const char* common : {"event_timestamp", "level_number", "session_id", "secs_in_game",
                                       "coins", "abs_level"}) {
                EXPECT_TRUE(event["parameters"].contains(common)) << name << " lacks " << common;
            }
        }
    }
    EXPECT_TRUE(names.contains("level_start"));
    // Either ending will do, because this test doesn't depend on how seed 5 plays out.
    EXPECT_TRUE(names.contains("level_completed") || names.contains("level_failed"));
    EXPECT_TRUE(std::filesystem::exists(run.Data() / "analytics/facebook.jsonl"));
}
