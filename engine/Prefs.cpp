/*
 * Keeps typed preferences in memory and stores them in an SQLite file. Getters read values_, while
 * setters and deletes change it and note the key in dirty_ or set clearPending_; Save then writes
 * just those changes in one transaction. Opening validates the file, moves a damaged or foreign
 * one aside and starts afresh; where it cannot be written, the values stay in memory and Save
 * tries the file again. PlayerPrefs forwards to the instance published through SetCurrent and
 * falls back to the given defaults when there is none.
 */
#include "engine/Prefs.hpp"

#include "engine/Log.hpp"

#include <sqlite3.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// The only schema a store of ours has; any other file content is not ours.
constexpr std::string_view kCreateSql =
    "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
// Written to user_version in a new file. TryOpen accepts only this number together with the exact
// text of kCreateSql, so changing either makes existing stores count as foreign and be moved
// aside.
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 3000;
// Row type codes in the file.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
// These codes are stored in existing files, so they must keep their numbers. PeekString also has
// this 2 written into its query.
constexpr int kTypeString = 2;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

bool IsCorruptCode(int rc) {
    // Extended result codes carry the primary code in their low byte: 267 is 11 + 256, and masking
    // gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* msg = sqlite3_errmsg(db);
        // The connection's message is added only if it says more than the generic text for the
        // code.
        if (msg != nullptr && text != msg) text += std::string(": ") + msg;
    }
    return text;
}

// A failed step with its SQLite code, so callers can tell damage from other trouble.
struct DbError {
    int code = SQLITE_OK;
    std::string text;
};

// An empty result means success here and in Run, so callers write "if (auto err = ...)" for the
// failure branch. Only the first statement in sql is compiled; several at once need sqlite3_exec.
std::optional<DbError> Prepare(sqlite3* db, std::string_view sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    // Whatever out held before is finalized here, and on failure it ends up null.
    out.reset(raw);
    if (rc != SQLITE_OK) return DbError{rc, ErrorText(db, rc)};
    return std::nullopt;
}

// Runs a statement to the end; the first column of the first row, if any,
// lands in firstValue.
std::optional<DbError> Run(sqlite3* db, std::string_view sql, std::string* firstValue = nullptr) {
    Stmt stmt;
    if (auto err = Prepare(db, sql, stmt)) return err;
    bool first = true;
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) return DbError{rc, ErrorText(db, rc)};
        if (first && firstValue != nullptr) {
            // Later rows are stepped through but ignored. An integrity check can return several
            // problems, and the first is enough for the message.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
            *firstValue = text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0))) : "";
        }
        first = false;
    }
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (text == nullptr) return {};
    // The byte count keeps text with embedded zero bytes whole. It is asked for after
    // sqlite3_column_text, which may convert the value and change its length.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
}

// A rename is durable only once the directory holding it is synced. This is best effort: a
// directory that cannot be opened is passed over.
void SyncDirectoryOf(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path and means the current directory.
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void SyncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that does not exist, such as a log SQLite never made, is simply skipped.
    if (fd < 0) return;
    ::fdatasync(fd);
    ::close(fd);
}

// A URI naming the file for SQLite's immutable mode, which reads the file
// without any locking or index file.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        // In a URI these characters start an escape, the query or the fragment, so they are
        // written as hex: "a#b" becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool PathExists(const std::string& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing. A path that
    // cannot be examined counts as existing as well, which keeps MoveAside from choosing it.
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

using Rows = std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>>;

