/*
 * Snapshots the player's state into slot files or a byte buffer for the cloud save, and puts a
 * decoded record back into the preferences. A save goes from live state to snapshot, is bounded
 * and decoded on trial, and then replaces the file in one step. A load decodes into
 * loadovani_podaci, copies that to the preferences and asks the game to restart. Files and cloud
 * share the same encoding and checks. The slot caption pass also reads into loadovani_podaci, so
 * it replaces whatever record was loaded before.
 */
#include "core/SaveGame.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <system_error>

#include "core/AchCounter.hpp"
#include "core/EnergyController.hpp"
#include "core/Languages.hpp"
#include "core/NrbfReader.hpp"
#include "core/NrbfWriter.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/RegularFile.hpp"
#include "engine/Resources.hpp"

namespace fs = std::filesystem;

SaveGame* SaveGame::control = nullptr;
// The caption pass puts the slot it is reading here; the refresh callback uses the value as the
// number of slots to go through.
int SaveGame::brojZaUcitavanjeVremenaFajla = 0;

namespace {

// Writes a file so that a crash, a full disk or a killed process leaves either
// the old file or the new one, never a cut one: a temporary file in the same
// folder is written and synced, renamed over the target, and the folder synced
// so the rename itself survives. An unfinished file is removed.
class AtomicFile {
public:
    explicit AtomicFile(fs::path target) : target_(std::move(target)) {
        // The temporary name lies beside the target because rename cannot cross file systems.
        // mkstemp overwrites the six X's in place, so it needs a writable, zero-terminated buffer;
        // temp_ then holds the real name for rename and unlink.
        const std::string pattern = target_.string() + ".tmp-XXXXXX";
        temp_.assign(pattern.begin(), pattern.end());
        temp_.push_back('\0');
        fd_ = ::mkstemp(temp_.data());
        if (fd_ < 0) {
            Fail("cannot create a temporary file beside");
            return;
        }
        // Kept apart from fd_, which Fail resets: after a failed write the destructor still knows
        // there is a file to unlink.
        created_ = true;
    }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !committed_) ::unlink(temp_.data());
    }

    bool ok() const { return fd_ >= 0; }

    bool Write(std::span<const uint8_t> bytes) {
        // write may accept fewer bytes than offered: if 60 of 100 are taken, the span shrinks to
        // the other 40 and the loop goes on. A call interrupted by a signal is simply repeated.
        while (ok() && !bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return Fail("cannot write");
            bytes = bytes.subspan(std::size_t(n));
        }
        return ok();
    }

    bool Commit() {
        if (!ok()) return false;
        // The data must reach the disk before the rename; otherwise a power failure could leave
        // the target's name on a file with missing contents.
        if (::fsync(fd_) != 0) return Fail("cannot flush");
        // fd_ is cleared before closing so that neither Fail nor the destructor closes the same
        // number again, even when close reports an error; by then it could belong to another file.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Fail("cannot close");
        if (::rename(temp_.data(), target_.c_str()) != 0) return Fail("cannot rename the temporary file over");
        committed_ = true;
        // Without this the rename may be lost on power failure and the old file come back.
        const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A failure here is a warning and not a failed save, because the rename has already put
        // the new file in place.
        if (dir < 0 || ::fsync(dir) != 0)
            engine::Log::Warning("SaveGame: cannot sync the folder of ", target_.string(), ": ", std::strerror(errno));
        if (dir >= 0) ::close(dir);
        return true;
    }

private:
    // Leaves ok() false, so later Write and Commit calls do nothing, and returns false so callers
    // can return it directly. The message is built before close, which may change errno.
    bool Fail(const char* what) {
        engine::Log::Error("SaveGame: ", what, " ", target_.string(), ": ", std::strerror(errno));
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return false;
    }

    fs::path target_;
    std::vector<char> temp_;
    int fd_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

