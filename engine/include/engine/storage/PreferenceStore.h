#pragma once
#include <cstdint>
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
// - Nothing the file holds can crash the game: a damaged or unreadable file is moved aside
//   (kept, never deleted) and the store starts empty, i.e. every key reads as its default.
// - Statements are parameterised; keys and values never become SQL text.
// - Without Open() the store lives in memory only (tests, headless runs without --data-dir).
class PreferenceStore {
  public:
    using Value = std::variant<std::int32_t, std::string>;

    static PreferenceStore& Instance();

    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Loads the file (creating it if absent). Returns false when the file was damaged and moved
    // aside; `problem()` then says what was wrong.
    bool Open(const std::string& path);
    void Close();
    // Drops the file and every value: the store lives in memory, empty (tests start here).
    void ResetInMemory();
    bool isOpen() const;
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

    bool HasKey(const std::string& key) const;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the pending changes; false (and the changes stay pending) if the write failed.
    bool Save();
    bool hasPendingChanges() const { return !pending_.empty() || clearPending_; }
    // Every value held now, by key (what a recording keeps of the store at its start).
    const std::map<std::string, Value>& values() const { return values_; }

    // Analytics events kept beside the preferences in the same file (table `events`).
    void AppendEvent(const std::string& name, const std::string& jsonFields, double gameTime);

  private:
    struct Db;
    bool Load();
    void MoveAside(const std::string& why);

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
};

// 32-bit FNV-1a of UTF-8 text, as the signed value the store keeps under "<key>-check".
std::int32_t CheckHash(const std::string& text);

}  // namespace engine