// Steps a "SELECT key, type, value" statement into rows; rows that do not hold a
// value of ours are counted in skipped. The step's code at the end (SQLITE_DONE, or
// the error that stopped it).
int ReadRows(sqlite3_stmt* s, Rows& rows, size_t& skipped) {
    for (;;) {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW) return rc;
        // SQLite lets a column hold other types than the declared one, so the stored type of each
        // value is checked before it is read.
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER) {
            ++skipped;
            continue;
        }
        std::string key = ColumnText(s, 0);
        const int64_t type = sqlite3_column_int64(s, 1);
        const int valueType = sqlite3_column_type(s, 2);
        if (type == kTypeInt && valueType == SQLITE_INTEGER) {
            const int64_t v = sqlite3_column_int64(s, 2);
            // A number outside 32 bits is counted as malformed rather than cut down to a different
            // value.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                ++skipped;
                continue;
            }
            // emplace leaves an existing key alone, so when SalvageRows reads the table a second
            // time the first pass's values stay.
            rows.emplace(std::move(key), static_cast<int32_t>(v));
        } else if (type == kTypeFloat && valueType == SQLITE_INTEGER) {
            const int64_t bits = sqlite3_column_int64(s, 2);
            // A float is stored as its 32-bit pattern in an unsigned integer, so valid values run
            // from 0 to 4294967295.
            if (bits < 0 || bits > std::numeric_limits<uint32_t>::max()) {
                ++skipped;
                continue;
            }
            rows.emplace(std::move(key), std::bit_cast<float>(static_cast<uint32_t>(bits)));
        } else if (type == kTypeString && valueType == SQLITE_TEXT) {
            rows.emplace(std::move(key), ColumnText(s, 2));
        } else {
            ++skipped;
        }
    }
}

// The rows a damaged store still gives up: read from each end of the table up to
// the damage, so a bad page in the middle loses only what lies on it.
Rows SalvageRows(const std::string& path) {
    Rows rows;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
    // The open result is not checked: a failed open still yields a handle as a rule, and preparing
    // the query then reports the trouble. The handle is null only if SQLite could not allocate
    // one.
    if (!db) return rows;
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // The table is WITHOUT ROWID and keyed by key, so both orders walk its tree directly. A
    // separate sort would have to read everything first and would return nothing once it met the
    // damage.
    for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key ASC",
                            "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
        Stmt stmt;
        // If the query cannot even be prepared, the schema is unreadable and the other direction
        // would fail in the same way.
        if (Prepare(db.get(), sql, stmt)) break;
        size_t skipped = 0;
        ReadRows(stmt.get(), rows, skipped);
    }
    return rows;
}

