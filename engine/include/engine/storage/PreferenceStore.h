#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The key-value preference store: text keys to 32-bit integers or texts, kept in memory and
// written to one SQLite file by Save(), every pending change in one transaction.
//
// Rules:
// - Nothing the file holds can crash the game. Only a file that is truly not a usable store (not
//   a database, a failed check, a schema or a symbolic link that is not the game's) is moved aside
//   (kept with its journal, never deleted) and the store starts empty. Analytics are not progress:
//   a foreign `events` table is renamed inside the file instead. Folders on the way to the file
//   may be links; the file itself may not.
// - A lock or a passing I/O error is not damage: the store waits, retries, and if the file stays
//   out of reach plays on in memory, leaving the file as it is.
// - A file that takes no writes is said once (warning sink), never in silence; play goes on.
// - Progress and analytics are written in separate transactions.
// - Statements are parameterised; keys and values never become SQL text.
// - Without Open() the store lives in memory only (tests).
class PreferenceStore {
  public:
    using Value = std::variant<std::int32_t, std::string>;

    // The game's own preferences (the services keep theirs in ServiceStore()).
    static PreferenceStore& Instance();

    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Loads the file (creating it if absent). True when the file's values are in use (they may be
    // read-only: `writable()`); false when the store starts empty, because the file was moved aside
    // or could not be reached. `problem()` says what was wrong in both cases, or what was mended on
    // the way in (an analytics table of another shape renamed inside the file, the progress kept).
    bool Open(const std::string& path);
    void Close();
    // Drops the file and every value: the store lives in memory, empty (tests start here).
    void ResetInMemory();
    bool isOpen() const;
    bool writable() const { return db_ && !readOnly_; }
    // How long Open() and Save() wait on another process's lock before giving up.
    void SetLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }
    // Where a failed save is said, once per opened file (stderr, and the screen in a window).
    void SetWarningSink(std::function<void(const std::string&)> sink) { warningSink_ = std::move(sink); }
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

    bool HasKey(const std::string& key) const;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetString(const std::string& key, const std::string& value);
    // Every key held, in order; a value of either kind, or none when absent.
    std::vector<std::string> Keys() const;
    std::optional<Value> Get(const std::string& key) const;
    void Set(const std::string& key, const Value& value);
    void DeleteKey(const std::string& key);
    // Deletes every key of this store (its own file only; the services keep theirs apart).
    void DeleteAll();
    // Writes the pending changes; false (and the changes stay pending) if the write failed.
    bool Save();
    // Called after every Save() that wrote to its file, in any store: where files live in
    // memory until flushed (the browser's IndexedDB), the platform flushes them then.
    static void SetWrittenHook(std::function<void()> hook) { WrittenHook() = std::move(hook); }
    bool hasPendingChanges() const { return !pending_.empty() || clearPending_; }
    // Every value held now, by key (what a recording keeps of the store at its start).
    const std::map<std::string, Value>& values() const { return values_; }

    // Analytics events kept beside the preferences in the same file (table `events`).
    void AppendEvent(const std::string& name, const std::string& jsonFields, double gameTime);

  private:
    static std::function<void()>& WrittenHook();
    struct Db;
    int LoadValues();
    bool WritePrefs();
    bool WriteEvents();
    bool Commit(bool ok);
    void Warn(const std::string& message);

    std::string path_;
    std::string problem_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::optional<Value>> pending_;  // nullopt: deleted
    bool clearPending_ = false;
    struct PendingEvent {
        std::string name;
        std::string fields;
        double time;
    };
    std::vector<PendingEvent> events_;
    Db* db_ = nullptr;
    bool readOnly_ = false;
    int lockWaitMs_ = 5000;  // another process's transaction is over long before this
    bool warned_ = false;    // a problem was said for this file already
    std::string lastError_;
    std::function<void(const std::string&)> warningSink_;
};

// 32-bit FNV-1a of UTF-8 text, as the signed value the store keeps under "<key>-check".
std::int32_t CheckHash(const std::string& text);

}  // namespace engine
