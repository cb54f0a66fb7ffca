#include "core/SaveGame.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <system_error>

#include "core/NrbfReader.hpp"
#include "core/NrbfWriter.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace fs = std::filesystem;

SaveGame* SaveGame::control = nullptr;
int SaveGame::brojZaUcitavanjeVremenaFajla = 0;

namespace {

// Writes a file so that a crash, a full disk or a killed process leaves either
// the old file or the new one, never a cut one: a temporary file in the same
// folder is written and synced, renamed over the target, and the folder synced
// so the rename itself survives. An unfinished file is removed.
class AtomicFile {
public:
    explicit AtomicFile(fs::path target) : target_(std::move(target)) {
        const std::string pattern = target_.string() + ".tmp-XXXXXX";
        temp_.assign(pattern.begin(), pattern.end());
        temp_.push_back('\0');
        fd_ = ::mkstemp(temp_.data());
        if (fd_ < 0) {
            Fail("cannot create a temporary file beside");
            return;
        }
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
        if (::fsync(fd_) != 0) return Fail("cannot flush");
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Fail("cannot close");
        if (::rename(temp_.data(), target_.c_str()) != 0) return Fail("cannot rename the temporary file over");
        committed_ = true;
        // Without this the rename may be lost on power failure and the old file come back.
        const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0 || ::fsync(dir) != 0)
            engine::Log::Warning("SaveGame: cannot sync the folder of ", target_.string(), ": ", std::strerror(errno));
        if (dir >= 0) ::close(dir);
        return true;
    }

private:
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

void SaveGame::Awake() {
    if (!control) {
        control = this;
        engine().DontDestroyOnLoad(&gameObject());
    } else if (control != this) {
        engine().Destroy(&gameObject());
    }
}

void SaveGame::OnDestroy() {
    if (control == this) control = nullptr;
}

fs::path SaveGame::Folder() { return fs::path(engine::Application::persistentDataPath()); }

fs::path SaveGame::FileOf(int slot) {
    if (slot == 0) return Folder() / std::string(kFileName);
    return Folder() / ("playerInfo" + std::to_string(slot) + ".dat");
}

bool SaveGame::ValidSlot(int slot, std::string_view what) {
    if (slot >= 1 && slot <= kSlotCount) return true;
    engine::Log::Warning("SaveGame: ", what, " slot ", slot, " is not one of 1..", kSlotCount, "; nothing done");
    return false;
}

std::vector<uint8_t> SaveGame::Encode(const PlayerData& data) { return NrbfWriter::Write(data.ToObject()); }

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
    const auto saved = SaveTo(FileOf(slot));
    if (!saved) return false;
    // The slot screen shows what was just saved without waiting for a count.
    saved->Zapamti_U_Player_PrefsNaPocetku(slot);
    engine().SendMessageTo("14SaveGameEkran", "OsveziEkran");
    return true;
}

std::optional<PlayerData> SaveGame::SaveTo(const fs::path& file) {
    if (!dozvoljeno_saveovanje) return std::nullopt;
    if (Folder().empty()) {
        engine::Log::Error("SaveGame: there is no data folder to save in");
        return std::nullopt;
    }
    // The file is opened before the snapshot so a save that cannot be written
    // changes nothing, not even the stored play time.
    AtomicFile out(file);
    if (!out.ok()) return std::nullopt;
    PlayerData data;
    data.Setuj_Podatke();
    if (!out.Write(Encode(data)) || !out.Commit()) return std::nullopt;
    return data;
}

bool SaveGame::Load() { return LoadFrom(FileOf(0)); }

bool SaveGame::Load(int slot) {
    if (!ValidSlot(slot, "load from")) return false;
    return LoadFrom(FileOf(slot));
}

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
    std::error_code ec;
    missing = !fs::exists(file, ec);
    if (missing) return false;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        engine::Log::Warning("SaveGame: cannot read ", file.string(), ": ", ec.message());
        return false;
    }
    if (size > kMaxFileBytes) {
        engine::Log::Warning("SaveGame: ", file.string(), " is ", size, " bytes, more than a record can be");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        engine::Log::Warning("SaveGame: cannot read ", file.string());
        return false;
    }
    auto data = Decode(bytes, file.string());
    if (!data) return false;
    loadovani_podaci = *std::move(data);
    return true;
}

std::vector<uint8_t> SaveGame::GetPlayerData() {
    PlayerData data;
    data.Setuj_Podatke();
    return Encode(data);
}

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
    off.Keep();
    Restart(true);
}

void SaveGame::Restart(bool restored) {
    if (engine().SendMessageTo("GooglePlay", "Restartuj")) return;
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

void SaveGame::PodesiLoadSaveEkranNaPocetku(int count) {
    if (count > kSlotCount) {
        engine::Log::Warning("SaveGame: ", count, " slot files reported; captions are kept for the first ", kSlotCount);
        count = kSlotCount;
    }
    for (int n = 1; n <= count; ++n) {
        const fs::path file = FileOf(n);
        std::error_code ec;
        if (!fs::exists(file, ec)) continue;
        brojZaUcitavanjeVremenaFajla = n;
        bool missing = false;
        // A bad slot file ends the pass; the captions stored so far stay.
        if (!ReadFile(file, missing)) return;
        Zapamti_U_PPNaPocetku();
        engine().SendMessageTo("14SaveGameEkran", "OsveziEkran");
    }
}

void SaveGame::Zapamti_U_PPNaPocetku() { loadovani_podaci.Zapamti_U_Player_PrefsNaPocetku(brojZaUcitavanjeVremenaFajla); }

void SaveGame::CallBackSnimljenFajlOsvezi(std::string) { PodesiLoadSaveEkranNaPocetku(brojZaUcitavanjeVremenaFajla); }
