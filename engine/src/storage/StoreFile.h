#pragma once
#include <sqlite3.h>

#include <string>

namespace engine::storage {

// What opening the store's file found. Only `Damaged` moves a file aside: a lock, a passing I/O
// error or a read-only file says nothing about the player's progress, which stays where it is.
enum class FileVerdict {
    Usable,       // opened read-write, schema ours (created where missing)
    ReadOnly,     // opened, readable, but writes are refused: play on, warn once
    Damaged,      // not a database, fails its check, a schema or link that is not ours: set aside
    Unavailable,  // locked past the wait, or an I/O error that outlasted the retries: file untouched
};

struct OpenedFile {
    sqlite3* handle = nullptr;  // owned by the caller when set (Usable, ReadOnly)
    FileVerdict verdict = FileVerdict::Unavailable;
    std::string message;  // what was wrong, for every verdict but Usable
};

// The game's own schema: a file holding anything else (a trigger, a view, another table's shape)
// is not one the game can trust its writes to.
extern const char* const kStoreSchema;

// Opens `path` in its resolved folder, refusing a symbolic link in the file's own place (the
// folders on the way are the owner's to link), moves a foreign analytics table aside (said in
// `message`, verdict Usable), waits up to `lockWaitMs` on another process's
// lock, retries failed reads, checks the file and creates the schema where it is missing.
OpenedFile OpenStoreFile(const std::string& path, int lockWaitMs);

// Moves a damaged store (and its journal, which belongs to it) beside itself under a new name.
// Returns false when it could not be moved; nothing is ever deleted.
bool SetAside(const std::string& path, std::string& movedTo);

}  // namespace engine::storage
