#pragma once
// PersistentStore: the game's persistent key-value store of strings, one SQLite file
// (FileName) in the data directory.
//
// Durability: every write is its own committed transaction, synced to disk before the call returns
// (write-ahead log, synchronous=FULL): a crash or power cut afterwards neither loses nor tears it.
// SetStrings writes several keys in one transaction. Keys and values are byte strings, kept
// verbatim.
//
// Failures never stop the game; each is one error line in the engine log:
//   - a damaged file (not a database, or corrupt pages, found by the check at opening or by any
//     later statement) is renamed "<file>.damaged-<UTC time>-<notadb|corrupt>", together with its
//     "-wal" and "-shm" files, and an empty store is started in its place;
//   - when no store can be kept in the directory (it cannot be created or written, or the damaged
//     file cannot be moved), the store lives in memory for the rest of the run: nothing is kept;
//   - any other failed read reads as absent, any other failed write leaves the store as it was.
//
// Threads: a store may be opened on any thread and handed to the main thread (the program opens
// it while its window is made); from then on, and the current store always, main thread only.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class StoreDatabase;

class PersistentStore {
public:
    static constexpr std::string_view FileName = "store.sqlite";

    // $XDG_DATA_HOME/zemlo when that variable holds an absolute path, else $HOME/.local/share/zemlo
    // (HOME unset or empty: the home directory of the user's account; without one, the working
    // directory).
    static std::filesystem::path DefaultDataDirectory();

    // Opens the store in `directory`, creating the directory and the file when missing.
    explicit PersistentStore(const std::filesystem::path& directory);
    // Closes the file; stops being the current store if it is.
    ~PersistentStore();
    PersistentStore(const PersistentStore&) = delete;
    PersistentStore& operator=(const PersistentStore&) = delete;

    // Makes this store the one Current() returns, until it is destroyed or another is made current.
    void MakeCurrent();
    // The store the program made current; an invalid-operation error when there is none.
    static PersistentStore& Current();
    // Whether some store is current.
    static bool HasCurrent();

    // False when the store fell back to memory: nothing written outlives the process.
    bool IsPersistent() const { return persistent; }
    // The data directory the store was opened in; the game's other files live there too.
    const std::filesystem::path& Directory() const { return directory; }

    std::optional<std::string> GetString(std::string_view key);
    // The value of `key`, or `defaultValue` when it has none.
    std::string GetString(std::string_view key, std::string_view defaultValue);
    void SetString(std::string_view key, std::string_view value);
    // Sets every key to its value in one transaction: after a crash, all are stored or none.
    void SetStrings(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);
    bool HasKey(std::string_view key);
    // The length in bytes of the value of `key`, found without reading the value; none when the
    // key has no value.
    std::optional<std::size_t> ValueSize(std::string_view key);
    // The keys that start with `prefix`, in ascending byte order.
    std::vector<std::string> KeysStartingWith(std::string_view prefix);
    // Copies the value of `from` to `to`, replacing what `to` held, in one transaction and a small
    // piece at a time, so that a value of any size is copied in little memory. False when `from`
    // has no value or the copy fails.
    bool CopyValue(std::string_view from, std::string_view to);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Integers and floats are stored as text ("-42", "0.1": decimal, '.' as the separator, the
    // shortest form that reads back to the same float) whatever the C locale. A value that is not
    // such text in full reads as `defaultValue`.
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetFloat(std::string_view key, float value);

private:
    // Runs `operation` on the database. A damaged file is replaced and the operation run again on
    // the fresh store; any other failure is logged as "cannot <action>" and false is returned.
    template <class Operation>
    bool Run(std::string_view action, std::string_view keys, Operation&& operation);
    // Opens the file, handling damage and failure as the header says. Logs at most one line.
    void Open();
    // Moves the damaged file aside and starts afresh (in memory when that fails). `problem` says
    // what is wrong with it. Logs one line.
    void ReplaceDamaged(std::string_view reason, const std::string& problem);
    void UseMemory(const std::string& message);

    std::filesystem::path directory;
    std::filesystem::path file;
    std::unique_ptr<StoreDatabase> database;
    bool persistent = false;
};

} // namespace Engine
