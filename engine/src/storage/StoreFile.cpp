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

// A header whose schema format this SQLite does not know is said with a plain error code.
bool IsUnsupportedFormat(sqlite3* db, int rc) {
    const char* message = db ? sqlite3_errmsg(db) : nullptr;
    return Primary(rc) == SQLITE_ERROR && message && std::string(message) == "unsupported file format";
}

// Asked only after the file has been read successfully, which is why an I/O error here means
// read-only play and not an unusable file.
bool RefusesWrites(int rc) {
    const int primary = Primary(rc);
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH || primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

// Every object of a file's schema as (type, name, table, sql).
using SchemaRow = std::tuple<std::string, std::string, std::string, std::string>;
using SchemaRows = std::set<SchemaRow>;

// SQLITE_OK or the failing code.
int ReadSchema(sqlite3* db, SchemaRows& rows) {
    sqlite3_stmt* stmt = nullptr;
    int rc =
        sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    auto text = [stmt](int column) {
        const unsigned char* value = sqlite3_column_text(stmt, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) rows.emplace(text(0), text(1), text(2), text(3));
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

constexpr const char* kAnalyticsTable = "events";
// Where an analytics table that is not the game's goes, inside the same file.
constexpr const char* kAsidePrefix = "events_set_aside_";

// What of a file's schema the game did not make, in two parts: what belongs to the analytics
// table (another shape, a trigger or an index on it), which can be moved out of the way while the
// progress stays, and anything else, which makes the file one the game cannot trust.
struct ForeignObjects {
    std::string analytics;  // the first such object, "type name"
    std::string other;
};

ForeignObjects FindForeign(const SchemaRows& rows) {
    ForeignObjects found;
    for (const auto& row : rows) {
        if (OwnSchema().count(row)) continue;
        const auto& [type, name, table, sql] = row;
        if (table.starts_with(kAsidePrefix)) continue;  // set aside by an earlier start
        const bool onAnalytics =
            table == kAnalyticsTable && (type == "table" || type == "trigger" || type == "index");
        std::string& slot = onAnalytics ? found.analytics : found.other;
        if (slot.empty()) slot = type + " " + name;
    }
    return found;
}

// Renames the analytics table (its triggers and indexes go with it) to a free name, so that the
// game's own is made afresh beside it; SQLITE_OK with the new name, or the failing code.
int MoveAnalyticsAside(sqlite3* db, const SchemaRows& rows, std::string& movedTo) {
    int n = 1;
    auto taken = [&rows](const std::string& name) {
        for (const auto& row : rows)
            if (std::get<1>(row) == name) return true;
        return false;
    };
    while (taken(kAsidePrefix + std::to_string(n))) ++n;
    movedTo = kAsidePrefix + std::to_string(n);
    // The legacy rename moves the table without reparsing the triggers' bodies, which may name
    // tables that are not there.
    const std::string sql = "PRAGMA legacy_alter_table = ON; BEGIN IMMEDIATE; ALTER TABLE events RENAME TO " +
                            movedTo + "; COMMIT; PRAGMA legacy_alter_table = OFF;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA legacy_alter_table = OFF", nullptr, nullptr, nullptr);
    return rc;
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

// SQLite's own words, which may quote the file's damaged bytes: escaped and cut to one line.
std::string Why(sqlite3* db, int rc) {
    const char* message = db ? sqlite3_errmsg(db) : nullptr;
    return OneLine(message && *message ? message : sqlite3_errstr(rc));
}

}  // namespace

OpenedFile OpenStoreFile(const std::string& given, int lockWaitMs) {
    const std::string name = Quote(given);
    // The folders on the way are the owner's choice (a home reached through a link); only the
    // file's own place must not be a link, so the folder is resolved and the file opened in it.
    std::error_code ec;
    const fs::path place(given);
    const fs::path folder = fs::canonical(place.has_parent_path() ? place.parent_path() : fs::path("."), ec);
    const std::string path = ec ? given : (folder / place.filename()).string();
    struct stat info {};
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
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (rc != SQLITE_OK) return Fail(db, FileVerdict::Unavailable, "cannot open " + name + ": " + why);
    }
    sqlite3_busy_timeout(db, lockWaitMs);

    std::string answer;
    rc = WithRetries([&] { return QuickCheck(db, answer); });
    if (IsDamage(rc) || IsUnsupportedFormat(db, rc))
        return Fail(db, FileVerdict::Damaged, name + " is damaged (" + Why(db, rc) + ")");
    if (rc != SQLITE_OK)
        return Fail(db, FileVerdict::Unavailable, name + " could not be read (" + Why(db, rc) + ")");
    if (answer != "ok") return Fail(db, FileVerdict::Damaged, name + " is damaged (" + OneLine(answer) + ")");

    SchemaRows schema;
    rc = WithRetries([&] {
        schema.clear();
        return ReadSchema(db, schema);
    });
    if (rc != SQLITE_OK)
        return Fail(db, IsDamage(rc) ? FileVerdict::Damaged : FileVerdict::Unavailable,
                    name + " could not be read (" + Why(db, rc) + ")");
    const ForeignObjects foreign = FindForeign(schema);
    if (!foreign.other.empty())
        return Fail(db, FileVerdict::Damaged,
                    name + " holds a schema that is not the game's (" + OneLine(foreign.other) + ")");

    // A read-only file keeps no analytics, so a foreign table of them is no matter there.
    if (sqlite3_db_readonly(db, "main") == 1)
        return {db, FileVerdict::ReadOnly, name + " cannot be written (the file is read-only)"};
    std::string message;
    if (!foreign.analytics.empty()) {
        std::string movedTo;
        rc = WithRetries([&] { return MoveAnalyticsAside(db, schema, movedTo); });
        if (Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED)
            return Fail(db, FileVerdict::Unavailable,
                        name + " stays locked by another program (" + Why(db, rc) + ")");
        if (RefusesWrites(rc))
            return {db, FileVerdict::ReadOnly, name + " cannot be written (" + Why(db, rc) + ")"};
        if (rc != SQLITE_OK)
            return Fail(db, FileVerdict::Damaged,
                        name + " holds an analytics table that is not the game's (" +
                            OneLine(foreign.analytics) + ") and it could not be moved (" + Why(db, rc) + ")");
        message = name + " held an analytics table that is not the game's (" + OneLine(foreign.analytics) +
                  "); it was renamed to '" + movedTo + "' in the same file and the progress kept";
    }
    rc = WithRetries([&] { return PrepareForWrites(db); });
    if (rc == SQLITE_OK) return {db, FileVerdict::Usable, message};
    const std::string why = Why(db, rc);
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
