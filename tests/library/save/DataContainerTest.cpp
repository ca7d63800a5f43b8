/*
 * Tests the save container against real files: registration, loading, saving, recovery from
 * damaged files, folders that cannot be written, and flushes that finish later. Registering a
 * record either loads its file or starts it from its defaults and writes them at once, and Save
 * later rewrites the registered records in order. Tests act out a restart by opening another
 * container over the same folder, and act out damage by placing files or folders there beforehand.
 * Errors are checked through SaveSystemError, the log text and the callback given to Save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/profile/UserStats.h"
#include "library/save/DataContainer.h"
#include "library/save/SaveFileReader.h"
#include "library/save/SaveSystemError.h"
#include "tests/engine/support/FakeDurableStorage.h"
#include "tests/engine/support/Occurrences.h"
#include "tests/engine/support/ReadOnlyFolder.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/library/support/SaveTestRecords.h"

using namespace TorvaneCommon;
using EngineTests::Occurrences;
using EngineTests::TempFolder;
using LibraryTests::CountingRecord;
using LibraryTests::LastRecord;
using SaveSystem::DataContainer;
using SaveSystem::SaveSystemError;
using ::testing::HasSubstr;
using UserProfile::UserData;
using UserProfile::UserInventory;
using UserProfile::UserStats;

namespace fs = std::filesystem;

namespace {

// The type line for files composed by hand. The name in it has to match the registered record, as
// a file carrying another type counts as unreadable.
constexpr const char* CountingType = "\"$type\": \"Tests.Records.CountingRecord, GameCode\"";

class DataContainerTest : public ::testing::Test {
  protected:
    DataContainerTest() {
        // The log has a folder of its own, so it can still be written when a test makes the data
        // folder read-only.
        log.OpenFile(logFolder.Path());
        // The counter is static and would otherwise carry over from an earlier test in the same
        // process.
        CountingRecord::initCalls = 0;
    }

    // Each call stands for a new start of the game over the same files, since nothing but the
    // folder and the log is shared between containers.
    std::unique_ptr<DataContainer> Open() {
        return std::make_unique<DataContainer>(data.Path(), log);
    }
    fs::path Saves() const { return data / "Saves"; }
    fs::path File(const std::string& name) const { return Saves() / name; }
    std::string Read(const std::string& name) const { return TempFolder::Read(File(name)); }
    void Write(const std::string& name, const std::string& text) const {
        // Tests place files before any container exists, so the folder may not be there yet.
        fs::create_directories(Saves());
        TempFolder::Write(File(name), text);
    }
    std::string LogText() const { return TempFolder::Read(logFolder / "larkspindle.log"); }
    // Entries of the save folder whose name starts with `prefix`.
    std::vector<std::string> SavesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Saves())) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        // A directory iterator gives no fixed order, and callers compare the names by position.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder data;
    TempFolder logFolder;
    Engine::Log log;
};

// Gives the text expected in a file just created from defaults. The record is taken by value, so
// InitDefaultData changes a copy and the caller's object stays as it was.
std::string FreshText(UserProfile::UserData record) {
    record.InitDefaultData();
    return record.SerializeData();
}
std::string FreshText(UserProfile::UserInventory record) {
    record.InitDefaultData();
    return record.SerializeData();
}

}  // namespace

TEST_F(DataContainerTest, FirstRunCreatesTheFolderAndEachFileBeforeItsRegistrationReturns) {
    ASSERT_FALSE(fs::exists(Saves()));
    auto container = Open();
    EXPECT_EQ(container->SaveLocation(), data / "Saves");

    auto inventory = std::make_unique<UserInventory>();
    UserInventory* passedInventory = inventory.get();
    container->RegisterSaveable(std::move(inventory));
    // Read straight after the registration, with no Save between, so the registration itself must
    // have written the file.
    EXPECT_EQ(Read("UserInventory.sav"), FreshText(UserInventory()));
    EXPECT_FALSE(fs::exists(File("UserData.sav")));

    auto& chained = container->RegisterSaveable<UserData>();
    // Registration returns the container itself, which is what lets other tests chain their calls.
    EXPECT_EQ(&chained, container.get());
    EXPECT_EQ(Read("UserData.sav"), FreshText(UserData()));

    EXPECT_EQ(&container->GetData<UserInventory>(), passedInventory)
        << "with no file the registered instance stays";
    EXPECT_EQ(container->GetData<UserData>().Name, "Player");
    EXPECT_THAT(SavesStartingWith(""), ::testing::ElementsAre("UserData.sav", "UserInventory.sav"))
        << "no temporary file is left behind";
}

TEST_F(DataContainerTest, SecondRunLoadsTheFileInsteadOfTheDefaults) {
    {
        // The inner block ends the first container before the second opens, so the values can
        // travel only through the file.
        auto first = Open();
        first->RegisterSaveable<CountingRecord>();
        auto& record = first->GetData<CountingRecord>();
        record.Label = "from the first run";
        // Below the lowest 32-bit value, -2147483648, so a number narrowed on the way to the file
        // or back would differ.
        record.Big = -9000000000;
        (*record.Counts)["coins"] = 25;
        first->Save();
    }
    // The first run initialised its record, so the count is cleared to see the second run alone.
    // It must stay 0, because a loaded record takes its values from the file.
    CountingRecord::initCalls = 0;
    auto second = Open();
    auto passed = std::make_unique<CountingRecord>();
    const CountingRecord* passedPointer = passed.get();
    second->RegisterSaveable(std::move(passed));

    EXPECT_EQ(CountingRecord::initCalls, 0);
    const auto& loaded = second->GetData<CountingRecord>();
    // The registered instance may already be gone, so its address is only compared and never
    // followed.
    EXPECT_NE(&loaded, passedPointer) << "the load replaces the registered instance";
    EXPECT_EQ(loaded.Label, "from the first run");
    EXPECT_EQ(loaded.Big, -9000000000);
    ASSERT_TRUE(loaded.Counts.has_value());
    EXPECT_EQ(loaded.Counts->Count(), 1u);
    EXPECT_EQ(*loaded.Counts->Find("coins"), 25);
}

TEST_F(DataContainerTest, OldFileKeepsConstructorValuesAndLosesRetiredMembersAtNextSave) {
    // The file lacks the label, Big and Counts, and holds one member the record does not know.
    // Missing members must keep what the constructor gave them and must not get the values of
    // InitDefaultData.
    Write("CountingRecord.sav",
          std::string("{\n  ") + CountingType + ",\n  \"Flag\": true,\n  \"retired\": 3\n}");
    auto container = Open();
    container->RegisterSaveable<CountingRecord>();

    const auto& record = container->GetData<CountingRecord>();
    EXPECT_EQ(CountingRecord::initCalls, 0);
    EXPECT_EQ(record.Label, "constructed");
    EXPECT_EQ(record.Big, -1);
    EXPECT_TRUE(record.Flag);
    EXPECT_FALSE(record.Counts.has_value());

    container->Save();
    // The unknown member is gone, the missing ones are filled in, and the map that was never set
    // is written as null.
    EXPECT_EQ(Read("CountingRecord.sav"), std::string("{\n  ") + CountingType +
                                              ",\n  \"label\": \"constructed\",\n  \"Big\": -1,\n"
                                              "  \"Flag\": true,\n  \"Counts\": null\n}");
}

TEST_F(DataContainerTest, SaveRewritesEveryFileEvenWithoutChanges) {
    auto container = Open();
    container->RegisterSaveable<UserInventory>().RegisterSaveable<UserData>();
    const std::string inventoryBefore = Read("UserInventory.sav");
    const std::string dataBefore = Read("UserData.sav");
    // A year back, so a rewrite shows in the file time however coarse the file system's clock is.
    // Without it, two writes close together could carry the same time.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(File("UserInventory.sav"), longAgo);
    fs::last_write_time(File("UserData.sav"), longAgo);

    container->Save();

    EXPECT_GT(fs::last_write_time(File("UserInventory.sav")), longAgo);
    EXPECT_GT(fs::last_write_time(File("UserData.sav")), longAgo);
    EXPECT_EQ(Read("UserInventory.sav"), inventoryBefore);
    EXPECT_EQ(Read("UserData.sav"), dataBefore);
}

TEST_F(DataContainerTest, SavedChangesReachTheFile) {
    auto container = Open();
    container->RegisterSaveable<UserInventory>();
    container->GetData<UserInventory>().AddItem("coins", 25);
    container->Save();
    // The four spaces and the line breaks are part of the check: the entry sits one level inside
    // the record, on a line of its own.
    EXPECT_THAT(Read("UserInventory.sav"), HasSubstr("\n    \"coins\": 25\n"));
}

TEST_F(DataContainerTest, RegistrationAndLookupFailuresNameTheQualifiedType) {
    auto container = Open();
    container->RegisterSaveable<UserData>();
    // Kept to show that the refused registration below neither replaces this instance nor resets
    // its name.
    UserData* first = &container->GetData<UserData>();
    first->Name = "kept";

    try {
        container->RegisterSaveable<UserData>();
        ADD_FAILURE() << "second registration accepted";
    } catch (const SaveSystemError& error) {
        EXPECT_STREQ(error.what(),
                     "TorvaneCommon.UserProfile.UserData already exist in container.");
    }
    EXPECT_EQ(&container->GetData<UserData>(), first);
    EXPECT_EQ(container->GetData<UserData>().Name, "kept");

    try {
        container->GetData<UserStats>();
        ADD_FAILURE() << "unregistered type found";
    } catch (const SaveSystemError& error) {
        EXPECT_STREQ(error.what(), "not found TorvaneCommon.UserProfile.UserStats in container");
    }
    // A failed lookup must not register the type or create its file as a side effect.
    EXPECT_FALSE(fs::exists(File("UserStats.sav")));
}

TEST_F(DataContainerTest, LoadAllReplacesInstancesWithWhatIsOnDisk) {
    auto container = Open();
    container->RegisterSaveable<UserData>();
    const UserData* before = &container->GetData<UserData>();
    // Only Level is given, so the name tells a load from a reset: the constructor leaves it empty
    // while the defaults would make it "Player".
    Write("UserData.sav",
          R"({"$type": "TorvaneCommon.UserProfile.UserData, TorvaneCommon", "Level": 9})");

    container->LoadAll();

    // LoadAll puts new objects in place of the old ones, so a reference taken from GetData before
    // it must not be used afterwards.
    EXPECT_NE(&container->GetData<UserData>(), before);
    EXPECT_EQ(container->GetData<UserData>().Level, 9);
    EXPECT_EQ(container->GetData<UserData>().Name, "") << "constructor value, not the defaults";
}

TEST_F(DataContainerTest, WriteFailureStopsThePassAtTheFailingRecord) {
    auto container = Open();
    // The order of registration is the order of saving, and it matters here: one record comes
    // before the failing one and one after it.
    container->RegisterSaveable<CountingRecord>()
        .RegisterSaveable<UserData>()
        .RegisterSaveable<LastRecord>();
    const std::string lastBefore = Read("LastRecord.sav");
    container->GetData<CountingRecord>().Label = "second pass";
    container->GetData<UserData>().Name = "second pass";
    container->GetData<LastRecord>().Number = 2;
    // A folder where the middle file should be makes its replacement fail.
    fs::remove(File("UserData.sav"));
    // The folder has something in it, so it cannot be replaced by a file the way an empty one
    // might be removed.
    fs::create_directories(File("UserData.sav") / "in the way");

    try {
        container->Save();
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const SaveSystemError& error) {
        EXPECT_THAT(error.what(), HasSubstr("UserData.sav"));
    }
    // The first record was written before the failure and keeps its new text, while the last still
    // has the text from its registration. A failed Save is therefore not undone as a whole.
    EXPECT_THAT(Read("CountingRecord.sav"), HasSubstr("\"label\": \"second pass\""));
    EXPECT_EQ(Read("LastRecord.sav"), lastBefore);
}

TEST_F(DataContainerTest, SaveRecreatesAFolderRemovedWhileRunning) {
    auto container = Open();
    container->RegisterSaveable<UserData>();
    // Takes the folder away along with its files, so Save has to create both again.
    fs::remove_all(Saves());
    container->Save();
    EXPECT_EQ(Read("UserData.sav"), FreshText(UserData()));
}

TEST_F(DataContainerTest, SaveKilledMidWriteLeavesThePreviousFileWhole) {
    auto container = Open();
    container->RegisterSaveable<UserData>();
    container->GetData<UserData>().Name = "before the crash";
    container->Save();
    const std::string previous = Read("UserData.sav");

    // The child process is killed by the file-size limit while the big record is half
    // written, the way a kill during a save would stop it.
    container->GetData<UserData>().Name = std::string(1 << 20, 'x');
    // Meant for the child process alone: the limits and the signal setting last as long as the
    // process and would disturb later tests.
    auto saveUnderAFileSizeLimit = [&] {
        // The kill is intended, so it should leave no core file behind.
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // The limit is 65536 bytes and the name alone has 1048576, so the write is cut off long
        // before its end.
        rlimit small{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &small);
        // With the default action the signal ends the process. Were it ignored or handled, the
        // write would merely fail and Save could clean up after itself.
        std::signal(SIGXFSZ, SIG_DFL);
        container->Save();
        // Reached only if Save gets through. The exit code 0 is then not a death by the signal, so
        // the expectation fails.
        std::_Exit(0);
    };
    EXPECT_EXIT(saveUnderAFileSizeLimit(), ::testing::KilledBySignal(SIGXFSZ), "");

    // The child worked on a copy of the memory but on the same folder, so this file shows what the
    // interrupted save left.
    EXPECT_EQ(Read("UserData.sav"), previous);
    auto reopened = Open();
    reopened->RegisterSaveable<UserData>();
    EXPECT_EQ(reopened->GetData<UserData>().Name, "before the crash");
}

namespace {

struct UnreadableCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits.
    const char* name;
    std::string content;
};

class UnreadableFile : public DataContainerTest,
                       public ::testing::WithParamInterface<UnreadableCase> {};

}  // namespace

TEST_P(UnreadableFile, IsKeptAsideAndReplacedByTheDefaults) {
    // The damaged file must be in place before the registration, which is when it is read.
    Write("CountingRecord.sav", GetParam().content);
    auto container = Open();
    container->RegisterSaveable<CountingRecord>();

    const auto& record = container->GetData<CountingRecord>();
    // The instance was set to its defaults exactly once, so recovery neither skips that step nor
    // repeats it.
    EXPECT_EQ(CountingRecord::initCalls, 1);
    EXPECT_EQ(record.Label, "defaults");
    ASSERT_TRUE(record.Counts.has_value()) << "maps are present after recovery";

    const auto aside = SavesStartingWith("CountingRecord.sav.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside.front()), GetParam().content) << "the unreadable bytes are kept";
    EXPECT_EQ(Read("CountingRecord.sav"), record.SerializeData()) << "defaults written at once";
    EXPECT_THAT(LogText(), HasSubstr("[error]"));
    EXPECT_THAT(LogText(), HasSubstr("CountingRecord.sav cannot be read"));
    // Some cases hold a megabyte or more, so 16 KiB is far too little for a log that quoted the
    // content.
    EXPECT_LT(LogText().size(), 16u * 1024u) << "no value is echoed whole into the log";
}

// The cases fail for different reasons: broken syntax, a byte that UTF-8 never uses, another
// record's type, a string where a number belongs, and 1e400, which exceeds the largest double of
// about 1.8e308. The deep ones nest 100000 levels, which would exhaust the stack of a reader that
// recursed without a bound. In the last one the label alone has MaxFileBytes characters, so the
// text around it takes the file over that size. All must end in the same recovery.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"Empty", ""},
        UnreadableCase{"Truncated", std::string("{\n  ") + CountingType + ",\n  \"lab"},
        UnreadableCase{"InvalidJson", "{\"$type\": ,}"},
        UnreadableCase{"InvalidUtf8", std::string("{") + CountingType + ", \"label\": \"\xFF\"}"},
        UnreadableCase{"OtherType",
                       R"({"$type": "TorvaneCommon.UserProfile.UserData, TorvaneCommon"})"},
        UnreadableCase{"WrongValueKind", std::string("{") + CountingType + ", \"Big\": \"7\"}"},
        UnreadableCase{"OutOfRange", std::string("{") + CountingType + ", \"Big\": 1e400}"},
        UnreadableCase{"Nested100000Deep", std::string(100000, '[') + std::string(100000, ']')},
        UnreadableCase{"DeepMember", std::string("{") + CountingType + ", \"label\": " +
                                         std::string(100000, '{') + std::string(100000, '}') + "}"},
        UnreadableCase{"DeepType",
                       "{\"$type\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        UnreadableCase{"HugeType", "{\"$type\": \"" + std::string(1 << 20, 'x') + "\"}"},
        UnreadableCase{"Huge", std::string("{") + CountingType + ", \"label\": \"" +
                                   std::string(SaveSystem::SaveFileReader::MaxFileBytes, 'x') +
                                   "\"}"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DataContainerTest, RepeatedRecoveriesKeepEveryUnreadableCopy) {
    for (const std::string broken : {"first broken", "second broken"}) {
        Write("CountingRecord.sav", broken);
        // The container is a temporary and ends with this statement, so the next round is a new
        // start that meets a damaged file again.
        Open()->RegisterSaveable<CountingRecord>();
    }
    const auto aside = SavesStartingWith("CountingRecord.sav.unreadable-");
    // Two recoveries may follow each other within moments, and the second copy still needs a name
    // that does not replace the first.
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept{Read(aside[0]), Read(aside[1])};
    // The names of the copies do not tell which came first, so the contents are compared in sorted
    // order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first broken", "second broken"}));
}

TEST_F(DataContainerTest, FolderInPlaceOfTheFileIsMovedAsideToo) {
    // The inner folder keeps the outer one from being empty, so it has to be moved as a whole and
    // cannot simply be removed.
    fs::create_directories(File("CountingRecord.sav") / "inner");
    auto container = Open();
    container->RegisterSaveable<CountingRecord>();
    EXPECT_EQ(container->GetData<CountingRecord>().Label, "defaults");
    EXPECT_TRUE(fs::is_regular_file(File("CountingRecord.sav")));
    EXPECT_EQ(SavesStartingWith("CountingRecord.sav.unreadable-").size(), 1u);
}

TEST_F(DataContainerTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheNextStart) {
    // Creates the folder and a valid UserData file, which the cleanup has to leave alone.
    Open()->RegisterSaveable<UserData>();
    // A leftover is known by a save file's name, then ".tmp-" and six characters: "a1B2c3" fits,
    // "short" has five, and notes.txt is no save file.
    Write("UserData.sav.tmp-a1B2c3", "{\n  \"$type\": \"half writ");
    Write("UserInventory.sav.tmp-ZZZZZZ", "");
    Write("notes.txt.tmp-123456", "not ours");
    Write("UserData.sav.tmp-short", "not a temporary name");

    auto container = Open();
    container->RegisterSaveable<UserData>();
    EXPECT_TRUE(SavesStartingWith("UserData.sav.tmp-a1B2c3").empty());
    // UserInventory is not registered in this test, so the cleanup goes by the names in the folder
    // and not by the registered records.
    EXPECT_TRUE(SavesStartingWith("UserInventory.sav.tmp-").empty());
    EXPECT_EQ(SavesStartingWith("notes.txt.tmp-").size(), 1u) << "other files stay";
    EXPECT_EQ(SavesStartingWith("UserData.sav.tmp-short").size(), 1u);
    EXPECT_EQ(container->GetData<UserData>().Name, "Player");
}

// A read-only data folder: registration starts the records from their defaults in memory,
// says so once, and only a save reports that nothing could be written.
TEST_F(DataContainerTest, AnUnwritableFolderStartsTheRecordsFromTheirDefaultsInMemory) {
    // The folder has to exist before it can be made read-only.
    fs::create_directories(Saves());
    EngineTests::ReadOnlyFolder readOnly(Saves());
    if (!readOnly.IsReadOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    auto container = Open();
    container->RegisterSaveable<UserData>().RegisterSaveable<UserInventory>();
    EXPECT_EQ(container->GetData<UserData>().Name, "Player");
    container->GetData<UserInventory>().AddItem("coins", 5);  // its map is there
    EXPECT_EQ(container->GetData<UserInventory>().GetItemCount("coins"), 5);
    EXPECT_FALSE(fs::exists(File("UserData.sav")));
    // Registration got by without writing, but Save must not pretend that the records reached the
    // disk.
    EXPECT_THROW(container->Save(), SaveSystemError);
    const std::string log = LogText();
    const auto first = log.find("start from their defaults in memory");
    ASSERT_NE(first, std::string::npos);
    // Searching again from one place past the first hit finds any second message, although two
    // records met the problem.
    EXPECT_EQ(log.find("start from their defaults in memory", first + 1), std::string::npos)
        << "said once";
}

// The whole data folder read-only: every record, the preferences and each later save meet
// the same cause, and the log says it once as an error, whatever the number of records.
TEST_F(DataContainerTest, AReadOnlyDataFolderIsOneErrorWhateverTheNumberOfRecords) {
    EngineTests::ReadOnlyFolder readOnly(data.Path());
    if (!readOnly.IsReadOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    Engine::PreferenceStore preferences(data.Path(), log);
    auto container = Open();
    container->RegisterSaveable<UserData>()
        .RegisterSaveable<UserInventory>()
        .RegisterSaveable<UserStats>()
        .RegisterSaveable<CountingRecord>();
    // Repeated to show that later saves add no further errors: each round lets the preferences and
    // the records fail once more.
    for (int save = 0; save < 3; ++save) {
        preferences.SetString("Progress", "level " + std::to_string(save));
        preferences.Save();
        EXPECT_THROW(container->Save(), SaveSystemError);
    }
    // Reports the same folder by hand, as a caller of Save would. The cause is already known, so
    // the message is expected at debug level.
    Engine::DataFolder::ReportWriteFailure(log, data.Path(), "saving the records failed");
    log.Flush();
    const std::string text = LogText();
    // Four registrations, three saves of the preferences, three of the records and the report
    // above all met one cause, which leaves a single error line.
    EXPECT_EQ(Occurrences(text, "[error]"), 1) << text;
    EXPECT_THAT(text, HasSubstr("[debug] Preferences not saved"));
    EXPECT_THAT(text, HasSubstr("[debug] saving the records failed"));

    // A failure of another cause is still an error of its own.
    TempFolder writable;
    // This folder can be written, so the failure reported for it cannot come from a read-only
    // folder.
    TempFolder::Write(writable / "prefs.json", "{}");
    Engine::DataFolder::ReportWriteFailure(log, writable.Path(), "prefs.json is a folder");
    // The one error from before and the new one.
    EXPECT_EQ(Occurrences(LogText(), "[error]"), 2);
}

// An unreadable file that cannot be moved aside is never written over: once the folder can be
// written again, the next save moves it aside first.
TEST_F(DataContainerTest, AnUnreadableFileInAnUnwritableFolderIsNeverOverwritten) {
    Write("UserData.sav", "damaged");
    auto container = Open();
    {
        // The guard ends with this block and the folder can be written again, which the save below
        // needs.
        EngineTests::ReadOnlyFolder readOnly(Saves());
        if (!readOnly.IsReadOnly())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        container->RegisterSaveable<UserData>();
        EXPECT_EQ(container->GetData<UserData>().Name, "Player");
        // Registration gave the record its defaults in memory only, as the damaged bytes could not
        // be moved away first.
        EXPECT_EQ(Read("UserData.sav"), "damaged");
    }
    // The same container goes on, so it must still remember that the file on disk was never moved
    // aside.
    container->Save();
    EXPECT_EQ(Read("UserData.sav"), FreshText(UserData()));
    const auto aside = SavesStartingWith("UserData.sav.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside.front()), "damaged");
}

// A platform whose flush reports later (a browser copying the folder out) must not see a save
// reported before its files last, and a failed flush must reach the caller.
struct FlushCase {
    const char* name;
    // Handed to CompleteFlushes as the outcome and expected back unchanged in the callback of
    // Save.
    std::string flushFailure;
};

class SaveFlushOrder : public DataContainerTest, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(SaveFlushOrder, SaveIsReportedOnlyAfterItsFlush) {
    // Declared before the container that keeps using it, so it is destroyed after it.
    EngineTests::FakeDurableStorage storage;
    DataContainer container(data.Path(), log, &storage);
    container.RegisterSaveable<UserData>().RegisterSaveable<LastRecord>();
    // Registration wrote the records' first files, and any flush waiting for them is finished
    // here, so what follows concerns the flush of Save alone.
    storage.CompleteFlushes();
    container.GetData<UserData>().Name = "flushed";

    std::vector<std::string> reports;
    container.Save([&](const std::string& failure) { reports.push_back(failure); });
    EXPECT_THAT(Read("UserData.sav"), HasSubstr("flushed")) << "replaced through the storage";
    EXPECT_TRUE(reports.empty()) << "reported saved before the flush";
    // The files are already replaced at this point, yet the save counts as unfinished until the
    // storage answers.
    EXPECT_TRUE(container.IsFlushPending());

    storage.CompleteFlushes(GetParam().flushFailure);
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(reports, std::vector<std::string>{GetParam().flushFailure});
    EXPECT_FALSE(container.IsFlushPending());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SaveFlushOrder,
                         ::testing::Values(FlushCase{"Held", ""},
                                           FlushCase{"Failed", "quota exceeded"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataContainerTest, FailedWriteIsNeverReportedSavedYetWhatWasWrittenIsFlushed) {
    EngineTests::FakeDurableStorage storage;
    DataContainer container(data.Path(), log, &storage);
    container.RegisterSaveable<CountingRecord>().RegisterSaveable<UserData>();
    // Clears what registration left waiting, so that the count below belongs to the failing save.
    storage.CompleteFlushes();
    fs::remove(File("UserData.sav"));
    fs::create_directories(File("UserData.sav") / "in the way");

    bool reported = false;
    // A failed write is reported by the exception alone. The callback is kept for the outcome of a
    // flush and must stay silent here, even once the flush completes.
    EXPECT_THROW(container.Save([&](const std::string&) { reported = true; }), SaveSystemError);
    EXPECT_EQ(storage.Waiting(), 1u) << "the record written before the failure is made to last";
    storage.CompleteFlushes();
    EXPECT_FALSE(reported);
}

TEST_F(DataContainerTest, AFlushThatReportsAfterTheContainerIsGoneIsHarmless) {
    EngineTests::FakeDurableStorage storage;
    // Lives outside the block because the callback writes to it after the container is gone; the
    // storage does so for the same reason.
    bool reported = false;
    {
        DataContainer container(data.Path(), log, &storage);
        container.RegisterSaveable<UserData>();
        container.Save([&](const std::string&) { reported = true; });
    }
    // The container no longer exists when the flush answers, so finishing it must not touch the
    // container, while the caller's callback still has to run.
    storage.CompleteFlushes();
    EXPECT_TRUE(reported) << "a save made before shutdown still reports its flush";
}