// Binds one row to an "INSERT ... VALUES(?1, ?2, ?3)"; the strings must outlive the step.
void BindRow(sqlite3_stmt* s, const std::string& key, const std::variant<int32_t, float, std::string>& v) {
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* i = std::get_if<int32_t>(&v)) {
        sqlite3_bind_int(s, 2, kTypeInt);
        sqlite3_bind_int64(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&v)) {
        // The bit pattern, so NaN and -0 come back exactly.
        sqlite3_bind_int(s, 2, kTypeFloat);
        // Going through uint32_t keeps the stored number non-negative, as ReadRows requires: 1.0
        // is stored as 1065353216 and -0.0 as 2147483648.
        sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
    } else {
        const auto& str = std::get<std::string>(v);
        sqlite3_bind_int(s, 2, kTypeString);
        sqlite3_bind_text64(s, 3, str.data(), str.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

// Quotes a schema object's name for a statement.
std::string Quoted(const std::string& name) {
    std::string out = "\"";
    // Inside a quoted SQL name a double quote is written twice, so a"b becomes "a""b". Names
    // cannot be bound as parameters, which is why this is needed.
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// The slot does not own the Prefs it points to. As a local static it is initialized on first use,
// whatever the order in which other globals are built.
std::atomic<Prefs*>& CurrentSlot() {
    static std::atomic<Prefs*> current{nullptr};
    return current;
}

// One warning per stretch without a store, not one per call.
std::atomic<bool>& NoStoreWarned() {
    static std::atomic<bool> warned{false};
    return warned;
}

}  // namespace

void Prefs::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Prefs::Prefs() = default;

Prefs::Prefs(std::string filePath) : path_(std::move(filePath)), persistent_(!path_.empty()) {
    if (!persistent_) {
        // SQLite would take an empty name as a throw-away file: say so instead.
        Log::Warning("Preferences: no file name given; keeping preferences in memory only");
        return;
    }
    std::map<std::string, Value, std::less<>> loaded;
    // After a read-only fallback Open returns false although loaded is filled, so readOnly_ is
    // tested too. If nothing could be read, loaded_ stays false and tells a later Save to merge
    // the file's values in.
    if (Open(loaded) || readOnly_) {
        values_ = std::move(loaded);
        loaded_ = true;
    }
}

Prefs::~Prefs() {
    // The slot is cleared only if it still points to this object, so destroying another instance
    // does not unpublish the current one.
    Prefs* self = this;
    CurrentSlot().compare_exchange_strong(self, nullptr);
}

Prefs::Prefs(Prefs&& other) noexcept
    : path_(std::move(other.path_)),
      persistent_(other.persistent_),
      db_(std::move(other.db_)),
      loaded_(other.loaded_),
      values_(std::move(other.values_)),
      dirty_(std::move(other.dirty_)),
      clearPending_(other.clearPending_) {
    // The moved-from object becomes memory-only, so a Save on it cannot touch the file that now
    // belongs to this one.
    other.persistent_ = false;
    // If the source was the published store, the slot follows the move; otherwise it is left as it
    // is.
    Prefs* old = &other;
    CurrentSlot().compare_exchange_strong(old, this);
}

Prefs& Prefs::operator=(Prefs&& other) noexcept {
    if (this == &other) return *this;
    path_ = std::move(other.path_);
    persistent_ = std::exchange(other.persistent_, false);
    // Replacing the handle closes the store this object had open. Its own unsaved changes are
    // replaced below, not written.
    db_ = std::move(other.db_);
    loaded_ = other.loaded_;
    values_ = std::move(other.values_);
    dirty_ = std::move(other.dirty_);
    clearPending_ = other.clearPending_;
    Prefs* old = &other;
    CurrentSlot().compare_exchange_strong(old, this);
    return *this;
}

// Returns true only when a writable handle is in db_. On false, loaded is empty unless the file
// could be read without writing, in which case readOnly_ is set as well.
bool Prefs::Open(std::map<std::string, Value, std::less<>>& loaded) {
    std::string reason;
    OpenResult result = TryOpen(loaded, reason);
    if (result == OpenResult::Corrupt) {
        loaded.clear();
        // What the damaged file still gives up is read before it is moved aside,
        // and goes into the fresh one.
        Rows salvaged = SalvageRows(path_);
        // TryOpen has closed its handle by now, so the file can be renamed. If the move fails, the
        // next attempt meets the same file and Open ends in one of the fallbacks below.
        MoveAside(reason);
        result = TryOpen(loaded, reason);
        if (result == OpenResult::Opened && !salvaged.empty()) {
            if (WriteRows(salvaged)) {
                Log::Warning("Preferences: ", salvaged.size(), " values were read from the damaged store and kept");
                for (auto& [key, value] : salvaged) loaded.insert_or_assign(key, std::move(value));
            } else {
                Log::Error("Preferences: the values read from the damaged store could not be written to ", path_);
                for (auto& [key, value] : salvaged) {
                    dirty_.insert(key);
                    loaded.insert_or_assign(key, std::move(value));
                }
            }
        }
    }
    if (result == OpenResult::Opened) {
        if (readOnly_) Log::Info("Preferences: ", path_, " can be written again");
        readOnly_ = false;
        return true;
    }
    loaded.clear();
    // Already shown from the file and warned about: try again quietly.
    if (readOnly_) return false;
    // Once the file's values are in memory there is no need to read it again, so this fallback
    // serves only a store that has not been loaded yet.
    if (!loaded_ && ReadWithoutWriting(loaded)) {
        readOnly_ = true;
        Log::Warning("Preferences: ", path_, " cannot be written (", reason,
                     "); its values are shown and changes are kept in memory until it can be written");
        return false;
    }
    Log::Warning("Preferences: cannot open ", path_, " (", reason,
                 "); keeping preferences in memory and retrying at the next save");
    return false;
}

bool Prefs::ReadWithoutWriting(std::map<std::string, Value, std::less<>>& loaded) {
    std::error_code ec;
    // A missing file or a link ends here without the second warning; the caller then reports that
    // the store cannot be opened.
    if (std::filesystem::symlink_status(path_, ec).type() != std::filesystem::file_type::regular) return false;
    std::string reason;
    // A store in a folder that takes no new files cannot get the index a
    // shared read needs; it is read as it lies on disk.
    for (Access access : {Access::ReadOnly, Access::Immutable}) {
        loaded.clear();
        if (TryOpen(loaded, reason, access) == OpenResult::Opened) return true;
    }
    loaded.clear();
    Log::Warning("Preferences: cannot even read ", path_, " (", reason, ")");
    return false;
}

// Checks run from the outside in: open, integrity, version, schema, then rows. The handle is local
// until the very end, so each early return closes it and leaves db_ unchanged. A Corrupt result
// leads Open to move the file aside, so it is given only when writing.
Prefs::OpenResult Prefs::TryOpen(std::map<std::string, Value, std::less<>>& loaded, std::string& reason,
                                 Access access) {
    const bool writing = access == Access::ReadWrite;
    sqlite3* raw = nullptr;
    int openRc = SQLITE_OK;
    if (writing) {
        // Never through a link: a planted one would put the store, or read it, elsewhere.
        if (!SideFilesArePlain(reason)) return OpenResult::Failed;
        openRc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                 nullptr);
    } else if (access == Access::ReadOnly) {
        openRc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    } else {
        openRc = sqlite3_open_v2(ImmutableUri(path_).c_str(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    }
    // The handle is wrapped before the result is checked, because SQLite usually returns one even
    // when opening fails and it must still be closed.
    Db db(raw);
    if (openRc != SQLITE_OK) {
        reason = ErrorText(db.get(), openRc);
        // Only a file opened for writing is ever judged damaged (and moved aside).
        return writing && IsCorruptCode(openRc) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    // SQLite quietly falls back to reading a file it may not write.
    if (writing && sqlite3_db_readonly(db.get(), "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // Reading without writing is the fallback after a wait already spent: no second wait.
    sqlite3_busy_timeout(db.get(), writing ? kBusyTimeoutMs : 0);
    // The file comes from the device's storage: whatever it holds must not
    // be able to run code through triggers, views or schema functions.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);

    const auto fail = [&](const DbError& err, std::string_view what) {
        reason = std::string(what) + ": " + err.text;
        return writing && IsCorruptCode(err.code) ? OpenResult::Corrupt : OpenResult::Failed;
    };

    std::string check;
    // Damage shows up in two ways: as an error from the statement, or as a successful row with
    // text other than "ok". Both are tested, before anything in the file is changed.
    if (auto err = Run(db.get(), "PRAGMA integrity_check", &check)) return fail(*err, "integrity check");
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return writing ? OpenResult::Corrupt : OpenResult::Failed;
    }

    std::string versionText;
    if (auto err = Run(db.get(), "PRAGMA user_version", &versionText)) return fail(*err, "schema version");
    const int version = std::atoi(versionText.c_str());

    Stmt master;
    if (auto err = Prepare(db.get(), "SELECT type, name, tbl_name, sql FROM sqlite_master", master))
        return fail(*err, "schema");
    int objects = 0;
    bool ours = false;
    std::vector<std::string> triggers;  // on the preference table
    for (;;) {
        const int rc = sqlite3_step(master.get());
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) return fail(DbError{rc, ErrorText(db.get(), rc)}, "schema");
        ++objects;
        const std::string type = ColumnText(master.get(), 0);
        // SQLite keeps the CREATE TABLE text as it was given, so this comparison is exact; even
        // different spacing would not match.
        if (type == "table" && ColumnText(master.get(), 1) == "prefs" && ColumnText(master.get(), 3) == kCreateSql)
            ours = true;
        if (type == "trigger" && ColumnText(master.get(), 2) == "prefs") triggers.push_back(ColumnText(master.get(), 1));
    }
    // Finalizing the schema query ends its read before the statements below change the schema.
    // That is also why trigger names are collected first and dropped later.
    master.reset();

    // Only a missing table of ours (or a store of another version) makes the file
    // foreign; whatever else someone added beside it is left alone.
    const bool fresh = objects == 0 && version == 0;
    // A file with no objects and version 0 is new. One with the expected table and version 1 is
    // ours. One with other tables and version 0 is foreign and gets moved aside when writing, even
    // though it is intact.
    if (!fresh && (!ours || version != kSchemaVersion)) {
        reason = "not a preference store (schema version " + std::to_string(version) + ", " +
                 (ours ? "with" : "without") + " the preference table)";
        return writing ? OpenResult::Corrupt : OpenResult::Failed;
    }
    // A trigger on the table would act on every save (when triggers run at all): it goes.
    if (writing) {
        for (const std::string& name : triggers) {
            if (auto err = Run(db.get(), "DROP TRIGGER " + Quoted(name))) return fail(*err, "dropping a trigger");
            Log::Warning("Preferences: ", path_, " had a trigger \"", name.substr(0, 64),
                         "\" on the preference table; it was dropped");
        }
    }
    // An empty file read without writing holds nothing yet.
    if (!writing && fresh) return OpenResult::Opened;

    // Only now that the file is known to be ours (or new) may it be changed.
    if (writing) {
        // A new file holds nothing to keep yet: turning it to WAL and writing its schema
        // need not wait for the disk each step (a file cut short there reads as new or
        // damaged and is made again). One sync at the end, then every commit is synced.
        if (fresh)
            if (auto err = Run(db.get(), "PRAGMA synchronous=OFF")) return fail(*err, "synchronous mode");
        std::string mode;
        if (auto err = Run(db.get(), "PRAGMA journal_mode=WAL", &mode)) return fail(*err, "journal mode");
        // When SQLite cannot switch to WAL it returns the mode it stays in rather than an error,
        // so the answer is compared. The store still works in another mode.
        if (mode != "wal") Log::Warning("Preferences: ", path_, " runs in journal mode '", mode, "' instead of WAL");
        if (!fresh)
            if (auto err = Run(db.get(), "PRAGMA synchronous=FULL")) return fail(*err, "synchronous mode");

        if (fresh) {
            // The table and the version number are created in one transaction, so a file never has
            // the one without the other, which would make it look foreign at the next start.
            const std::string create = "BEGIN IMMEDIATE; " + std::string(kCreateSql) + "; PRAGMA user_version=" +
                                       std::to_string(kSchemaVersion) + "; COMMIT";
            const int rc = sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                reason = "creating the schema: " + ErrorText(db.get(), rc);
                // sqlite3_exec stops at the first error and may leave the transaction open.
                sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
                return IsCorruptCode(rc) ? OpenResult::Corrupt : OpenResult::Failed;
            }
            if (auto err = Run(db.get(), "PRAGMA synchronous=FULL")) return fail(*err, "synchronous mode");
            // Both files are synced, because the new schema may still sit in the log rather than
            // in the main file.
            SyncFile(path_);
            SyncFile(path_ + "-wal");
        }
    }

    Stmt rows;
    if (auto err = Prepare(db.get(), "SELECT key, type, value FROM prefs", rows)) return fail(*err, "reading");
    size_t skipped = 0;
    if (const int rc = ReadRows(rows.get(), loaded, skipped); rc != SQLITE_DONE) {
        // The rows read before the error are dropped, so a caller does not take part of the store
        // for the whole.
        loaded.clear();
        return fail(DbError{rc, ErrorText(db.get(), rc)}, "reading");
    }
    if (skipped > 0) {
        Log::Warning("Preferences: ", path_, " has ", skipped, " malformed entries; they read as absent");
    }
    // A handle opened just for reading is closed on return, so db_ being set always means the
    // store can be written.
    if (writing) db_ = std::move(db);
    return OpenResult::Opened;
}

// SQLITE_OPEN_NOFOLLOW is given for the main file, so the names SQLite derives from it are checked
// here. Missing and regular files pass, links are removed, and anything else, such as a directory,
// makes the open fail.
bool Prefs::SideFilesArePlain(std::string& reason) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path_ + suffix;
        std::error_code ec;
        const auto type = std::filesystem::symlink_status(side, ec).type();
        if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular) continue;
        // Not a file SQLite made: a link there would take the store's writes elsewhere.
        if (type == std::filesystem::file_type::symlink && ::unlink(side.c_str()) == 0) {
            Log::Warning("Preferences: removed a link in place of ", side);
            continue;
        }
        reason = side + " is not a regular file";
        return false;
    }
    return true;
}

