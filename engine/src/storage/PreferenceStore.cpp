#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT);"
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    " game_time REAL NOT NULL, fields TEXT NOT NULL);";

// A prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    void BindText(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    bool Run() {
        const int rc = sqlite3_step(stmt_);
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

std::int32_t CheckHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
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
    Save();
    Close();
}

bool PreferenceStore::isOpen() const {
    return db_ != nullptr;
}

void PreferenceStore::Close() {
    delete db_;
    db_ = nullptr;
    path_.clear();
}

void PreferenceStore::ResetInMemory() {
    Close();
    values_.clear();
    pending_.clear();
    events_.clear();
    clearPending_ = false;
    problem_.clear();
}

bool PreferenceStore::Open(const std::string& path) {
    ResetInMemory();
    path_ = path;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (Load()) return true;
    MoveAside(problem_);
    const std::string why = problem_;
    if (!Load()) {
        // Not even a fresh file could be made: keep playing from memory.
        Close();
        problem_ = why + "; a new store could not be created, progress is kept in memory only";
        return false;
    }
    problem_ = why;
    return false;
}

bool PreferenceStore::Load() {
    auto db = new Db;
    if (sqlite3_open_v2(path_.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        problem_ = "cannot open " + path_ + ": " + sqlite3_errmsg(db->handle);
        delete db;
        return false;
    }
    sqlite3_busy_timeout(db->handle, 1000);
    std::string check;
    {
        Statement quick(db->handle, "PRAGMA quick_check");
        if (quick.ok() && sqlite3_step(quick.get()) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(quick.get(), 0);
            check = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    if (check != "ok") {
        problem_ =
            path_ + " is damaged (" + (check.empty() ? std::string(sqlite3_errmsg(db->handle)) : check) + ")";
        delete db;
        return false;
    }
    // A prefs table of another shape is not ours to change: the file is set aside untouched.
    bool hasPrefs = false;
    {
        Statement table(db->handle, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        hasPrefs = table.ok() && sqlite3_step(table.get()) == SQLITE_ROW;
    }
    if (hasPrefs) {
        Statement shape(db->handle, "SELECT key, int_value, text_value FROM prefs LIMIT 0");
        if (!shape.ok()) {
            problem_ = path_ + " has a prefs table of another shape";
            delete db;
            return false;
        }
    }
    if (!Exec(db->handle, kSchema)) {
        problem_ = path_ + " cannot be written: " + sqlite3_errmsg(db->handle);
        delete db;
        return false;
    }
    Statement select(db->handle, "SELECT key, int_value, text_value FROM prefs");
    if (!select.ok()) {
        problem_ = path_ + " has an unreadable prefs table: " + sqlite3_errmsg(db->handle);
        delete db;
        return false;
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
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                values_[key] = static_cast<std::int32_t>(v);
        } else if (textType == SQLITE_TEXT && intType == SQLITE_NULL) {
            values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2)));
        }
    }
    if (rc != SQLITE_DONE) {
        problem_ = path_ + " could not be read to the end: " + sqlite3_errmsg(db->handle);
        values_.clear();
        delete db;
        return false;
    }
    db_ = db;
    return true;
}

void PreferenceStore::MoveAside(const std::string& why) {
    (void)why;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::error_code ec;
    const fs::path from(path_);
    fs::path to = from;
    to += ".damaged-" + std::to_string(stamp);
    for (int n = 1; fs::exists(to, ec); ++n) {
        to = from;
        to += ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    fs::rename(from, to, ec);
    if (ec) fs::remove(from, ec);  // unmovable: without it the game could never start again
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path side = from;
        side += suffix;
        fs::remove(side, ec);
    }
    values_.clear();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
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
    pending_[key] = Value(value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    pending_[key] = Value(value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearPending_ = true;
}

void PreferenceStore::DeleteGameKeys() {
    static const std::string_view kServicePrefixes[] = {"publisher-", "leaderboard:"};
    std::vector<std::string> doomed;
    for (const auto& [key, value] : values_) {
        bool service = false;
        for (std::string_view prefix : kServicePrefixes) service = service || key.starts_with(prefix);
        if (!service) doomed.push_back(key);
    }
    for (const std::string& key : doomed) DeleteKey(key);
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
    if (!hasPendingChanges() && events_.empty()) return true;
    sqlite3* db = db_->handle;
    if (!Exec(db, "BEGIN IMMEDIATE")) return false;
    bool ok = !clearPending_ || Exec(db, "DELETE FROM prefs");
    {
        Statement putInt(db,
                         "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)");
        Statement putText(db,
                          "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2)");
        Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
        Statement event(db, "INSERT INTO events (name, game_time, fields) VALUES (?1, ?2, ?3)");
        ok = ok && putInt.ok() && putText.ok() && remove.ok() && event.ok();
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
        for (auto it = events_.begin(); ok && it != events_.end(); ++it) {
            event.BindText(1, it->name);
            sqlite3_bind_double(event.get(), 2, it->time);
            event.BindText(3, it->fields);
            ok = event.Run();
        }
    }
    if (!ok || !Exec(db, "COMMIT")) {
        Exec(db, "ROLLBACK");
        return false;
    }
    pending_.clear();
    events_.clear();
    clearPending_ = false;
    return true;
}

}  // namespace engine