// Switches objects off for a restore and back on unless the restore went
// through, so an interrupted restore never leaves the game without them.
class SwitchedOff {
public:
    // Names that Find does not know are skipped. Ids are kept instead of pointers, so the
    // destructor looks each object up again and passes over those that are gone.
    SwitchedOff(engine::Engine& e, std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            if (engine::GameObject* g = e.Find(name)) {
                g->SetActive(false);
                objects_.push_back(g->id());
            }
        }
    }
    SwitchedOff(const SwitchedOff&) = delete;
    SwitchedOff& operator=(const SwitchedOff&) = delete;
    ~SwitchedOff() {
        if (kept_) return;
        // The engine itself may have gone by the time this runs, so it is asked for afresh rather
        // than kept as a reference.
        engine::Engine* e = engine::Engine::CurrentOrNull();
        if (!e) return;
        for (auto id : objects_)
            if (engine::GameObject* g = e->Lookup(id)) g->SetActive(true);
    }
    void Keep() { kept_ = true; }

private:
    std::vector<std::uint64_t> objects_;
    bool kept_ = false;
};

}  // namespace

SaveGame::SaveGame() {
    Expose("Save", &SaveGame::SaveMessage);
    Expose("Save", &SaveGame::SaveSlotMessage);
    Expose("Load", &SaveGame::LoadMessage);
    Expose("Load", &SaveGame::LoadSlotMessage);
    Expose("PodesiLoadSaveEkranNaPocetku", &SaveGame::PodesiLoadSaveEkranNaPocetku);
    Expose("CallBackSnimljenFajlOsvezi", &SaveGame::CallBackSnimljenFajlOsvezi);
}

// The first instance to wake becomes control and survives scene changes; a later one destroys its
// own game object. Leftovers are cleared by the first instance alone.
void SaveGame::Awake() {
    if (!control) {
        control = this;
        engine().DontDestroyOnLoad(&gameObject());
        RemoveLeftovers();
    } else if (control != this) {
        engine().Destroy(&gameObject());
    }
}

void SaveGame::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; without the comparison it would clear the
    // pointer to the surviving instance.
    if (control == this) control = nullptr;
}

fs::path SaveGame::Folder() { return fs::path(engine::Application::persistentDataPath()); }

fs::path SaveGame::FileOf(int slot) {
    if (slot == 0) return Folder() / std::string(kFileName);
    return Folder() / ("playerInfo" + std::to_string(slot) + ".dat");
}

// Slot 0 is refused because FileOf maps it to the main file, which is reached through the calls
// without a slot.
bool SaveGame::ValidSlot(int slot, std::string_view what) {
    if (slot >= 1 && slot <= kSlotCount) return true;
    engine::Log::Warning("SaveGame: ", what, " slot ", slot, " is not one of 1..", kSlotCount, "; nothing done");
    return false;
}

std::vector<uint8_t> SaveGame::Encode(const PlayerData& data) { return NrbfWriter::Write(data.ToObject()); }

// Decoding has two stages: the reader checks the bytes against the expected shape, then FromObject
// turns the object into a PlayerData or refuses it. Both refusals are logged with source and give
// nullopt.
std::optional<PlayerData> SaveGame::Decode(std::span<const uint8_t> bytes, std::string_view source) {
    auto read = NrbfReader::Read(bytes, PlayerData::Shape());
    if (!read) {
        engine::Log::Warning("SaveGame: ", source, " does not hold a player record: ", read.error);
        return std::nullopt;
    }
    auto data = PlayerData::FromObject(*read.object);
    if (!data) engine::Log::Warning("SaveGame: ", source, " holds a record of another form");
    return data;
}

bool SaveGame::Save() { return SaveTo(FileOf(0)).has_value(); }

bool SaveGame::Save(int slot) {
    if (!ValidSlot(slot, "save to")) return false;
    // SaveTo returns the snapshot rather than a flag, so the captions can be stored from it
    // without reading the file back.
    const auto saved = SaveTo(FileOf(slot));
    if (!saved) return false;
    // The slot screen shows what was just saved without waiting for a count.
    saved->Zapamti_U_Player_PrefsNaPocetku(slot);
    engine().SendMessageTo("14SaveGameEkran", "OsveziEkran");
    return true;
}

