/*
 * Keeps key/value preferences and analytics events for an SQLite file. Open loads the rows into
 * values_, and reads are answered from there without touching the file. Changes go to values_ at
 * once and to pending_ as well; Save writes pending_ in one transaction and the events in another.
 * When the file cannot be used, db_ stays null and the same calls work on memory alone. WritePrefs
 * and WriteEvents both end in Commit, which leaves the reason for a failure in lastError_.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/trace/Quote.h"
#include "storage/StoreFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    // Finalising has to come before the connection closes: sqlite3_close refuses while statements
    // are left.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    void BindText(int index, const std::string& text) {
        // The length is given in bytes, so a zero byte inside the text does not end it.
        // SQLITE_TRANSIENT has SQLite take its own copy, so the caller's string may go away.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    bool Run() {
        const int rc = sqlite3_step(stmt_);
        // Resetting makes the statement ready for the next row, and clearing keeps this row's
        // values out of it.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

struct PreferenceStore::Db {
    sqlite3* handle = nullptr;
    ~Db() { sqlite3_close(handle); }
};

// FNV-1a over the bytes, with the unsigned product wrapping modulo 2^32. The same bits are then
// read as signed: "a" hashes to 0xE40C292C and returns -468965076.
std::int32_t CheckHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // As unsigned char, a byte above 127 is not sign-extended into the upper bits of the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    // Close drops the connection without writing, so pending changes have to be saved first.
    Save();
    Close();
}

bool PreferenceStore::isOpen() const {
    return db_ != nullptr;
}

// values_ and pending_ survive, so play can go on in memory after the file is given up.
void PreferenceStore::Close() {
    delete db_;
    db_ = nullptr;
    readOnly_ = false;
    path_.clear();
}

void PreferenceStore::ResetInMemory() {
    Close();
    values_.clear();
    pending_.clear();
    events_.clear();
    clearPending_ = false;
    problem_.clear();
    warned_ = false;
}

// Returns true only when the values in the file were loaded. False can still leave a working
// store: after a damaged file is moved aside and a new one opened, isOpen() is true and the values
// start empty.
bool PreferenceStore::Open(const std::string& path) {
    ResetInMemory();
    path_ = path;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) fs::create_directories(parent, ec);

    storage::OpenedFile file = storage::OpenStoreFile(path, lockWaitMs_);
    if (file.verdict == storage::FileVerdict::Usable || file.verdict == storage::FileVerdict::ReadOnly) {
        db_ = new Db{file.handle};
        readOnly_ = file.verdict == storage::FileVerdict::ReadOnly;
        const int rc = LoadValues();
        if (rc == SQLITE_OK) {
            if (readOnly_) {
                problem_ = file.message + "; progress made now will not be kept";
                warned_ = true;
            } else {
                // What was mended on the way in (an analytics table moved aside) is said once.
                problem_ = file.message;
            }
            return true;
        }
        // The connection is closed before the file may be moved aside below. Close also clears
        // path_, which is then put back.
        Close();
        path_ = path;
        // The low byte is the primary code: 267, SQLITE_CORRUPT_VTAB, gives 11, SQLITE_CORRUPT.
        // Only damage leads to moving the file; another read error leaves it in place.
        const int primary = rc & 0xff;
        file.verdict = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB
                           ? storage::FileVerdict::Damaged
                           : storage::FileVerdict::Unavailable;
        file.message = Quote(path) + " could not be read to the end (" + sqlite3_errstr(rc) + ")";
    }
    if (file.verdict == storage::FileVerdict::Unavailable) {
        Close();
        problem_ = file.message + "; the file is left as it is and progress is kept in memory only";
        warned_ = true;
        return false;
    }
    std::string movedTo;
    if (!storage::SetAside(path, movedTo)) {
        Close();
        problem_ = file.message + "; it could not be moved aside, so progress is kept in memory only";
        warned_ = true;
        return false;
    }
    problem_ = file.message + "; it was moved to " + Quote(movedTo) + "; starting from defaults";
    path_ = path;
    storage::OpenedFile fresh = storage::OpenStoreFile(path, lockWaitMs_);
    if (fresh.verdict == storage::FileVerdict::Usable) {
        db_ = new Db{fresh.handle};
        return false;
    }
    // No Db took this handle over, so it has to be closed here.
    if (fresh.handle) sqlite3_close(fresh.handle);
    problem_ += "; a new store could not be made (" + fresh.message + "), so progress is kept in memory only";
    warned_ = true;
    return false;
}

int PreferenceStore::LoadValues() {
    Statement select(db_->handle, "SELECT key, int_value, text_value FROM prefs");
    if (!select.ok()) {
        // A read-only file made before the prefs table existed holds no values: that is not damage.
        return readOnly_ ? SQLITE_OK : sqlite3_errcode(db_->handle);
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) continue;
        const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        const int intType = sqlite3_column_type(select.get(), 1);
        const int textType = sqlite3_column_type(select.get(), 2);
        // A row must hold exactly one value of the right kind; anything else reads as absent.
        if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
            const sqlite3_int64 v = sqlite3_column_int64(select.get(), 1);
            // An integer outside 32 bits, such as 3000000000, is skipped instead of being cut down
            // to a wrong number.
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                values_[key] = static_cast<std::int32_t>(v);
        } else if (textType == SQLITE_TEXT && intType == SQLITE_NULL) {
            values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2)));
        }
    }
    if (rc != SQLITE_DONE) {
        // A read that stops early leaves no values at all, so the game never runs on half of its
        // progress.
        values_.clear();
        return rc;
    }
    return SQLITE_OK;
}

void PreferenceStore::Warn(const std::string& message) {
    // One warning per opened store: the flag stays set until ResetInMemory.
    if (warned_) return;
    warned_ = true;
    problem_ = message;
    if (warningSink_) warningSink_(message);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A key that holds text is treated like a missing one.
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
    // pending_ holds one entry per key, so a later change replaces an earlier one before Save.
    pending_[key] = Value(value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    pending_[key] = Value(value);
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

std::optional<PreferenceStore::Value> PreferenceStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void PreferenceStore::Set(const std::string& key, const Value& value) {
    values_[key] = value;
    pending_[key] = value;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    // An empty optional tells WritePrefs to delete the row. It is noted even when values_ lacks
    // the key, because the file may hold a row that LoadValues skipped.
    pending_[key] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Earlier changes are void once everything goes. Those made after this are kept, since
    // WritePrefs empties the table before it writes them.
    pending_.clear();
    clearPending_ = true;
}

void PreferenceStore::AppendEvent(const std::string& name, const std::string& jsonFields, double gameTime) {
    events_.push_back({name, jsonFields, gameTime});
}

bool PreferenceStore::Save() {
    if (!db_) {
        // In memory only: nothing to write, and nothing is lost by keeping it pending.
        events_.clear();
        pending_.clear();
        clearPending_ = false;
        return true;
    }
    if (readOnly_) {
        events_.clear();
        // Changes stay pending, and the answer is false while there are some.
        return !hasPendingChanges();
    }
    bool saved = true;
    // Worked out now, because both lists may be empty by the time the hook is considered.
    const bool writing = hasPendingChanges() || !events_.empty();
    if (hasPendingChanges()) {
        if (WritePrefs()) {
            pending_.clear();
            clearPending_ = false;
        } else {
            Warn("saving to " + Quote(path_) + " failed (" + lastError_ +
                 "); the game plays on, but progress may not be kept");
            // pending_ is kept, so the next Save tries the whole set again.
            saved = false;
        }
    }
    // Analytics go in a transaction of their own: a table that refuses them never holds back progress.
    if (!events_.empty() && !WriteEvents())
        Warn("analytics events could not be written to " + Quote(path_) + " (" + lastError_ + ")");
    // Events that could not be written are dropped, not retried, and do not change the result.
    events_.clear();
    if (writing && WrittenHook()) WrittenHook()();
    return saved;
}

std::function<void()>& PreferenceStore::WrittenHook() {
    static std::function<void()> hook;
    return hook;
}

bool PreferenceStore::WritePrefs() {
    sqlite3* db = db_->handle;
    // IMMEDIATE takes the write lock up front, so a file locked by another writer fails here and
    // not halfway through.
    if (!Exec(db, "BEGIN IMMEDIATE")) return Commit(false);
    bool ok = !clearPending_ || Exec(db, "DELETE FROM prefs");
    {
        Statement putInt(db,
                         "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)");
        Statement putText(db,
                          "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2)");
        Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
        // The first failure ends the loop and Commit rolls back, so the file gets all of the
        // changes or none.
        ok = ok && putInt.ok() && putText.ok() && remove.ok();
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            const auto& [key, value] = *it;
            if (!value) {
                remove.BindText(1, key);
                ok = remove.Run();
            } else if (const auto* i = std::get_if<std::int32_t>(&*value)) {
                putInt.BindText(1, key);
                sqlite3_bind_int(putInt.get(), 2, *i);
                ok = putInt.Run();
            } else {
                putText.BindText(1, key);
                putText.BindText(2, std::get<std::string>(*value));
                ok = putText.Run();
            }
        }
    }
    return Commit(ok);
}

bool PreferenceStore::WriteEvents() {
    sqlite3* db = db_->handle;
    if (!Exec(db, "BEGIN IMMEDIATE")) return Commit(false);
    bool ok;
    {
        // One prepared statement serves all the events; Run readies it again after each.
        Statement event(db, "INSERT INTO events (name, game_time, fields) VALUES (?1, ?2, ?3)");
        ok = event.ok();
        for (auto it = events_.begin(); ok && it != events_.end(); ++it) {
            event.BindText(1, it->name);
            sqlite3_bind_double(event.get(), 2, it->time);
            event.BindText(3, it->fields);
            ok = event.Run();
        }
    }
    return Commit(ok);
}

bool PreferenceStore::Commit(bool ok) {
    sqlite3* db = db_->handle;
    if (ok && Exec(db, "COMMIT")) return true;
    // Keep the error of the failing statement for the message, not the rollback's.
    const std::string why = sqlite3_errmsg(db);
    // After a failed BEGIN, or an error on which SQLite has rolled back by itself, no transaction
    // is open and ROLLBACK would only fail.
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    lastError_ = why;
    return false;
}

}  // namespace engine