// Writes all rows or none, and leaves values_ and dirty_ to the caller.
bool Prefs::WriteRows(const std::map<std::string, Value, std::less<>>& rows) {
    sqlite3* db = db_.get();
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through the rows.
    if (db == nullptr || Run(db, "BEGIN IMMEDIATE")) return false;
    Stmt upsert;
    bool ok = !Prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", upsert);
    for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
        sqlite3_stmt* s = upsert.get();
        BindRow(s, it->first, it->second);
        ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        // The bindings point into this row's strings without a copy, so they are cleared before
        // moving on.
        sqlite3_clear_bindings(s);
    }
    upsert.reset();
    ok = ok && !Run(db, "COMMIT");
    // Some errors make SQLite roll back by itself. Autocommit is 0 only while a transaction is
    // still open, so ROLLBACK runs just when there is one to end.
    if (!ok && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

// No handle on the store may be open here. On failure the problem is logged and the file stays
// where it is, so callers find out by trying to open the path again.
void Prefs::MoveAside(const std::string& reason) {
    std::string target;
    for (int n = 1; n <= 10000; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        // rename would overwrite an existing target, so a free name is searched first: with
        // ".corrupt-1" taken, ".corrupt-2" is used. The log name is checked too, so that an old
        // log is not paired with the moved file.
        if (!PathExists(candidate) && !PathExists(candidate + "-wal")) {
            target = std::move(candidate);
            break;
        }
    }
    if (target.empty()) {
        Log::Error("Preferences: ", path_, " is unusable (", reason, ") and no free name to move it aside");
        return;
    }
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        Log::Error("Preferences: ", path_, " is unusable (", reason, ") and could not be moved to ", target, ": ",
                   std::strerror(errno));
        return;
    }
    // A log or index left behind would be replayed into the fresh file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string from = path_ + suffix;
        // The side files keep their suffix after the new name, as in ".corrupt-1-wal", so SQLite
        // still finds them when the moved store is opened.
        if (PathExists(from) && ::rename(from.c_str(), (target + suffix).c_str()) != 0) {
            Log::Error("Preferences: could not move ", from, " aside: ", std::strerror(errno));
        }
    }
    SyncDirectoryOf(path_);
    Log::Warning("Preferences: ", path_, " is unusable (", reason, "); moved it to ", target,
                 " and started with empty preferences");
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<int32_t>(&it->second);
    // There is no conversion between types: a key that holds a float or a string gives the default
    // here. GetFloat and GetString follow the same rule.
    return v != nullptr ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(defaultValue);
}

