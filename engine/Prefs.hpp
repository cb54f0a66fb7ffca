#pragma once
// The key-value preference store. Values live in memory; Save() writes every
// change made since the last Save to an SQLite file in one transaction, so a
// crash or a killed process leaves either the old or the new set of values,
// never a mix. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class Prefs {
public:
    enum class Type { Int, Float, String };

    struct Entry {
        std::string key;
        Type type = Type::Int;
        int32_t intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    // In memory only: nothing is read, Save() keeps the values and writes nothing.
    Prefs();
    // Opens or creates the store at filePath, never through a link. A file that
    // is not a store of ours (not a database, damaged, without our table, another
    // version) is renamed to "<file>.corrupt-<n>"; the store starts with whatever
    // values could still be read from it. Tables added beside ours are left alone;
    // a trigger on ours is dropped.
    explicit Prefs(std::string filePath);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    Prefs(Prefs&&) noexcept;
    Prefs& operator=(Prefs&&) noexcept;

    // A key holding another type reads as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // A key holding another type is replaced.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the changes; false (with a logged error) when the file could
    // not be written, in which case the changes stay pending for the next Save.
    bool Save();

    // Every value, sorted by key.
    std::vector<Entry> Entries() const;
    const std::string& FilePath() const { return path_; }
    // Whether there are changes Save() has not written yet.
    bool HasPendingChanges() const { return clearPending_ || !dirty_.empty(); }
    // The file was read but cannot be written: changes stay in memory, and every
    // Save tries again to write them.
    bool ReadOnly() const { return readOnly_; }

    // One string value read from the file as it lies on disk, creating and changing
    // nothing (not even the store's side files): for a look before the game may
    // use the folder. The default when it cannot be read.
    static std::string PeekString(const std::string& filePath, std::string_view key, std::string_view defaultValue);

    // The store game code reaches through PlayerPrefs; not owned.
    static Prefs* Current();
    static void SetCurrent(Prefs* prefs);

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;

    enum class OpenResult { Opened, Corrupt, Failed };
    // How a file is opened: for writing, or only read (a store we cannot write,
    // still shown); Immutable also reads a store whose folder takes no new files.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    void Set(std::string_view key, Value value);
    // Opens the file and reads it into loaded; a corrupt file is moved aside
    // and a fresh one created.
    bool Open(std::map<std::string, Value, std::less<>>& loaded);
    OpenResult TryOpen(std::map<std::string, Value, std::less<>>& loaded, std::string& reason,
                       Access access = Access::ReadWrite);
    // Reads a store that cannot be written, so its values show; false when even that fails.
    bool ReadWithoutWriting(std::map<std::string, Value, std::less<>>& loaded);
    void MoveAside(const std::string& reason);
    // The store's log, index and journal are plain files or absent (a link there is
    // removed); false with `reason` when something else stands there.
    bool SideFilesArePlain(std::string& reason);
    // Puts rows into the open store in one transaction.
    bool WriteRows(const std::map<std::string, Value, std::less<>>& rows);
    // recoverDamage: on a damaged file, move it aside and write everything anew.
    bool Write(bool recoverDamage);

    std::string path_;
    bool persistent_ = false;
    Db db_;
    // Whether the file's values have been read in (a file that could not be
    // opened yet is merged under the in-memory changes once it can).
    bool loaded_ = false;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearPending_ = false;
    // The file's values were read but it cannot be written (warned once).
    bool readOnly_ = false;
};

// Static access to the current store, for game code.
class PlayerPrefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace engine
