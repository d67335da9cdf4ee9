/*
 * Opens the SQLite store file and sorts the outcome into a verdict that tells the caller whether
 * to use, keep or move it. OpenStoreFile works from outside in: file type, opening, integrity
 * check, schema comparison, then a trial write. Reads come before writes, so a damaged or foreign
 * file is recognised before anything is created in it. Transient failures are retried before they
 * count. SetAside renames a file and must be called after its handle is closed.
 */
#include "storage/StoreFile.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

#include "engine/trace/Quote.h"

namespace engine::storage {

namespace fs = std::filesystem;

// The text is also the yardstick for existing files: OwnSchema is built from it and compared by
// SQL. Changing a column here makes files with the old table count as Damaged, unless they are
// migrated first.
const char* const kStoreSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT);"
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    " game_time REAL NOT NULL, fields TEXT NOT NULL);";

namespace {

constexpr int kReadAttempts = 3;  // a read that fails this often is not a passing hiccup
constexpr auto kRetryPause = std::chrono::milliseconds(50);

// Strips the extended part of a code: 266 (SQLITE_IOERR_READ) becomes 10, SQLITE_IOERR.
int Primary(int rc) {
    return rc & 0xff;
}

bool IsTransient(int rc) {
    const int primary = Primary(rc);
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_IOERR ||
           primary == SQLITE_NOMEM;
}

bool IsDamage(int rc) {
    const int primary = Primary(rc);
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Asked only after the file has been read successfully, which is why an I/O error here means
// read-only play and not an unusable file.
bool RefusesWrites(int rc) {
    const int primary = Primary(rc);
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH || primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

using SchemaRows = std::set<std::tuple<std::string, std::string, std::string>>;

// Every object of the file's schema as (type, name, sql); SQLITE_OK or the failing code.
int ReadSchema(sqlite3* db, SchemaRows& rows) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    // SQLite stores no SQL for the indexes it makes itself, so a null column becomes an empty
    // string on both sides of the comparison.
    auto text = [stmt](int column) {
        const unsigned char* value = sqlite3_column_text(stmt, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) rows.emplace(text(0), text(1), text(2));
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

const SchemaRows& OwnSchema() {
    // Running the schema in a scratch database also yields the objects SQLite adds by itself, such
    // as sqlite_sequence for AUTOINCREMENT, so they do not count as foreign.
    static const SchemaRows rows = [] {
        SchemaRows own;
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db, kStoreSchema, nullptr, nullptr, nullptr);
        ReadSchema(db, own);
        sqlite3_close(db);
        return own;
    }();
    return rows;
}

// The first schema object that the game did not make, or empty when every one is its own.
std::string ForeignObject(const SchemaRows& rows) {
    // Checks only what the file has, so a missing table is not foreign: a new, empty file passes
    // and gets its tables in PrepareForWrites.
    for (const auto& row : rows)
        if (!OwnSchema().count(row)) return std::get<0>(row) + " " + std::get<1>(row);
    return {};
}

// Retries `step` while it fails in a way that may pass (a lock held past the busy wait, an I/O
// error); returns its last code.
template <typename Step>
int WithRetries(Step step) {
    int rc = step();
    // The first call counts as an attempt, so with 3 attempts there are at most two pauses, 100 ms
    // in all, besides any busy wait inside the step.
    for (int attempt = 1; attempt < kReadAttempts && IsTransient(rc); ++attempt) {
        std::this_thread::sleep_for(kRetryPause);
        rc = step();
    }
    return rc;
}

int QuickCheck(sqlite3* db, std::string& answer) {
    // A retry passes the same string again, so findings of the broken-off attempt must go.
    answer.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        if (!answer.empty()) answer += "; ";
        answer += text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Creates what is missing of the schema and tries one write that is rolled back, so a file that
// takes no writes is known at start, not at the first save.
int PrepareForWrites(sqlite3* db) {
    char* error = nullptr;
    // The savepoint undoes only the probe row, while the outer COMMIT keeps any tables just
    // created. A row already stored under the probe's key comes back too.
    const std::string sql =
        std::string("BEGIN IMMEDIATE;") + kStoreSchema +
        "SAVEPOINT probe;"
        "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (' probe', 0, NULL);"
        "ROLLBACK TO probe; RELEASE probe; COMMIT;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    // sqlite3_exec stops at the first error, which can leave the transaction open and the write
    // lock held.
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// Callers build the message, often from the handle's own error text, as an argument, so it is
// complete before the handle closes here.
OpenedFile Fail(sqlite3* db, FileVerdict verdict, std::string message) {
    sqlite3_close(db);
    return {nullptr, verdict, std::move(message)};
}

std::string Why(sqlite3* db, int rc) {
    const char* message = db ? sqlite3_errmsg(db) : nullptr;
    return message && *message ? message : sqlite3_errstr(rc);
}

}  // namespace

OpenedFile OpenStoreFile(const std::string& path, int lockWaitMs) {
    const std::string name = Quote(path);
    struct stat info {};
    // lstat looks at a link itself, not its target. A missing file skips these checks and is
    // created by the open below.
    if (lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) return {nullptr, FileVerdict::Damaged, name + " is a symbolic link"};
        if (!S_ISREG(info.st_mode))
            return {nullptr, FileVerdict::Unavailable, name + " is not a regular file"};
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        // A file the process may read but not write opens read-only; anything else is not ours to touch.
        const std::string why = Why(db, rc);
        // SQLite usually hands out a handle even when opening fails, and it must be closed before
        // db is reused.
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (rc != SQLITE_OK) return Fail(db, FileVerdict::Unavailable, "cannot open " + name + ": " + why);
    }
    sqlite3_busy_timeout(db, lockWaitMs);

    std::string answer;
    rc = WithRetries([&] { return QuickCheck(db, answer); });
    if (IsDamage(rc)) return Fail(db, FileVerdict::Damaged, name + " is damaged (" + Why(db, rc) + ")");
    if (rc != SQLITE_OK)
        return Fail(db, FileVerdict::Unavailable, name + " could not be read (" + Why(db, rc) + ")");
    // quick_check reports faults as ordinary rows with a success code, so the text has to be
    // compared as well; a sound file gives the single row "ok".
    if (answer != "ok") return Fail(db, FileVerdict::Damaged, name + " is damaged (" + answer + ")");

    SchemaRows schema;
    rc = WithRetries([&] {
        // An attempt that failed midway may have left rows behind.
        schema.clear();
        return ReadSchema(db, schema);
    });
    if (rc != SQLITE_OK)
        return Fail(db, IsDamage(rc) ? FileVerdict::Damaged : FileVerdict::Unavailable,
                    name + " could not be read (" + Why(db, rc) + ")");
    if (const std::string foreign = ForeignObject(schema); !foreign.empty())
        return Fail(db, FileVerdict::Damaged,
                    name + " holds a schema that is not the game's (" + foreign + ")");

    // SQLite can fall back to read-only access even when asked for read-write, so the open call's
    // success does not settle this.
    if (sqlite3_db_readonly(db, "main") == 1)
        return {db, FileVerdict::ReadOnly, name + " cannot be written (the file is read-only)"};
    rc = WithRetries([&] { return PrepareForWrites(db); });
    if (rc == SQLITE_OK) return {db, FileVerdict::Usable, {}};
    const std::string why = Why(db, rc);
    // A lock is tested before refused writes because it belongs to another process and says
    // nothing about the file; the handle is closed rather than kept for read-only play.
    if (Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED)
        return Fail(db, FileVerdict::Unavailable, name + " stays locked by another program (" + why + ")");
    if (RefusesWrites(rc)) return {db, FileVerdict::ReadOnly, name + " cannot be written (" + why + ")"};
    return Fail(db, FileVerdict::Damaged, name + " does not take the game's writes (" + why + ")");
}

bool SetAside(const std::string& path, std::string& movedTo) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::error_code ec;
    const fs::path from(path);
    fs::path to = from;
    to += ".damaged-" + std::to_string(stamp);
    // Looks for a free name: with stamp 100, ".damaged-100", then ".damaged-100-1", then
    // ".damaged-100-2". symlink_status makes a dangling link count as taken.
    for (int n = 1; fs::exists(fs::symlink_status(to, ec)); ++n) {
        to = from;
        to += ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    // rename() moves a symbolic link itself, never what it points to.
    fs::rename(from, to, ec);
    if (ec) return false;
    // A journal belongs to its file: left behind, SQLite would play it into the new, empty store.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        // The suffix goes after the new name, so "a.db-wal" becomes "a.db.damaged-100-wal" and
        // SQLite still finds it beside the moved file.
        fs::path side = from;
        side += suffix;
        if (!fs::exists(fs::symlink_status(side, ec))) continue;
        fs::path sideTo = to;
        sideTo += suffix;
        fs::rename(side, sideTo, ec);
    }
    movedTo = to.string();
    return true;
}

}  // namespace engine::storage