// Setting a key replaces its type along with its value. The key is marked for saving even if the
// value is the same as before.
void Prefs::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // The lookup avoids building a string for a key that is already marked.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Prefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Once the file has been loaded, a key missing from memory is either not in the file or
    // already marked for deletion.
    if (it == values_.end() && loaded_) return;
    // Before the file was read the key may still be in it, so the delete is
    // remembered either way.
    if (it != values_.end()) values_.erase(it);
    // A key in dirty_ with no entry in values_ is how Write recognizes a deletion.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Prefs::DeleteAll() {
    values_.clear();
    // Emptying the table covers all earlier changes. Keys set from here on are marked anew and
    // written after the clear.
    dirty_.clear();
    clearPending_ = true;
}

// Returns true when nothing is left to write, and false when changes are still waiting. A store
// that could not be opened before is tried again here, even if nothing is pending.
bool Prefs::Save() {
    if (!persistent_) {
        // Without a file there is nothing to write, so only the marks are dropped; the values stay
        // readable.
        dirty_.clear();
        clearPending_ = false;
        return true;
    }
    if (!db_) {
        std::map<std::string, Value, std::less<>> loaded;
        if (!Open(loaded)) {
            // A store shown read-only was warned about once; its changes wait quietly.
            if (!readOnly_) Log::Error("Preferences: not saved, ", path_, " cannot be opened");
            return false;
        }
        // After DeleteAll the file's old rows must not come back, and if the file was loaded
        // earlier its values are already in memory.
        if (!loaded_ && !clearPending_) {
            // What was set in memory meanwhile wins over the file.
            for (auto& [key, value] : loaded) {
                // With a = 1 and b = 2 in the file and a set to 5 in memory, the result is a = 5
                // and b = 2. A key deleted meanwhile is also in dirty_, so it is not brought back.
                if (dirty_.find(key) == dirty_.end()) values_.emplace(key, std::move(value));
            }
        }
        loaded_ = true;
    }
    if (!HasPendingChanges()) return true;
    return Write(true);
}

