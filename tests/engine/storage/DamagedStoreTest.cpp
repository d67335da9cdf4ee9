/*
 * Runs PreferenceStore and the data folder's lock against real files that are cut, overwritten,
 * altered through SQLite, locked, linked or write-protected, and checks both the answer and what
 * is left on disk. Most store tests take the same path: WriteHealthyStore builds a good file, the
 * test changes the file or its surroundings, and a fresh store opens it. AsideCopies, StoredInt
 * and Schema then inspect the folder and the file without going through the store, so its own
 * report is never the only evidence.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"

// What the store does with every kind of file it may find where its save should be: it opens it,
// opens it read-only and warns, sets it aside, or leaves it alone and plays in memory. It never
// crashes and never moves a healthy file.

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Opens means writable with nothing moved. SetAside means Open returns false, the file is renamed
// with ".damaged-" in its name, and the store carries on in a fresh file. LeftAlone means Open
// returns false and nothing is moved.
enum class Outcome { Opens, SetAside, LeftAlone };

// Looks at the given folder only, not below it, so tests that keep their store in "data" must pass
// that folder. The order of the result is unspecified; callers check the count before they index.
std::vector<fs::path> AsideCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// Works on a connection of its own, like another program would. sqlite3_open creates a missing
// file, which the cases that first remove the store rely on. The statement is checked with EXPECT
// rather than ASSERT so that the message is freed and the connection closed after a failure too.
void Sql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Reads the file past any open store, so it shows what was committed and not what a store holds in
// memory. A missing row gives -1, which cannot be mistaken for the levels the tests save.
int StoredInt(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// A store of 300 keys, level 12 among them.
void WriteHealthyStore(const std::string& file) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("level", 12);
    // The values alone take 300 * 60 = 18000 bytes, so the file covers several pages of 4096
    // bytes. The cases that cut it after 4196 bytes or change the byte at 4096 need a second page
    // to damage.
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(60, 'v'));
    ASSERT_TRUE(store.Save());
}

// XOR with a mask that is not zero is sure to change the byte, whatever it held. Offsets count
// from 0, so 4096 is the first byte after the first 4096-byte page.
void FlipByte(const std::string& file, std::size_t at, unsigned char mask) {
    std::string bytes = ReadFile(file);
    ASSERT_LT(at, bytes.size());
    bytes[at] = static_cast<char>(bytes[at] ^ mask);
    WriteFile(file, bytes);
}

TEST(DamagedStore, EachKindOfFileHasItsOwnOutcome) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
        Outcome outcome;
    };
    // Each row starts from the healthy store and changes it in place, or removes it and builds
    // something else. "Truncated" keeps 4096 + 100 bytes: one whole page and a torn piece of the
    // next. For the schema format the mask 0x04 ^ 0x05 is 1, which turns a stored 4 into 5, just
    // past the highest format.
    const Case cases[] = {
        {"healthy", [](const std::string&) {}, Outcome::Opens},
        {"empty file", [](const std::string& f) { WriteFile(f, ""); }, Outcome::Opens},
        {"truncated", [](const std::string& f) { WriteFile(f, ReadFile(f).substr(0, 4096 + 100)); },
         Outcome::SetAside},
        {"zeroed", [](const std::string& f) { WriteFile(f, std::string(ReadFile(f).size(), '\0')); },
         Outcome::SetAside},
        {"random bytes",
         [](const std::string& f) {
             std::string bytes(20000, '\0');
             // The fixed start value gives the same bytes on every run. The product wraps at 32
             // bits and the top 8 bits are kept: the first step leaves 87628868, whose top byte is
             // 5, so the file does not even begin with the 'S' of SQLite's header.
             std::uint32_t x = 12345;
             for (char& c : bytes) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
             WriteFile(f, bytes);
         },
         Outcome::SetAside},
        // The first byte of page 2 says what kind of b-tree page it is.
        {"flipped page type", [](const std::string& f) { FlipByte(f, 4096, 0x5a); }, Outcome::SetAside},
        {"another program's database",
         [](const std::string& f) {
             // Without the removal the table would be added to the healthy store, which would be a
             // different case.
             fs::remove(f);
             Sql(f, "CREATE TABLE songs (title TEXT);");
         },
         Outcome::SetAside},
        {"a trigger on prefs",
         [](const std::string& f) {
             // The abort makes every insert into prefs fail, so a store that accepted this file
             // could read old progress but add no new key.
             Sql(f, "CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
         },
         Outcome::SetAside},
        {"a view", [](const std::string& f) { Sql(f, "CREATE VIEW everything AS SELECT * FROM prefs;"); },
         Outcome::SetAside},
        // Bytes 36-39 count the free pages: the check answers over two lines that the list is short.
        {"a freelist count that is wrong", [](const std::string& f) { FlipByte(f, 39, 0x07); },
         Outcome::SetAside},
        // Bytes 44-47 hold the schema format, 4 at most; SQLite gives a plain error for a larger one.
        {"an unknown schema format", [](const std::string& f) { FlipByte(f, 47, 0x04 ^ 0x05); },
         Outcome::SetAside},
        // The analytics table is not progress: it is moved out of the way inside the file.
        {"analytics of another shape",
         [](const std::string& f) { Sql(f, "DROP TABLE events; CREATE TABLE events (what TEXT);"); },
         Outcome::Opens},
        {"a trigger on analytics",
         [](const std::string& f) {
             // Left in place, this trigger would delete all progress with the first analytics row.
             // A later test appends an event to such a file and checks that the level survives.
             Sql(f, "CREATE TRIGGER wipe AFTER INSERT ON events BEGIN DELETE FROM prefs; END;");
         },
         Outcome::Opens},
        {"prefs with a constraint",
         [](const std::string& f) {
             fs::remove(f);
             // The columns have the right names and types, but the constraint refuses every number
             // from 0 up, such as level 12. A check of names and types alone would accept the
             // table and then fail to save.
             Sql(f,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER CHECK (int_value < 0),"
                 " text_value TEXT);");
         },
         Outcome::SetAside},
        {"wrong column types",
         [](const std::string& f) {
             fs::remove(f);
             // Here the column names and the key are right and only the two value types differ.
             Sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value TEXT, text_value BLOB);");
         },
         Outcome::SetAside},
        {"a folder in its place",
         [](const std::string& f) {
             // The file has to go first, because a folder cannot be created where a file stands.
             fs::remove(f);
             fs::create_directory(f);
         },
         Outcome::LeftAlone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that the count of aside copies includes nothing from the
        // case before.
        TempDir dir;
        const std::string file = dir.File("prefs.sqlite");
        WriteHealthyStore(file);
        c.make(file);
        const bool wasFile = fs::is_regular_file(file);
        // Taken after the damage, so the aside copy is compared with the file as the store found
        // it. A folder has no bytes to read and leaves this empty.
        const std::string before = wasFile ? ReadFile(file) : std::string();

        PreferenceStore store;
        const bool opened = store.Open(file);
        // SQLite's check answers in lines of its own and may quote the damaged bytes.
        EXPECT_EQ(store.problem().find('\n'), std::string::npos) << store.problem();
        switch (c.outcome) {
            case Outcome::Opens:
                EXPECT_TRUE(opened) << store.problem();
                EXPECT_TRUE(store.writable());
                EXPECT_TRUE(AsideCopies(dir.path()).empty());
                break;
            case Outcome::SetAside: {
                EXPECT_FALSE(opened);
                EXPECT_NE(store.problem().find("moved to"), std::string::npos) << store.problem();
                const auto copies = AsideCopies(dir.path());
                // ASSERT, because the next line indexes the list. The bytes are then compared
                // inside EXPECT_TRUE, which keeps a failure from printing the whole binary file.
                ASSERT_EQ(copies.size(), 1u);
                EXPECT_TRUE(ReadFile(copies[0].string()) == before) << "kept as it was found";
                // Nothing is salvaged from the damaged file: the fresh store starts without the
                // old level, and the save below must go to the new file.
                EXPECT_FALSE(store.HasKey("level"));
                store.SetInt("level", 2);
                EXPECT_TRUE(store.Save()) << "a fresh file takes the new progress";
                break;
            }
            case Outcome::LeftAlone:
                EXPECT_FALSE(opened);
                EXPECT_FALSE(store.problem().empty());
                EXPECT_TRUE(AsideCopies(dir.path()).empty());
                break;
        }
    }
}

TEST(DamagedStore, ALockHeldPastTheWaitLeavesTheFileAloneAndALockReleasedInTimeIsWaitedFor) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    WriteHealthyStore(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE keeps other connections from reading as well as writing. The INSERT makes the
    // transaction change a page, so SQLite's rollback journal appears beside the file, as the
    // check below expects.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('theirs', 1, NULL);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        PreferenceStore store;
        // The lock is not released inside this block, so a short wait is enough to see Open give
        // up.
        store.SetLockWait(20);
        EXPECT_FALSE(store.Open(file));
        EXPECT_NE(store.problem().find("left as it is"), std::string::npos) << store.problem();
        EXPECT_TRUE(AsideCopies(dir.path()).empty()) << "a locked file is not damaged";
        EXPECT_TRUE(fs::exists(file + "-journal")) << "the other program's journal is not ours to touch";
    }
    // The other program ends its transaction while the store waits (the wait is far longer than any
    // pause of a busy machine).
    std::thread release([other] {
        // Until the join, the connection belongs to this thread alone. The pause lets Open below
        // meet the lock first; if it came later, it would simply find the file free.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    PreferenceStore store;
    store.SetLockWait(60000);
    // EXPECT and not ASSERT: leaving the test here would destroy a thread that is not yet joined,
    // which ends the whole program.
    EXPECT_TRUE(store.Open(file)) << store.problem();
    // The join comes before the close, since the thread may still be using the connection.
    release.join();
    EXPECT_EQ(store.GetInt("level"), 12);
    sqlite3_close(other);
}

TEST(DamagedStore, ASymbolicLinkIsRefusedAndMovedWithoutTouchingItsTarget) {
    TempDir dir;
    // The target lies outside the "data" folder, so what happens to the link and what happens to
    // the target can be told apart.
    const std::string target = dir.File("elsewhere.sqlite");
    WriteHealthyStore(target);
    const std::string targetBytes = ReadFile(target);
    fs::create_directory(dir.path() / "data");
    const std::string file = (dir.path() / "data" / "prefs.sqlite").string();
    fs::create_symlink(target, file);

    PreferenceStore store;
    EXPECT_FALSE(store.Open(file));
    EXPECT_NE(store.problem().find("symbolic link"), std::string::npos) << store.problem();
    store.SetInt("level", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(ReadFile(target) == targetBytes);
    // A journal here would mean that SQLite had begun a write to the target through the link.
    EXPECT_FALSE(fs::exists(target + "-journal"));
    EXPECT_FALSE(fs::is_symlink(file)) << "a real store replaces the link";
    ASSERT_EQ(AsideCopies(dir.path() / "data").size(), 1u);
    // Had the store copied the contents or renamed the target, the aside entry would be a regular
    // file instead of a link.
    EXPECT_TRUE(fs::is_symlink(AsideCopies(dir.path() / "data")[0])) << "the link itself was moved";
}

constexpr int kCannotReach = 77;  // the system keeps other users out of the temp folder

// Runs `check` in a child process that cannot write where root could (permissions do not bind
// root, and tests often run as root); returns its exit code.
int AsAnUnprivilegedUser(const std::function<int()>& check) {
    // The child works on a copy of the parent's memory: `check` sees every captured variable, but
    // its changes never reach the parent. Only the exit code comes back, so checks must report
    // through it and not through EXPECT.
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because once the user id is dropped the process may no
        // longer change its group. 90 means that one of the two failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // _exit skips destructors and exit handlers, so the child neither cleans up objects that
        // belong to the parent nor writes buffered test output a second time.
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code. 99 stands for that, so a crash counts as a
    // failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST(DamagedStore, AReadOnlyFolderOrFileOpensForReadingAndSaysOnceThatNothingIsKept) {
    for (const bool readOnlyFolder : {true, false}) {
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "read-only file");
        TempDir dir;
        const fs::path data = dir.path() / "data";
        fs::create_directory(data);
        const std::string file = (data / "prefs.sqlite").string();
        WriteHealthyStore(file);
        const std::string before = ReadFile(file);
        // Lets the other user pass through the temporary folder to reach "data".
        chmod(dir.path().c_str(), 0755);
        // Each round blocks writing in one way only. First the file is writable but its folder is
        // not, so SQLite cannot create a journal beside it; then the folder is open to all and the
        // file itself is read-only.
        chmod(data.c_str(), readOnlyFolder ? 0555 : 0777);
        chmod(file.c_str(), readOnlyFolder ? 0666 : 0444);

        const int code = AsAnUnprivilegedUser([&] {
            // Tells a folder that is out of reach from a store that fails. Without it, Open's
            // failure would be reported as 1 and blamed on the store.
            if (access(file.c_str(), R_OK) != 0) return kCannotReach;
            PreferenceStore store;
            int warnings = 0;
            store.SetWarningSink([&](const std::string&) { ++warnings; });
            // Each return value from 1 to 5 names the step that failed, as the number is all the
            // parent gets to see.
            if (!store.Open(file)) return 1;
            if (store.writable() || store.problem().find("cannot be written") == std::string::npos) return 2;
            if (store.GetInt("level") != 12) return 3;
            store.SetInt("level", 13);
            if (store.Save()) return 4;
            // A second failing save, so that a warning given on every attempt would be counted
            // too.
            store.Save();
            if (warnings != 0) return 5;  // said once, at open (the caller prints problem())
            return 0;
        });
        if (code == kCannotReach) GTEST_SKIP() << "an unprivileged user cannot reach the test folder here";
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(ReadFile(file) == before);
        EXPECT_TRUE(AsideCopies(data).empty());
    }
}

TEST(DamagedStore, AFailingSaveIsSaidOnceAndAnalyticsNeverHoldBackProgress) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    WriteHealthyStore(file);
    PreferenceStore store;
    std::vector<std::string> warnings;
    store.SetWarningSink([&](const std::string& message) { warnings.push_back(message); });
    ASSERT_TRUE(store.Open(file));

    // Another program breaks the events table after the game opened the file.
    Sql(file, "CREATE TRIGGER no_events BEFORE INSERT ON events BEGIN SELECT RAISE(ABORT, 'no'); END;");
    store.SetInt("level", 13);
    store.AppendEvent("level_won", "{}", 1.0);
    EXPECT_TRUE(store.Save()) << "progress is saved in a transaction of its own";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("analytics"), std::string::npos);

    Sql(file, "CREATE TRIGGER no_prefs BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
    store.SetInt("level", 14);
    EXPECT_FALSE(store.Save());
    // The new level must stay queued for a later save, or a passing fault would cost the player
    // progress.
    EXPECT_TRUE(store.hasPendingChanges()) << "a failed save keeps what it could not write";
    EXPECT_FALSE(store.Save());
    // The one warning was already spent on the analytics failure. Two refused saves of prefs add
    // no second one, and callers learn of them from Save's result alone.
    EXPECT_EQ(warnings.size(), 1u) << "said once per file";

    // Read from the file, because the store's memory already holds 14.
    EXPECT_EQ(StoredInt(file, "level"), 13) << "the last good save stands";
}

TEST(DataFolder, IsCreatedPrivateWhateverTheUmaskAndHoldsOneGame) {
    TempDir dir;
    const std::string folder = (dir.path() / "a" / "hooprun").string();
    // With the mask at 0 the system removes no permission bits, so the 0700 found below must come
    // from MakeDataFolder itself. The mask belongs to the whole process and is put back before the
    // first ASSERT can leave the test.
    const mode_t old = umask(0);
    std::string error;
    const bool made = engine::MakeDataFolder(folder, error);
    umask(old);
    ASSERT_TRUE(made) << error;
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    engine::DataFolderLock first;
    ASSERT_EQ(first.Acquire(folder, error), engine::DataFolderLock::Result::Held) << error;
    // Both locks are taken in the same process while `first` is still in scope. A lock that
    // counted per process, as POSIX record locks do, would let the second one through.
    engine::DataFolderLock second;
    EXPECT_EQ(second.Acquire(folder, error), engine::DataFolderLock::Result::InUse);
    EXPECT_NE(error.find("another Hoop Run"), std::string::npos);
}

// Returns the SQL of every table, index and trigger, one per line in order of name. Indexes that
// SQLite makes for a primary key have no SQL, so a null value becomes an empty line.
std::string Schema(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string schema;
    sqlite3_exec(
        db, "SELECT sql FROM sqlite_master ORDER BY name",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += std::string(values[0] ? values[0] : "") + "\n";
            // Any other value would make SQLite stop after this row.
            return 0;
        },
        &schema, nullptr);
    sqlite3_close(db);
    return schema;
}

TEST(DamagedStore, AForeignAnalyticsTableIsMovedAsideOnceAndTheProgressKept) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    WriteHealthyStore(file);
    Sql(file,
        "DROP TABLE events; CREATE TABLE events (what TEXT);"
        "CREATE TRIGGER wipe AFTER INSERT ON events BEGIN DELETE FROM prefs; END;");
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file)) << store.problem();
        EXPECT_EQ(store.GetInt("level"), 12);
        EXPECT_EQ(store.problem().find('\n'), std::string::npos);
        EXPECT_NE(store.problem().find("renamed to 'events_set_aside_1'"), std::string::npos)
            << store.problem();
        // This insert would fire the wipe trigger if it were still attached to the table named
        // events.
        store.AppendEvent("level_won", "{}", 1.0);
        store.SetInt("level", 13);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(StoredInt(file, "level"), 13) << "the foreign trigger went with its table and wiped nothing";
    // SQLite writes the new name in double quotes when it renames a table, hence the quotes in the
    // expected text. The old column shows that the table was kept and not created afresh.
    EXPECT_NE(Schema(file).find("CREATE TABLE \"events_set_aside_1\" (what TEXT)"), std::string::npos)
        << Schema(file);
    PreferenceStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.problem(), "") << "said once: the table set aside is known at the next start";
    EXPECT_TRUE(AsideCopies(dir.path()).empty());
}

// Homes are often reached through a link; only the store file's own place is refused as one.
TEST(DamagedStore, AFolderReachedThroughASymbolicLinkOpensTheStoreInIt) {
    TempDir dir;
    fs::create_directory(dir.path() / "disk");
    // The link is a parent folder of the store. The last part of the path is an ordinary file,
    // unlike in the link test above.
    fs::create_directory_symlink(dir.path() / "disk", dir.path() / "home");
    const std::string file = (dir.path() / "home" / "prefs.sqlite").string();
    WriteHealthyStore(file);
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file)) << store.problem();
    EXPECT_TRUE(store.writable());
    EXPECT_EQ(store.GetInt("level"), 12);
    // The path is reported as it was given, not resolved to the "disk" folder.
    EXPECT_EQ(store.path(), file);
    // symlink_status does not follow a link in the last place, so this proves that a real file was
    // written into "disk".
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / "disk" / "prefs.sqlite")));
}

// A lock through a link locks another file than the next game's; a FIFO or a folder is no lock.
TEST(DataFolder, ALockThatIsNotAPlainFileIsRefused) {
    struct Case {
        const char* name;
        void (*make)(const std::string& lock, const std::string& elsewhere);
        const char* says;
    };
    const Case cases[] = {
        {"a link to a file",
         [](const std::string& lock, const std::string& elsewhere) {
             // The target must exist here, or this row would be the same as the dangling link
             // below.
             WriteFile(elsewhere, "");
             fs::create_symlink(elsewhere, lock);
         },
         "symbolic link"},
        {"a dangling link",
         [](const std::string& lock, const std::string& elsewhere) { fs::create_symlink(elsewhere, lock); },
         "symbolic link"},
#ifndef __EMSCRIPTEN__  // node's file system, under the browser build's tests, makes no FIFOs
        {"a FIFO", [](const std::string& lock, const std::string&) { mkfifo(lock.c_str(), 0600); },
         "not a regular file"},
#endif
        {"a folder", [](const std::string& lock, const std::string&) { fs::create_directory(lock); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.File("data");
        fs::create_directory(folder);
        c.make(folder + "/hooprun.lock", dir.File("elsewhere"));
        // Asks about the entry itself. Following the link would report the dangling one as not
        // found and the other as a regular file, and a replaced link could go unnoticed.
        const fs::file_type before = fs::symlink_status(folder + "/hooprun.lock").type();
        std::string error;
        engine::DataFolderLock lock;
        // Refused is kept apart from InUse: no other game holds the lock, the entry just cannot
        // serve as one.
        EXPECT_EQ(lock.Acquire(folder, error), engine::DataFolderLock::Result::Refused);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(folder + "/hooprun.lock").type(), before) << "left as it was found";
    }
}

}  // namespace
