/*
 * Checks the key and value store over its whole life: values change in memory, Save writes them to
 * the file, and a second store opened on the same path shows what was really kept. Further tests
 * damage the file or put odd rows into it between two openings. A damaged file is replaced as a
 * whole, while a malformed row in a sound file costs only that row. The store also has to work
 * when no file was ever opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Files moved aside next to the store.
std::vector<fs::path> DamagedCopies(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// Runs the sqlite3 command through the shell and returns its status, 0 on success. The SQL stands
// in double quotes there, so it may contain single quotes but no double quotes, dollar signs or
// backticks.
int Sqlite(const std::string& file, const std::string& sql) {
    const std::string command = "sqlite3 '" + file + "' \"" + sql + "\" > /dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(CheckHash, IsFnv1aAsASignedInt) {
    // Empty input leaves the starting value untouched: 0x811c9dc5 is 2166136261, which reads as
    // -2128831035 in a signed 32-bit integer.
    EXPECT_EQ(engine::CheckHash(""), static_cast<std::int32_t>(0x811c9dc5u));
    EXPECT_EQ(engine::CheckHash("a"), static_cast<std::int32_t>(0xe40c292cu));
    EXPECT_EQ(engine::CheckHash("foobar"), static_cast<std::int32_t>(0xbf9cf968u));
}

TEST(PreferenceStore, SavedValuesComeBackAfterAReopen) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("level", 7);
        store.SetInt("negative", -5);
        store.SetString("challengesWon", R"({"ToWrap":[0,5,2]})");
        // This key would end the statement and drop the table if it were pasted into SQL text; it
        // must travel as plain data.
        store.SetString("x'); DROP TABLE prefs; --", "still a key");
        store.SetInt("gone", 1);
        // Set and deleted before the same Save, so the key must not turn up after the reopen.
        store.DeleteKey("gone");
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.hasPendingChanges());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetInt("negative"), -5);
    EXPECT_EQ(store.GetString("challengesWon"), R"({"ToWrap":[0,5,2]})");
    EXPECT_EQ(store.GetString("x'); DROP TABLE prefs; --"), "still a key");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("level-check", 123), 123) << "absent keys read as the default";
    // A key holds either a number or a text. Asked for the other kind, the store gives the default
    // and does not convert 7 to "7".
    EXPECT_EQ(store.GetString("level", "text default"), "text default") << "an int does not read as text";
}

TEST(PreferenceStore, UnsavedChangesNeverReachTheFile) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("kept", 1);
        store.Save();
        store.SetInt("pending", 2);
        // Drops "pending", which was set after the last Save. Callers must save before they close.
        store.Close();  // closing is not saving
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_TRUE(store.HasKey("kept"));
    EXPECT_FALSE(store.HasKey("pending"));
}

TEST(PreferenceStore, DeleteAllClearsTheFileOnSave) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("a", 1);
    store.Save();
    store.DeleteAll();
    // Set after DeleteAll but written by the same Save, so the clearing must come first in the
    // file, or it would take "b" with it.
    store.SetInt("b", 2);
    store.Save();
    PreferenceStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_EQ(again.GetInt("b"), 2);
}

TEST(PreferenceStore, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"garbage", [](const std::string& f) { WriteFile(f, std::string(5000, 'x')); }},
        {"truncated",
         [](const std::string& f) {
             const std::string bytes = ReadFile(f);
             // The extra 100 bytes make the cut fall inside a page: 16384 bytes, for example,
             // would become 8292, which is not a whole number of pages.
             WriteFile(f, bytes.substr(0, bytes.size() / 2 + 100));
         }},
        {"header only", [](const std::string& f) { WriteFile(f, ReadFile(f).substr(0, 100)); }},
        {"foreign prefs table",
         [](const std::string& f) {
             // The new file is a sound database with a table of the right name, so only a check of
             // its columns can turn it down.
             fs::remove(f);
             Sqlite(f, "CREATE TABLE prefs (a INTEGER);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir.File("prefs.sqlite");
        {
            PreferenceStore store;
            ASSERT_TRUE(store.Open(file));
            // Together the values take 200 * 40 = 8000 bytes, which gives the truncation something
            // to cut away.
            for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
            store.Save();
        }
        c.damage(file);
        const std::string damagedBytes = ReadFile(file);

        PreferenceStore store;
        // False reports that the old content was not loaded; the store is nevertheless ready for
        // the writes further down.
        EXPECT_FALSE(store.Open(file));
        EXPECT_FALSE(store.problem().empty());
        EXPECT_FALSE(store.HasKey("key1"));
        const auto copies = DamagedCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadFile(copies[0].string()) == damagedBytes) << "the damaged file is kept as it was";

        store.SetInt("level", 3);
        EXPECT_TRUE(store.Save()) << "the fresh file takes writes";
        // Opened while the first store is still open, so the value has to come from the file and
        // not from that store's memory.
        PreferenceStore again;
        EXPECT_TRUE(again.Open(file));
        EXPECT_EQ(again.GetInt("level"), 3);
    }
}

TEST(PreferenceStore, MalformedRowsReadAsAbsentAndTheRestIsKept) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("good", 4);
        store.Save();
    }
    // The status must be 0: if the rows were never inserted, their keys would be absent anyway and
    // the checks below would pass without testing anything.
    ASSERT_EQ(Sqlite(file,
                     "INSERT INTO prefs VALUES ('both', 1, 'x');"
                     "INSERT INTO prefs VALUES ('neither', NULL, NULL);"
                     "INSERT INTO prefs VALUES ('text-in-int', 'abc', NULL);"
                     "INSERT INTO prefs VALUES ('too-big', 9999999999, NULL);"
                     "INSERT INTO prefs VALUES ('real', 1.5, NULL);"),
              0);
    PreferenceStore store;
    // Bad rows do not make the file damaged. A row counts when exactly one value column is filled
    // and a number is a whole 32-bit one: 9999999999 exceeds 2147483647, 1.5 stays a real, and
    // 'abc' stays text even in an integer column.
    EXPECT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("good"), 4);
    for (const char* key : {"both", "neither", "text-in-int", "too-big", "real"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
    }
}

TEST(PreferenceStore, WithoutAFileEverythingStaysInMemory) {
    PreferenceStore store;
    store.SetInt("a", 1);
    // With no file there is nothing that could fail, so Save reports success and the value stays
    // readable.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("a"), 1);
    store.ResetInMemory();
    EXPECT_FALSE(store.HasKey("a"));
}

}  // namespace