// Needs an open db_. recoverDamage allows one attempt at moving a damaged file aside; the retry
// passes false, so a second failure ends the recursion.
bool Prefs::Write(bool recoverDamage) {
    sqlite3* db = db_.get();
    int failedCode = SQLITE_OK;
    std::string failure;
    // A non-empty failure text is the signal that skips the remaining steps, so each failing step
    // has to report through this.
    const auto failed = [&](const DbError& err, std::string_view what) {
        failedCode = err.code;
        failure = std::string(what) + ": " + err.text;
    };

    if (auto err = Run(db, "BEGIN IMMEDIATE")) {
        failed(*err, "begin");
    } else {
        Stmt upsert;
        Stmt erase;
        if (clearPending_) {
            // The clear comes first in the transaction, so it removes old rows and not the ones
            // written below.
            if (auto e = Run(db, "DELETE FROM prefs")) failed(*e, "clear");
        }
        if (failure.empty()) {
            if (auto e = Prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", upsert)) {
                failed(*e, "prepare");
            } else if (auto e2 = Prepare(db, "DELETE FROM prefs WHERE key = ?1", erase)) {
                failed(*e2, "prepare");
            }
        }
        for (auto it = dirty_.begin(); failure.empty() && it != dirty_.end(); ++it) {
            const std::string& key = *it;
            const auto found = values_.find(key);
            sqlite3_stmt* s = nullptr;
            if (found == values_.end()) {
                // The clear above has already removed this row.
                if (clearPending_) continue;
                s = erase.get();
                sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            } else {
                s = upsert.get();
                BindRow(s, key, found->second);
            }
            const int rc = sqlite3_step(s);
            // The error text is fetched before the reset, since a later call on the connection may
            // replace it.
            if (rc != SQLITE_DONE) failed(DbError{rc, ErrorText(db, rc)}, "writing '" + key + "'");
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        upsert.reset();
        erase.reset();
        if (failure.empty()) {
            if (auto e = Run(db, "COMMIT")) failed(*e, "commit");
        }
        if (!failure.empty() && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    if (failure.empty()) {
        // The marks are dropped only after the commit, so after a failure the same changes are
        // written again by the next Save.
        dirty_.clear();
        clearPending_ = false;
        return true;
    }
    if (recoverDamage && IsCorruptCode(failedCode)) {
        // Damaged under us: keep the damaged file for inspection and write
        // everything we hold into a fresh one.
        db_.reset();
        // With the handle closed, the file and its log can be renamed together.
        MoveAside(failure);
        std::map<std::string, Value, std::less<>> ignored;
        std::string reason;
        // Rows in the supposedly new file mean it is not a fresh one, for instance because the
        // damaged file could not be moved, so it is not written over.
        if (TryOpen(ignored, reason) == OpenResult::Opened && ignored.empty()) {
            clearPending_ = false;
            dirty_.clear();
            // The fresh file has no rows, so every value in memory has to be written, while
            // pending deletions and a pending clear have nothing left to remove.
            for (const auto& entry : values_) dirty_.insert(entry.first);
            return Write(false);
        }
        // Dropping the handle makes the next Save open the store again from the start.
        db_.reset();
        Log::Error("Preferences: not saved, no fresh file at ", path_, " (", reason, ")");
        return false;
    }
    Log::Error("Preferences: not saved to ", path_, " (", failure, "); changes kept for the next save");
    return false;
}

// Returns copies in key order. Only the value field that matches the entry's type is filled in.
std::vector<Prefs::Entry> Prefs::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        Entry e;
        e.key = key;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            e.type = Type::Int;
            e.intValue = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            e.type = Type::Float;
            e.floatValue = *f;
        } else {
            e.type = Type::String;
            e.stringValue = std::get<std::string>(value);
        }
        out.push_back(std::move(e));
    }
    return out;
}