std::optional<PlayerData> SaveGame::SaveTo(const fs::path& file) {
    // With this flag off nothing is opened, stored or logged; the caller just gets nullopt.
    if (!dozvoljeno_saveovanje) return std::nullopt;
    if (Folder().empty()) {
        engine::Log::Error("SaveGame: there is no data folder to save in");
        return std::nullopt;
    }
    // The file is opened before the snapshot so a save that cannot be written
    // changes nothing, not even the stored play time.
    AtomicFile out(file);
    if (!out.ok()) return std::nullopt;
    StoreLiveState();
    PlayerData data;
    data.Setuj_Podatke();
    const auto bytes = Storable(data, file.string());
    // On this and the later early returns, the destructor of out removes the temporary file and
    // the target is not replaced.
    if (!bytes || !out.Write(*bytes)) return std::nullopt;
    // A record we cannot load is the player's only copy of something: it is
    // kept beside rather than replaced.
    if (Inspect(file, nullptr) == FileState::Damaged && !MoveAside(file)) return std::nullopt;
    if (!out.Commit()) return std::nullopt;
    return data;
}

namespace {

// Cut to at most `max` bytes without splitting a character.
std::string CutText(std::string text, std::size_t max) {
    if (text.size() <= max) return text;
    // text[n] is the first byte to be dropped. If it is a UTF-8 continuation byte the cut falls
    // inside a character, so n steps back to that character's first byte. With max 4 and bytes 61
    // 62 63 C3 A9, n goes from 4 to 3 and the first three bytes stay.
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
    return text;
}

// An absent text stays absent. The UTF-8 test comes before the length test because CutText finds
// character borders by their byte patterns.
void BoundText(std::string_view what, PlayerData::Text& text, std::string_view fallback) {
    if (!text) return;
    if (!NrbfReader::IsText(*text)) {
        engine::Log::Warning("SaveGame: the ", what, " is not UTF-8 text; saved as \"", fallback, "\"");
        text = std::string(fallback);
    } else if (text->size() > SaveGame::kMaxTextBytes) {
        engine::Log::Warning("SaveGame: the ", what, " is ", text->size(), " bytes; saved cut to ", SaveGame::kMaxTextBytes);
        text = CutText(*std::move(text), SaveGame::kMaxTextBytes);
    }
}

// An absent array stays absent, and a long one loses its tail.
template <class T> void BoundArray(const std::string& name, std::optional<std::vector<T>>& values, std::size_t max) {
    if (!values || values->size() <= max) return;
    engine::Log::Warning("SaveGame: ", name, " has ", values->size(), " elements; saved with the first ", max);
    values->resize(max);
}

}  // namespace

// Corrects data in place, so the snapshot SaveTo returns agrees with the bytes written. Over-long
// or malformed members are repaired with a warning; nullopt is left for a record that still fails
// the trial decoding.
std::optional<std::vector<uint8_t>> SaveGame::Storable(PlayerData& data, std::string_view target) {
    if (data.jezik) data.jezik = Languages::Sanitize(*data.jezik);
    BoundText("device name", data.DeviceID, "unknown device");
    BoundText("time of the snapshot", data.vremeFajla, "");
    if (!std::isfinite(data.ukupnoVremeUApplikaciji)) {
        engine::Log::Warning("SaveGame: the total play time ", data.ukupnoVremeUApplikaciji, " is not a time; saved as 0");
        data.ukupnoVremeUApplikaciji = 0;
    }
    const std::size_t maxArray = PlayerData::Shape().maxArrayLength;
    // The visitor picks members by type at compile time, so each int or bool array that
    // VisitMembers passes is bounded without being named here.
    PlayerData::VisitMembers(data, [&](const std::string& name, auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, PlayerData::Ints> || std::is_same_v<T, PlayerData::Bools>)
            BoundArray(name, member, maxArray);
    });
    std::vector<uint8_t> bytes = Encode(data);
    // The same checks a load makes: what we write, we can read back.
    std::string refused;
    // The first check to fail supplies the reason, and an oversized record is not decoded at all.
    // read is declared in the second condition and stays in scope for the third.
    if (bytes.size() > kMaxFileBytes) {
        refused = std::to_string(bytes.size()) + " bytes, more than a record can be";
    } else if (auto read = NrbfReader::Read(bytes, PlayerData::Shape()); !read) {
        refused = read.error;
    } else if (!PlayerData::FromObject(*read.object)) {
        refused = "a record of another form";
    }
    if (!refused.empty()) {
        engine::Log::Error("SaveGame: not saved to ", target, ": the record would not load (", refused,
                           "); the old one is kept");
        return std::nullopt;
    }
    return bytes;
}

