/*
 * Checks that preferences survive restarts, that damage to the file costs as little as possible,
 * and that failed saves lose nothing. A store reads its file when constructed and writes unsaved
 * changes when destroyed, so tests play a restart by ending one store and opening another on the
 * same folder. Values go in through the setters and are judged by the getters, the exact file
 * text, the names of files set aside and the log. Later tests make the disk fail or pass in a
 * storage object to watch how saves and flushes travel.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <limits>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/resources/Json.h"
#include "platform/desktop/PosixDurableStorage.h"
#include "tests/engine/support/FakeDurableStorage.h"
#include "tests/engine/support/ReadOnlyFolder.h"
#include "tests/engine/support/TempFolder.h"

using namespace Engine;
using EngineTests::TempFolder;

namespace {

// Data and logs have separate folders, so the checks on file names in the data folder see only
// what the store or the test put there. The log is declared last and so closes before its folder
// goes away.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    PreferenceStoreTest() { log.OpenFile(logFolder.Path()); }

    // Called without keeping the result, this is a whole run of the program: the store loads, and
    // it is destroyed, with its shutdown save, at the end of the statement.
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<PreferenceStore>(data.Path(), log);
    }
    std::filesystem::path PrefsFile() const { return data / "prefs.json"; }
    std::string LogText() const { return TempFolder::Read(logFolder / "larkspindle.log"); }

    TempFolder data;
    TempFolder logFolder;
    Log log;
};

}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    {
        // This store lives in its own block so that it is gone before the file is opened again;
        // the values read later can only come from disk.
        auto store = Open();
        store->SetString("Progress", R"({"_currentlevel":3})");
        store->SetString("", "empty key");
        store->SetString("name", "Zoë \"quoted\"\n");
        store->SetInt("Coins", 25);
        store->SetInt("lowest", std::numeric_limits<int>::min());
        store->SetInt("highest", std::numeric_limits<int>::max());
        store->SetFloat("interstitialInterval", 0.1f);
        store->SetFloat("tiny", 1e-30f);
        ASSERT_TRUE(store->Save());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("Progress"), R"({"_currentlevel":3})");
    EXPECT_EQ(reopened->GetString(""), "empty key");
    EXPECT_EQ(reopened->GetString("name"), "Zoë \"quoted\"\n");
    EXPECT_EQ(reopened->GetInt("Coins"), 25);
    EXPECT_EQ(reopened->GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened->GetInt("highest"), std::numeric_limits<int>::max());
    EXPECT_EQ(reopened->GetFloat("interstitialInterval"), 0.1f);  // bit-exact, not close
    EXPECT_EQ(reopened->GetFloat("tiny"), 1e-30f);
    EXPECT_FALSE(reopened->HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, FileHoldsOneTypedMemberPerKeyInFirstSetOrder) {
    // The first calls give the order Progress, Coins, interstitialInterval, disableRewarded.
    // Overwriting leaves Progress and Coins in place, while deleting and setting
    // interstitialInterval again puts it behind disableRewarded.
    auto store = Open();
    store->SetString("Progress", R"({"_coinsCount":0})");
    store->SetInt("Coins", 5);
    store->SetFloat("interstitialInterval", 30.5f);
    store->SetString("disableRewarded", "False");
    store->SetInt("Coins", 25);                // a new value keeps the key's place
    store->SetFloat("Progress", 2.0f);         // so does a new type
    store->DeleteKey("interstitialInterval");  // deleting and setting again moves it last
    store->SetFloat("interstitialInterval", 0.1f);
    ASSERT_TRUE(store->Save());

    // Floats keep a decimal point, as in 2.0, and are written in their short form: 0.1f must not
    // appear as its widened double value 0.10000000149011612.
    EXPECT_EQ(TempFolder::Read(PrefsFile()),
              "{\n"
              "  \"Progress\": {\n"
              "    \"type\": \"float\",\n"
              "    \"value\": 2.0\n"
              "  },\n"
              "  \"Coins\": {\n"
              "    \"type\": \"int\",\n"
              "    \"value\": 25\n"
              "  },\n"
              "  \"disableRewarded\": {\n"
              "    \"type\": \"string\",\n"
              "    \"value\": \"False\"\n"
              "  },\n"
              "  \"interstitialInterval\": {\n"
              "    \"type\": \"float\",\n"
              "    \"value\": 0.1\n"
              "  }\n"
              "}\n");
}

// No conversion takes place, even where it would be exact, such as the integer 12 read as a float.
// The fallbacks differ from 12 so that a converted value could not pass for one.
TEST_F(PreferenceStoreTest, ReadingAKeyAsAnotherTypeGivesTheFallback) {
    auto store = Open();
    store->SetString("text", "12");
    store->SetInt("integer", 12);
    store->SetFloat("real", 12.0f);

    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("integer", "fallback"), "fallback");
    EXPECT_EQ(store->GetFloat("integer", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("real", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("real", -1), -1);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_TRUE(store->HasKey("real"));
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(PreferenceStoreTest, MissingFileStartsEmptyAndCreatesNothingUntilAChange) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("Progress"));
    // Saving with nothing to write counts as success and must not leave an empty file behind.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    EXPECT_TRUE(data.NamesStartingWith("prefs.json").empty());
    EXPECT_EQ(LogText().find("[error]"), std::string::npos);
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreWrittenAtShutdown) {
    // The store is a temporary that ends at the semicolon and Save is not called, so only its
    // destructor can have written the value.
    Open()->SetInt("Coins", 9);
    EXPECT_EQ(Open()->GetInt("Coins"), 9);
}

TEST_F(PreferenceStoreTest, DeleteAllIsSavedAsAnEmptyStore) {
    {
        auto store = Open();
        store->SetInt("Coins", 9);
        store->SetString("Progress", "{}");
        ASSERT_TRUE(store->Save());
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("Coins"));
        // Deleting is a change like any other: the save has to replace the old content with an
        // empty object instead of finding nothing to do.
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(TempFolder::Read(PrefsFile()), "{}\n");
    EXPECT_FALSE(Open()->HasKey("Progress"));
}

// Values JSON cannot hold are refused rather than corrupting the file or failing the save.
TEST_F(PreferenceStoreTest, UnwritableValuesAreRefusedAndTheOldValueStays) {
    // C3 opens a two-byte sequence whose second byte is absent. ED A0 80 would decode to U+D800, a
    // surrogate, and C0 AF is an overlong form of "/"; UTF-8 forbids both.
    const std::string badUtf8 = "caf\xC3";
    const std::string surrogate = "\xED\xA0\x80";
    const std::string overlong = "\xC0\xAF";
    auto store = Open();
    store->SetFloat("interval", 30.0f);
    store->SetString("name", "Ann");
    ASSERT_TRUE(store->Save());

    store->SetFloat("interval", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("interval", std::numeric_limits<float>::infinity());
    store->SetFloat("other", -std::numeric_limits<float>::infinity());
    // Each text is tried both as a value and as a key, because keys are written to the same file.
    for (const std::string& text : {badUtf8, surrogate, overlong}) {
        store->SetString("name", text);
        store->SetInt(text, 1);
    }
    EXPECT_EQ(store->GetFloat("interval"), 30.0f);
    EXPECT_EQ(store->GetString("name"), "Ann");
    EXPECT_FALSE(store->HasKey("other"));
    EXPECT_FALSE(store->HasKey(badUtf8));
    // Everything was saved before the refused calls, so a refusal must not mark the store as
    // changed.
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_NE(LogText().find("Preference \"interval\" not stored"), std::string::npos);
    EXPECT_NE(LogText().find("Preference \"name\" not stored: its text is not UTF-8"),
              std::string::npos);

    store->SetString("name", "Zoë 日本 🎳");  // real multi-byte text is fine
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetString("name"), "Zoë 日本 🎳");
}

// Every way the file as a whole can go bad: the start must not fail, the store is empty, the
// file is kept aside with its content, and the error is logged.
TEST_F(PreferenceStoreTest, BrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    // In each of these rows the whole file is rejected, including the row where only one entry is
    // nested too deeply. The 100,000 levels would exhaust the stack of a parser that recurses
    // without a limit, and the last row exceeds MaxFileBytes by the length of the text around its
    // value.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"truncated", "{\n  \"Coins\": {\n    \"type\": \"int\",\n    \"val"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"invalid", "{\"Coins\" 5}"},
        {"nested 100,000 deep", std::string(100000, '[') + std::string(100000, ']')},
        {"deep inside an entry",
         R"({"Coins": {"type": "int", "value": )" + std::string(100000, '[') +
             std::string(100000, ']') + "}}"},
        {"larger than any store", "{\"Big\": {\"type\": \"string\", \"value\": \"" +
                                      std::string(PreferenceStore::MaxFileBytes, 'x') + "\"}}"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        // A new folder for each row keeps the count of files set aside at exactly one.
        TempFolder folder;
        TempFolder::Write(folder / "prefs.json", broken.content);

        PreferenceStore store(folder.Path(), log);
        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
        const auto aside = folder.NamesStartingWith("prefs.json.broken-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempFolder::Read(folder / aside.front()), broken.content);

        store.SetInt("Coins", 1);  // the store works normally afterwards
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(folder.Path(), log).GetInt("Coins"), 1);
    }
    EXPECT_NE(LogText().find("are unreadable"), std::string::npos);
    // The log collects the messages of all rows, and several contents are far longer than this
    // limit on their own; the nested row has 200,000 characters.
    EXPECT_LT(LogText().size(), 64u * 1024u) << "no value is echoed whole into the log";
}

// One bad entry costs only itself: it goes aside alone, in the store's own form, and every
// other preference of the player survives, in the file too.
TEST_F(PreferenceStoreTest, AnUnreadableEntryIsKeptAsideAloneAndTheOthersSurvive) {
    // The numbers sit just outside what can be held: 2147483648 is one more than the largest
    // 32-bit int, 18446744073709551616 is 2^64, and 1e300 fits a double but not a float. Since
    // -1e400 does not even fit a double, it is set aside as text.
    const struct {
        const char* what;
        const char* entry;
        const char* kept = nullptr;  // what the aside file holds, when it differs
    } cases[] = {
        {"member not an object", "5"},
        {"float no number type holds", R"({"type": "float", "value": -1e400})",
         R"({"type": "float", "value": "-1e400"})"},
        {"unknown type", R"({"type": "double", "value": 5})"},
        {"value of the wrong type", R"({"type": "int", "value": "5"})"},
        {"fractional int", R"({"type": "int", "value": 5.5})"},
        {"int out of range", R"({"type": "int", "value": 2147483648})"},
        {"int far out of range", R"({"type": "int", "value": 18446744073709551616})"},
        {"float out of range", R"({"type": "float", "value": 1e300})"},
        {"value missing", R"({"type": "int"})"},
        {"null value", R"({"type": "int", "value": null})"},
        {"type not a text", R"({"type": ["int"], "value": 1})"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        TempFolder folder;
        // The bad entry stands between two good ones, so reading must both keep what came before
        // it and carry on after it.
        const std::string content = std::string(R"({"Progress": {"type": "string", "value": "p"},)") +
                                    R"("Bad": )" + broken.entry +
                                    R"(, "Gap": {"type": "float", "value": 0.5}})";
        TempFolder::Write(folder / "prefs.json", content);

        PreferenceStore store(folder.Path(), log);
        EXPECT_FALSE(store.HasKey("Bad"));
        EXPECT_EQ(store.GetString("Progress"), "p");
        EXPECT_EQ(store.GetFloat("Gap"), 0.5f);
        const auto aside = folder.NamesStartingWith("prefs.json.broken-");
        ASSERT_EQ(aside.size(), 1u);
        // Comparing parsed values leaves the layout of the file that was set aside out of the
        // test.
        const Json kept = Json::parse(TempFolder::Read(folder / aside.front()));
        EXPECT_EQ(kept, Json::parse(std::string(R"({"Bad": )") +
                                    (broken.kept ? broken.kept : broken.entry) + "}"));

        // The file itself no longer holds the bad entry, so the next start is clean.
        PreferenceStore again(folder.Path(), log);
        // The first store is still alive and Save was not called, so the file without the bad
        // entry must have been written while loading.
        EXPECT_EQ(again.GetString("Progress"), "p");
        EXPECT_EQ(folder.NamesStartingWith("prefs.json.broken-").size(), 1u);
    }
    EXPECT_NE(LogText().find("the other preferences are kept"), std::string::npos);
}

TEST_F(PreferenceStoreTest, KeepAsideCopiesOneEntryAsItStands) {
    auto store = Open();
    store->SetInt("Progress", 7);
    store->SetString("Coins", "x");
    EXPECT_TRUE(store->KeepAside("Progress", "not a text"));
    // An absent key gives false and creates no file, which is why exactly one file is expected
    // below.
    EXPECT_FALSE(store->KeepAside("Missing", "absent"));
    const auto aside = data.NamesStartingWith("prefs.json.broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Json::parse(TempFolder::Read(data / aside.front())),
              Json::parse(R"({"Progress": {"type": "int", "value": 7}})"));
    EXPECT_EQ(store->GetInt("Progress"), 7) << "the entry itself stays for its owner to replace";
    EXPECT_NE(LogText().find("not a text"), std::string::npos);
}

TEST_F(PreferenceStoreTest, BrokenFilesSetAsideInTheSameSecondKeepDistinctNames) {
    // The two starts normally fall within one second, so a name built from the time alone would
    // collide and the first file would be lost.
    TempFolder::Write(PrefsFile(), "{");
    Open();
    TempFolder::Write(PrefsFile(), "}");
    Open();
    EXPECT_EQ(data.NamesStartingWith("prefs.json.broken-").size(), 2u);
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAside) {
    // Reading a folder as a file fails even for a privileged user, unlike a file with its read
    // permission removed. It has to be moved away as a whole, or the save below could not put a
    // file at this path.
    std::filesystem::create_directory(PrefsFile());  // reading a folder fails
    auto store = Open();
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_EQ(data.NamesStartingWith("prefs.json.broken-").size(), 1u);
    store->SetInt("Coins", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetInt("Coins"), 3);
}

TEST_F(PreferenceStoreTest, FailedSaveLeavesTheOldFileAndKeepsTheChangesPending) {
    auto store = Open();
    store->SetString("Progress", "old");
    ASSERT_TRUE(store->Save());
    const std::string before = TempFolder::Read(PrefsFile());

    // A file-size limit makes the write itself fail part-way, the way a full disk does.
    store->SetString("Progress", std::string(64 * 1024, 'x'));
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the store can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Only the soft limit is lowered, so the process may raise it again. It applies to every file
    // the process writes, so the log must also stay below 4096 bytes while it is in force.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = store->Save();
    store->SetString("Coins", "more");  // a full disk fails every change: said once, not each
    const bool savedAgain = store->Save();
    // The results of the saves are kept in variables so that the limit and the signal handler are
    // restored before they are checked.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedAgain);
    const std::string said = LogText();
    const auto first = said.find("[error] Preferences not saved");
    ASSERT_NE(first, std::string::npos);
    // Two saves failed, yet the error may appear only once.
    EXPECT_EQ(said.find("[error] Preferences not saved", first + 1), std::string::npos);
    EXPECT_TRUE(store->HasUnsavedChanges());
    // The old file is untouched because new content goes to a temporary file first and takes the
    // real name only when complete.
    EXPECT_EQ(TempFolder::Read(PrefsFile()), before);
    EXPECT_EQ(data.NamesStartingWith("prefs.json.tmp").size(), 0u) << "temporary file removed";
    EXPECT_NE(LogText().find("Preferences not saved"), std::string::npos);

    EXPECT_TRUE(store->Save());  // the pending change gets through once the disk allows it
    EXPECT_EQ(Open()->GetString("Progress").size(), 64u * 1024u);
}

TEST_F(PreferenceStoreTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheNextStart) {
    Open()->SetInt("Coins", 4);
    // This is what a save cut off half-way leaves behind. The clean-up must go by the store's own
    // file name, so the similar file below has to survive.
    TempFolder::Write(data / "prefs.json.tmp-Ab12Cd", "{\"Coins\": {\"ty");
    TempFolder::Write(data / "other.json.tmp-Ab12Cd", "not the store's");
    auto store = Open();
    EXPECT_EQ(store->GetInt("Coins"), 4);
    EXPECT_TRUE(data.NamesStartingWith("prefs.json.tmp-").empty());
    EXPECT_EQ(data.NamesStartingWith("other.json.tmp-").size(), 1u);
}

// Where nothing can be written, the log is the only copy of an entry its reader cannot use.
TEST_F(PreferenceStoreTest, AnEntryThatCannotBeKeptAsideIsKeptInTheLog) {
    auto store = Open();
    store->SetString("Progress", "{\"_currentlevel\":");
    // Declared after the store, this object is destroyed first, before the store makes its
    // shutdown save.
    EngineTests::ReadOnlyFolder readOnly(data.Path());
    if (!readOnly.IsReadOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    EXPECT_FALSE(store->KeepAside("Progress", "damaged"));
    // The entry is logged as compact JSON on one line, with the quotes inside its text escaped, so
    // it could be copied back out of the log.
    EXPECT_NE(LogText().find(R"(could not be kept aside; it held {"Progress":{"type":"string",)"
                             R"("value":"{\"_currentlevel\":"}})"),
              std::string::npos)
        << LogText();
    EXPECT_TRUE(data.NamesStartingWith("prefs.json.broken-").empty());
}

// Saves go through the storage the store is given; a flush that fails later is not silent.
TEST_F(PreferenceStoreTest, SavesGoThroughTheGivenStorageAndAFailedFlushIsLogged) {
    // The store only gets a pointer to this object, so it is declared outside the block and
    // outlives the store.
    EngineTests::FakeDurableStorage storage;
    {
        PreferenceStore store(data.Path(), log, &storage);
        store.SetInt("Coins", 7);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(storage.replaced, std::vector<std::string>{"prefs.json"});
        EXPECT_EQ(storage.Waiting(), 1u) << "the save asked for a flush";
        // Save has already returned true by now, so the log is the only place where this later
        // failure can show up.
        storage.CompleteFlushes("quota exceeded");
        EXPECT_NE(LogText().find("quota exceeded"), std::string::npos) << LogText();
        store.SetInt("Coins", 8);
    }
    EXPECT_EQ(storage.replaced.size(), 2u) << "the shutdown save went through the storage";
    // This completes the flush requested by the shutdown save, so its callback must not reach into
    // the destroyed store.
    storage.CompleteFlushes();  // the store is gone: its flush still reports safely
    // A store with the default storage reads the value back, so the replaced content did end up in
    // the real file.
    EXPECT_EQ(PreferenceStore(data.Path(), log).GetInt("Coins"), 8);
}

// On the desktop a replace already lasts when it returns, so its flush reports before returning.
TEST_F(PreferenceStoreTest, TheDesktopStorageWritesWholeAndReportsItsFlushAtOnce) {
    Desktop::PosixDurableStorage storage;
    PreferenceStore store(data.Path(), log, &storage);
    store.SetString("Name", "desk");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(data.Path(), log).GetString("Name"), "desk");
    // The starting text tells a callback that has not run from one that has reported.
    std::string reported = "not yet";
    storage.Flush([&](const std::string& failure) { reported = failure; });
    EXPECT_EQ(reported, "");
    // The parent folder does not exist; the failure comes back as text instead of an exception,
    // and the folder is not created to make the call succeed.
    EXPECT_NE(storage.Replace(data / "missing" / "prefs.json", "{}"), "")
        << "a replace that cannot be made says why";
}