// Reads one string from a store without creating a Prefs, taking locks or changing the file. A
// missing or unreadable file, an absent key and a value of another type all give the default.
std::string Prefs::PeekString(const std::string& filePath, std::string_view key, std::string_view defaultValue) {
    std::error_code ec;
    if (std::filesystem::symlink_status(filePath, ec).type() != std::filesystem::file_type::regular)
        return std::string(defaultValue);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(ImmutableUri(filePath).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                    nullptr);
    Db db(raw);
    if (!db) return std::string(defaultValue);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    Stmt stmt;
    if (Prepare(db.get(), "SELECT value FROM prefs WHERE key = ?1 AND type = 2", stmt)) return std::string(defaultValue);
    // The key is bound without a copy, which works because the caller's view lasts until the step
    // below.
    sqlite3_bind_text64(stmt.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(stmt.get()) != SQLITE_ROW || sqlite3_column_type(stmt.get(), 0) != SQLITE_TEXT)
        return std::string(defaultValue);
    return ColumnText(stmt.get(), 0);
}

Prefs* Prefs::Current() { return CurrentSlot().load(); }

void Prefs::SetCurrent(Prefs* prefs) {
    CurrentSlot().store(prefs);
    // Publishing a store arms the warning again for the next time there is none.
    if (prefs != nullptr) NoStoreWarned().store(false);
}