void SaveGame::RemoveLeftovers() {
    const fs::path folder = Folder();
    if (folder.empty()) return;
    // Only the names our own temporary files have: "<save file>.tmp-" and six characters.
    auto isLeftover = [](const std::string& name) {
        const std::size_t mark = name.find(".dat.tmp-");
        // For "playerInfo1.dat.tmp-Ab12Cd" mark is 11 and the length 11 + 9 + 6 = 26; the first
        // mark + 4 = 15 characters are the save file's name.
        if (mark == std::string::npos || name.size() != mark + 9 + 6) return false;
        const std::string file = name.substr(0, mark + 4);
        if (file == kFileName) return true;
        for (int n = 1; n <= kSlotCount; ++n)
            if (file == FileOf(n).filename().string()) return true;
        return false;
    };
    // The error_code overloads end the scan quietly when the folder cannot be read, where the
    // others would throw.
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        // is_regular_file follows symbolic links, so a link with a matching name needs its own
        // test to be passed over.
        if (!isLeftover(name) || !it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        std::error_code rmEc;
        if (fs::remove(it->path(), rmEc)) ++removed;
        else engine::Log::Warning("SaveGame: cannot remove the leftover ", it->path().string(), ": ", rmEc.message());
    }
    if (removed > 0) engine::Log::Info("SaveGame: removed ", removed, " temporary files left by interrupted saves");
}

// Sorts a file into one of four states. record may be null when the state alone is wanted, as in
// SaveTo, and is filled only for Good.
SaveGame::FileState SaveGame::Inspect(const fs::path& file, std::optional<PlayerData>* record) {
    engine::RegularFile f = engine::RegularFile::Open(file);
    std::string raw;
    if (!f.ok() || !f.ReadAll(raw, kMaxFileBytes)) {
        switch (f.error()) {
            case engine::RegularFile::Error::Missing: return FileState::Missing;
            // Too many bytes counts as Damaged, like a failed decode, and so lets SaveTo move the
            // file aside. Other read errors say nothing about the contents and give Unreadable.
            case engine::RegularFile::Error::TooLarge:
                engine::Log::Warning("SaveGame: ", file.string(), " is more bytes than a record can be");
                return FileState::Damaged;
            default:
                engine::Log::Warning("SaveGame: ", file.string(), " ", f.Describe());
                return FileState::Unreadable;
        }
    }
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    auto data = Decode(bytes, file.string());
    if (!data) return FileState::Damaged;
    if (record) *record = std::move(data);
    return FileState::Good;
}

// Renames to the first free numbered name: with .corrupt-1 and .corrupt-2 taken, the file becomes
// .corrupt-3. False tells SaveTo to give up the save.
bool SaveGame::MoveAside(const fs::path& file) {
    for (int n = 1; n <= 10000; ++n) {
        const fs::path target = file.string() + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // rename would silently replace an existing file, so the name must be free. symlink_status
        // does not follow links, so a dangling link counts as taken, and so does a name whose
        // status cannot be read.
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
        if (::rename(file.c_str(), target.c_str()) != 0) {
            engine::Log::Error("SaveGame: ", file.string(), " holds no record and could not be moved to ", target.string(),
                               ": ", std::strerror(errno), "; not saved");
            return false;
        }
        engine::Log::Warning("SaveGame: ", file.string(), " held no record; moved it to ", target.string());
        return true;
    }
    engine::Log::Error("SaveGame: ", file.string(), " holds no record and there is no free name to move it to; not saved");
    return false;
}

bool SaveGame::Load() { return LoadFrom(FileOf(0)); }

bool SaveGame::Load(int slot) {
    if (!ValidSlot(slot, "load from")) return false;
    return LoadFrom(FileOf(slot));
}

// Returns true only when a record was restored; a missing file gives false even though it asks for
// a restart.
bool SaveGame::LoadFrom(const fs::path& file) {
    bool missing = false;
    if (!ReadFile(file, missing)) {
        // A missing file still restarts, with the preferences as they are; a
        // bad one stops here.
        if (missing) Restart(false);
        return false;
    }
    Restore();
    return true;
}

bool SaveGame::ReadFile(const fs::path& file, bool& missing) {
    std::optional<PlayerData> data;
    const FileState state = Inspect(file, &data);
    missing = state == FileState::Missing;
    if (state != FileState::Good) return false;
    // Reached for a good record alone, so a failed read keeps the record loaded before.
    loadovani_podaci = *std::move(data);
    return true;
}

