/*
 * Checks how the data folder is chosen and made ready. Resolve gets the option and the two
 * environment values as arguments, so the table can try combinations without touching the real
 * environment. Prepare is tried on a real temporary folder and reports failure through an empty
 * path and an error text.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "tests/engine/support/TempFolder.h"

using Engine::DataFolder;
using EngineTests::TempFolder;

TEST(DataFolder, OptionThenXdgDataHomeThenHome) {
    const auto cwd = std::filesystem::current_path();
    // A null pointer stands for a variable that is not set, as distinct from one set to empty
    // text. An empty expected path means that no folder could be found.
    const struct {
        const char* what;
        const char* option;
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"option wins", "/srv/saves", "/xdg", "/home/ann", "/srv/saves"},
        {"relative option is made absolute", "run/../saves", "/xdg", "/home/ann", cwd / "saves"},
        {"xdg data home", "", "/xdg", "/home/ann", "/xdg/larkspindle"},
        {"relative xdg is ignored", "", "xdg", "/home/ann", "/home/ann/.local/share/larkspindle"},
        {"empty xdg is ignored", "", "", "/home/ann", "/home/ann/.local/share/larkspindle"},
        {"no xdg", "", nullptr, "/home/ann", "/home/ann/.local/share/larkspindle"},
        {"nothing usable", "", nullptr, nullptr, ""},
        {"relative home is unusable", "", nullptr, "ann", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::Resolve(c.option, c.xdg, c.home), c.expected) << c.what;
    }
}

TEST(DataFolder, PrepareCreatesTheFolderWithItsParents) {
    TempFolder root;
    const auto wanted = root / "a/b/data";
    std::string error;
    EXPECT_EQ(DataFolder::Prepare(wanted.string(), error), wanted);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    // Called again because every later start of the program finds the folder already there.
    EXPECT_EQ(DataFolder::Prepare(wanted.string(), error), wanted) << "an existing folder is fine";
}

TEST(DataFolder, PrepareReportsAFileInTheWay) {
    TempFolder root;
    TempFolder::Write(root / "data", "not a folder");
    std::string error;
    // A plain file has the wanted name, so no folder can be made.
    EXPECT_TRUE(DataFolder::Prepare((root / "data").string(), error).empty());
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos);
}