namespace {
Prefs* StoreForWrite(std::string_view what, std::string_view key) {
    Prefs* p = Prefs::Current();
    // exchange returns the previous state, so only the first caller logs, even if several threads
    // get here together.
    if (p == nullptr && !NoStoreWarned().exchange(true)) {
        Log::Warning("PlayerPrefs: no preference store, ", what, " of '", key, "' ignored");
    }
    return p;
}
}  // namespace

// Reads without a store quietly give the default, while the writing calls go through StoreForWrite
// and warn.
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const Prefs* p = Prefs::Current();
    return p != nullptr ? p->GetInt(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    if (Prefs* p = StoreForWrite("SetInt", key)) p->SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const Prefs* p = Prefs::Current();
    return p != nullptr ? p->GetFloat(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (Prefs* p = StoreForWrite("SetFloat", key)) p->SetFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Prefs* p = Prefs::Current();
    return p != nullptr ? p->GetString(key, defaultValue) : std::string(defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (Prefs* p = StoreForWrite("SetString", key)) p->SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    const Prefs* p = Prefs::Current();
    return p != nullptr && p->HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Prefs* p = StoreForWrite("DeleteKey", key)) p->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    if (Prefs* p = StoreForWrite("DeleteAll", "*")) p->DeleteAll();
}
bool PlayerPrefs::Save() {
    Prefs* p = StoreForWrite("Save", "*");
    // Without a store this reports false, as nothing was saved.
    return p != nullptr && p->Save();
}

}  // namespace engine
