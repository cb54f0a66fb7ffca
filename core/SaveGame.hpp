#pragma once
// The saver on the object "SaveGame": turns the player-data record into the
// stored form and back for the local save file, the slot files and the cloud
// save, and prepares the captions of the slot screens. One instance lives for
// the whole process (a later copy destroys its object).
//
// Restoring always runs in this order: the stream is read completely first; only
// a good one switches off "EnergyControler" and "AchievementsCounter" (so their
// own stores on disabling land before the restored values), is written back, and
// then asks "GooglePlay" to restart the main scene so every component reads the
// restored values afresh. A bad stream changes nothing and switches nothing off.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerData.hpp"
#include "engine/Component.hpp"

class SaveGame : public engine::Component {
public:
    using PlayerData = ::PlayerData;

    static constexpr std::string_view kFileName = "playerInfo.dat";
    // The slot screens have ten rows.
    static constexpr int kSlotCount = 10;
    // A record is a few kilobytes; anything far larger is not one of ours.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
    // The record's texts other than the language: a device name and a date.
    static constexpr std::size_t kMaxTextBytes = 256;

    static SaveGame* control;
    // The slot whose captions were stored last.
    static int brojZaUcitavanjeVremenaFajla;

    // The record read last.
    PlayerData loadovani_podaci;
    // The local save is allowed (scene data).
    bool dozvoljeno_saveovanje = true;

    SaveGame();
    void Awake() override;
    void OnDestroy() override;

    // Writes a fresh snapshot to "playerInfo.dat"; false when saving is not
    // allowed or the file could not be written (the old file is then intact).
    bool Save();
    // The slot screens' form: slot N (1 to 10) has its own file "playerInfoN.dat",
    // whose captions are refreshed at once.
    bool Save(int slot);
    // Restores "playerInfo.dat" and restarts the main scene; a missing file only
    // restarts, a bad one changes nothing. True when a record was restored.
    bool Load();
    bool Load(int slot);

    // A fresh snapshot in the stored form (the cloud save); empty when no
    // record the reader accepts can be made of the store.
    std::vector<uint8_t> GetPlayerData();
    // Reads a record from the bytes and writes it back; false, with nothing
    // written, when the bytes do not hold one.
    bool SetPlayerData(std::span<const uint8_t> bytes);
    // The whole cloud restore: read, switch the two objects off, write back,
    // restart. False, with nothing switched off or written, for bad bytes.
    bool RestorePlayerData(std::span<const uint8_t> bytes);
    // Writes loadovani_podaci back into the preferences.
    void Zapamti_U_PP();

    // Stores the captions of slots 1 to count (at most 10) from their files.
    void PodesiLoadSaveEkranNaPocetku(int count);
    void Zapamti_U_PPNaPocetku();
    // The native side stored a slot file: the captions are read again.
    void CallBackSnimljenFajlOsvezi(std::string unused);

    // The folder the files live in: the data folder itself, not the game's
    // subfolder ConstSet::path.
    static std::filesystem::path Folder();
    static std::filesystem::path FileOf(int slot);  // 0: "playerInfo.dat"
    // A record from stored-form bytes; nullopt (and a log line) when they do not hold one.
    static std::optional<PlayerData> Decode(std::span<const uint8_t> bytes, std::string_view source);
    static std::vector<uint8_t> Encode(const PlayerData& data);
    // A snapshot brought inside what the reader accepts, in the stored form:
    // the language one of ours, the other texts UTF-8 and bounded, a play time
    // that is not a number written as 0, arrays no longer than the reader
    // takes. Numbers out of their owners' range stay as they are (the owners
    // clamp them on reading). nullopt, with a log line, when the reader would
    // still refuse the result: such a record is never written.
    static std::optional<std::vector<uint8_t>> Storable(PlayerData& data, std::string_view target);
    // Removes the temporary files that interrupted saves left beside the save
    // files (the game does this once at start).
    static void RemoveLeftovers();

private:
    void SaveMessage() { Save(); }
    void SaveSlotMessage(int slot) { Save(slot); }
    void LoadMessage() { Load(); }
    void LoadSlotMessage(int slot) { Load(slot); }
    // The snapshot written, or nullopt when nothing was.
    std::optional<PlayerData> SaveTo(const std::filesystem::path& file);
    // A snapshot is made from the preferences: the live bars and achievement progress,
    // which their owners store only at pause, quit or switch-off, go there first.
    void StoreLiveState();
    bool LoadFrom(const std::filesystem::path& file);
    // Reads the file into loadovani_podaci; false when it is missing or bad.
    bool ReadFile(const std::filesystem::path& file, bool& missing);
    enum class FileState { Missing, Good, Damaged, Unreadable };
    // Damaged: the file was read whole and holds no record we can load.
    static FileState Inspect(const std::filesystem::path& file, std::optional<PlayerData>* record);
    // A damaged record is kept beside under "<file>.corrupt-<n>" rather than overwritten.
    static bool MoveAside(const std::filesystem::path& file);
    // Writes loadovani_podaci back with the two objects switched off, then restarts.
    void Restore();
    void Restart(bool restored);
    static bool ValidSlot(int slot, std::string_view what);
};