// Has the energy bars and the achievement counter store their current values. SaveTo and
// GetPlayerData both call it just before filling a snapshot.
void SaveGame::StoreLiveState() {
    if (engine::GameObject* g = engine().Find("EnergyControler"))
        if (auto* bars = g->GetComponent<EnergyController>()) bars->SaveEnergies();
    if (AchCounter::instance && AchCounter::instance->isActiveAndEnabled()) AchCounter::instance->Store();
}

// An empty vector means the record was refused; callers must not take it for a save.
std::vector<uint8_t> SaveGame::GetPlayerData() {
    StoreLiveState();
    PlayerData data;
    data.Setuj_Podatke();
    // Bytes the reader would refuse are worth nothing to the cloud save either.
    return Storable(data, "the cloud save").value_or(std::vector<uint8_t>{});
}

// Updates the preferences but neither switches objects off nor restarts; RestorePlayerData does
// both. Bytes that do not decode leave the loaded record and the preferences untouched.
bool SaveGame::SetPlayerData(std::span<const uint8_t> bytes) {
    auto data = Decode(bytes, "the cloud save");
    if (!data) return false;
    loadovani_podaci = *std::move(data);
    Zapamti_U_PP();
    return true;
}

bool SaveGame::RestorePlayerData(std::span<const uint8_t> bytes) {
    auto data = Decode(bytes, "the cloud save");
    if (!data) return false;
    loadovani_podaci = *std::move(data);
    Restore();
    return true;
}

void SaveGame::Restore() {
    SwitchedOff off(engine(), {"EnergyControler", "AchievementsCounter"});
    Zapamti_U_PP();
    // Keep comes after the preferences are written, so an exception thrown there switches the
    // objects back on. It comes before Restart because from here they are to stay off until the
    // scene is loaded again.
    off.Keep();
    Restart(true);
}

void SaveGame::Restart(bool restored) {
    if (engine().SendMessageTo("GooglePlay", "Restartuj")) return;
    // Without a restore no objects were switched off, so an unanswered request needs no scene
    // load.
    if (!restored) return;
    // Without the glue the objects switched off for the restore would stay
    // off; loading the scene again brings them back with the restored values.
    const int scene = engine().activeScene();
    if (engine().sceneTable().Has(scene)) {
        engine::Log::Warning("SaveGame: nobody took \"Restartuj\"; loading scene ", scene, " again");
        engine().LoadScene(scene);
    } else {
        engine::Log::Warning("SaveGame: nobody took \"Restartuj\" and there is no scene to load again");
    }
}

void SaveGame::Zapamti_U_PP() { loadovani_podaci.Zapamti_U_Player_Prefs(); }

// count covers slots 1 to count, and gaps are skipped: with 3 and no file for slot 2, slots 1 and
// 3 are read. A count of 0 or less does nothing.
void SaveGame::PodesiLoadSaveEkranNaPocetku(int count) {
    if (count > kSlotCount) {
        engine::Log::Warning("SaveGame: ", count, " slot files reported; captions are kept for the first ", kSlotCount);
        count = kSlotCount;
    }
    for (int n = 1; n <= count; ++n) {
        const fs::path file = FileOf(n);
        std::error_code ec;
        if (!fs::exists(file, ec)) continue;
        // Must be set before Zapamti_U_PPNaPocetku, which takes the slot for the captions from
        // this field and not from a parameter.
        brojZaUcitavanjeVremenaFajla = n;
        bool missing = false;
        // A bad slot file ends the pass; the captions stored so far stay.
        if (!ReadFile(file, missing)) return;
        Zapamti_U_PPNaPocetku();
        engine().SendMessageTo("14SaveGameEkran", "OsveziEkran");
    }
}

void SaveGame::Zapamti_U_PPNaPocetku() { loadovani_podaci.Zapamti_U_Player_PrefsNaPocetku(brojZaUcitavanjeVremenaFajla); }

// The message text is ignored. The slot number last set serves as the count, so after a pass that
// ended at slot 3 slots 1 to 3 are read again; while it is 0 nothing is read.
void SaveGame::CallBackSnimljenFajlOsvezi(std::string) { PodesiLoadSaveEkranNaPocetku(brojZaUcitavanjeVremenaFajla); }
