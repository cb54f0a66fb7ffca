/*
 * Carries the player record between memory and the preference store. The fill step reads the
 * preferences into the members, the write-back puts a record's members back under the same keys,
 * and a third method stores the captions of a save slot. The helpers come as readers and writers
 * that have to agree on key names and sizes. Reading is lenient and keeps what it finds; the
 * write-back is where arrays get their fixed lengths and many numbers their limits. The fill step
 * also writes: it adds to the stored play time.
 */
#include "core/PlayerData.hpp"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/ClockSetBack.hpp"
#include "core/ConstSet.hpp"
#include "core/Languages.hpp"
#include "core/PrefsArrays.hpp"
#include "core/PresenceFlags.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

using engine::PlayerPrefs;

namespace {

// The content given to each mark. The flags are read back here through Has alone, so nothing in
// this code compares it.
constexpr std::string_view kMark = "aaa";

// A bool array preference: the stored array whenever the key exists (with its
// own length; a malformed one reads as empty), else `size` times false.
PlayerData::Bools ReadBools(const std::string& key, int size) {
    if (PlayerPrefs::HasKey(key)) return PrefsArrays::GetBoolArray(key);
    return std::vector<bool>(std::size_t(size), false);
}

// Follows the same rule as ReadBools: size counts only when the key is missing, so the result can
// have another length. Sized evens that out on the way back.
PlayerData::Ints ReadInts(const std::string& key, int size) {
    if (PlayerPrefs::HasKey(key)) return PrefsArrays::GetIntArray(key);
    return std::vector<int32_t>(std::size_t(size), 0);
}

// Colour arrays live one element per key: the member name followed by the index.
PlayerData::Ints ReadColours(const std::string& base, int size) {
    // Needs no test for the key: each missing element reads as 0, and the result has exactly size
    // elements. For colorActiveBathC2E with size 4 the keys end in C2E0 to C2E3.
    std::vector<int32_t> out(std::size_t(size), 0);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = PlayerPrefs::GetInt(base + std::to_string(i), 0);
    return out;
}

// Both bounds are allowed values. A level of 500 with the range 1..211 is logged and comes back as
// 211; 211 itself passes silently.
int Clamped(std::string_view what, int value, int lo, int hi) {
    const int c = std::clamp(value, lo, hi);
    if (c != value) engine::Log::Warning("SaveGame: restored ", what, " ", value, " is outside ", lo, "..", hi, ", stored as ", c);
    return c;
}

// Arrays come back at the length their owners use: extra elements are
// dropped, missing ones take the default.
template <class T> std::vector<T> Sized(std::string_view what, const std::vector<T>& values, int size) {
    if (values.size() == std::size_t(size)) return values;
    engine::Log::Warning("SaveGame: restored ", what, " has ", values.size(), " elements, stored with ", size);
    // The smaller of the two lengths keeps the end of the copy inside values. With size 10, twelve
    // elements lose the last two, while eight are all copied and the resize adds two defaults.
    std::vector<T> out(values.begin(), values.begin() + std::ptrdiff_t(std::min(values.size(), std::size_t(size))));
    out.resize(std::size_t(size), T{});
    return out;
}

void WriteInts(const std::string& key, const PlayerData::Ints& values, int size) {
    // Null and empty differ: null leaves the stored array alone, while an empty array is filled up
    // to size zeros and replaces it.
    if (!values) {
        engine::Log::Warning("SaveGame: restored ", key, " is null; the stored one is kept");
        return;
    }
    PrefsArrays::SetIntArray(key, Sized(key, *values, size));
}

void WriteBools(const std::string& key, const PlayerData::Bools& values, int size) {
    if (!values) {
        engine::Log::Warning("SaveGame: restored ", key, " is null; the stored one is kept");
        return;
    }
    PrefsArrays::SetBoolArray(key, Sized(key, *values, size));
}

void WriteColours(const std::string& base, const PlayerData::Ints& values, int size) {
    if (!values) {
        engine::Log::Warning("SaveGame: restored ", base, " is null; the stored colours are kept");
        return;
    }
    // Bringing the array to size first means every element key is rewritten, so no old colour
    // survives behind a shorter array.
    const auto sized = Sized(base, *values, size);
    for (std::size_t i = 0; i < sized.size(); ++i) PlayerPrefs::SetInt(base + std::to_string(i), sized[i]);
}

// A presence mark: the key exists exactly when the flag is set.
void WriteMark(std::string_view key, bool on) {
    if (on) PresenceFlags::Mark(key, kMark);
    else PresenceFlags::Clear(key);
}

// Chosen when there is no size argument: each number gets a key of its own, such as livingActive0
// to livingActive4. The overload with a size stores a whole array under one key.
template <std::size_t N> void WriteInts(std::string_view base, const std::array<int32_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) PlayerPrefs::SetInt(std::string(base) + std::to_string(i), values[i]);
}

// Hands each category to the overload for a single array, so a null category keeps its stored
// array while the others are still written.
template <std::size_t N>
void WriteBools(std::string_view base, const std::array<PlayerData::Bools, N>& values, const std::array<int, N>& sizes) {
    for (std::size_t i = 0; i < N; ++i) WriteBools(std::string(base) + std::to_string(i), values[i], sizes[i]);
}

template <std::size_t N> void ReadIntsInto(std::string_view base, std::array<int32_t, N>& out) {
    for (std::size_t i = 0; i < N; ++i) out[i] = PlayerPrefs::GetInt(std::string(base) + std::to_string(i), 0);
}

// Each size is only the fallback length for a category whose key is missing.
template <std::size_t N>
void ReadBoolsInto(std::string_view base, std::array<PlayerData::Bools, N>& out, const std::array<int, N>& sizes) {
    for (std::size_t i = 0; i < N; ++i) out[i] = ReadBools(std::string(base) + std::to_string(i), sizes[i]);
}

}  // namespace

std::string PlayerData::DeviceName() {
    // The buffer starts zeroed and its last byte is never offered to gethostname, so the name
    // stays terminated even if it is cut short.
    char host[HOST_NAME_MAX + 1] = {};
    // An empty name is treated like a failed call.
    if (::gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') return host;
    return "unknown device";
}

// The second argument of each read is the value a player gets while the key is missing. Members
// without a line here, such as defaultna_vrednost, keep what they held before the call.
void PlayerData::Setuj_Podatke() {
    DeviceID = DeviceName();
    vremeFajla = StoredDate::Encode(engine::Clock::Now());
    sesija = PlayerPrefs::GetInt("Sesija", 0);

    // Every snapshot adds the whole time since the process started, so the
    // total only grows.
    const double sinceStart = engine::Engine::Current().time().realtimeSinceStartup;
    // Added up in double and rounded to float once. The member and the preference then hold the
    // same total.
    ukupnoVremeUApplikaciji = float(double(PlayerPrefs::GetFloat("ukupnoVremeUApplikaciji", 0.0f)) + sinceStart);
    PlayerPrefs::SetFloat("ukupnoVremeUApplikaciji", ukupnoVremeUApplikaciji);
    // The write-back and the caption method contain no such call of their own.
    PlayerPrefs::Save();

    br_xp = PlayerPrefs::GetInt("experience", 10);
    lvl_igraca = PlayerPrefs::GetInt("level", 1);
    brojKoina = PlayerPrefs::GetInt("brojKoina", 0);
    coinsCount = PlayerPrefs::GetInt("coinsCount", 0);
    jezik = PlayerPrefs::GetString(Languages::kPrefKey, Languages::kDefault);
    setovan_indeks_jezik_a = PlayerPrefs::GetInt("setovan_indeks_jezik_a", 0);
    language_eclipse = PlayerPrefs::GetInt("language_eclipse", 0);
    langIndex = PlayerPrefs::GetInt("langIndex", 0);
    // Only a stored 1 means true; any other number reads as false.
    LeftToSleep = PlayerPrefs::GetInt("LeftToSleep", 0) == 1;
    soundOn = PlayerPrefs::GetInt("soundOn", 1);
    NotificationOn = PlayerPrefs::GetInt("NotificationOn", 1);
    widgetOn = PlayerPrefs::GetInt("widgetOn", 0);
    TutorialShown = PresenceFlags::Has("TutorialShown");
    characterSize = PlayerPrefs::GetInt("characterSize", 1);
    brojacInvajtova = PlayerPrefs::GetInt("brojacInvajtova", 0);
    zapratioVK = PlayerPrefs::GetInt(kVkFollowKey, 0);
    subscribovaoYouTube = PlayerPrefs::GetInt("subscribovaoYouTube", 0);
    lajkovao = PlayerPrefs::GetInt("lajkovao", 0);
    lajkovao_2 = PlayerPrefs::GetInt("lajkovao_2", 0);
    shareovao = PlayerPrefs::GetInt("shareovao", 0);
    tvitovao = PlayerPrefs::GetInt("tvitovao", 0);
    zapratio = PlayerPrefs::GetInt("zapratio", 0);
    inviteovao = PlayerPrefs::GetInt("inviteovao", 0);
    subscribeovao = PlayerPrefs::GetInt("subscribeovao", 0);
    // The defaults of all six bars lie within the limits the write-back applies; the bathroom and
    // cleanness bars end at 50 there, the others at 100.
    EnergyLiving = PlayerPrefs::GetInt("EnergyLiving", 50);
    EnergyKitchen = PlayerPrefs::GetInt("EnergyKitchen", 45);
    EnergyBathroom = PlayerPrefs::GetInt("EnergyBathroom", 35);
    EnergyBedroom = PlayerPrefs::GetInt("EnergyBedroom", 85);
    EnergyCleanness = PlayerPrefs::GetInt("EnergyCleanness", 50);
    EnergyHealth = PlayerPrefs::GetInt("EnergyHealth", 100);
    // Only ever raised: a record that was sick once stays so.
    if (PresenceFlags::Has("firstTimeSick")) razboleosenekad = true;
    NotifDijalogPrikazan = PresenceFlags::Has("NotifDijalogPrikazan");
    PrikazaoMic = PresenceFlags::Has("PrikazaoMic");
    // Several keys differ from the member names. This one and the key of ScoreZaSpikes differ only
    // in the case of the first letter, so their spelling has to stay exactly as it is.
    ScoreZaSmash = PlayerPrefs::GetInt("Score", 0);
    SkorZaFlappy = PlayerPrefs::GetInt("HighScoreFlappy", 0);
    ScoreZaSpikes = PlayerPrefs::GetInt("score", 0);
    SkorZaSnake = PlayerPrefs::GetInt("highscoreZmija", 0);
    ScoreZaWatchOut = PlayerPrefs::GetInt("HighScoreWatch", 0);
    ScoreZaJump = PlayerPrefs::GetInt("PoeniBroj", 0);
    ScoreZaCatchtheFood = PlayerPrefs::GetInt("ScoreMajmuni", 0);
    DentistSceneEnterNumber = PlayerPrefs::GetInt("DentistSceneEnterNumber", 0);
    activateBrushHand = PlayerPrefs::GetInt("activateBrushHand", 0);
    activateGreenThingHand = PlayerPrefs::GetInt("activateGreenThingHand", 0);
    activateDrillHand = PlayerPrefs::GetInt("activateDrillHand", 0);
    activateSuctionHand = PlayerPrefs::GetInt("activateSuctionHand", 0);
    kolicinaNamirnicaPotions = ReadInts("kolicinaNamirnicaPotions", kPotionSlots);
    progresiAchievementa = ReadInts("progresiAchievementa", kAchievementSlots);

    ReadIntsInto("livingActive", livingActive);
    ReadBoolsInto("LivingSeen", LivingSeen, kLivingSizes);
    ReadBoolsInto("boughtLiving", boughtLiving, kLivingSizes);
    // Of the living room's categories only number 2 has colours, one for each of its 20 items.
    colorActiveLivingC2E = ReadColours("colorActiveLivingC2E", kLivingSizes[2]);
    ReadIntsInto("kitchenActive", kitchenActive);
    ReadBoolsInto("KitchenSeen", KitchenSeen, kKitchenSizes);
    ReadBoolsInto("boughtKitchen", boughtKitchen, kKitchenSizes);
    ReadIntsInto("bathActive", bathActive);
    ReadBoolsInto("BathroomSeen", BathroomSeen, kBathroomSizes);
    ReadBoolsInto("boughtBathroom", boughtBathroom, kBathroomSizes);
    colorActiveBathC2E = ReadColours("colorActiveBathC2E", kBathroomSizes[2]);
    ReadIntsInto("bedroomActive", bedroomActive);
    ReadBoolsInto("BedroomSeen", BedroomSeen, kBedroomSizes);
    ReadBoolsInto("boughtBedroom", boughtBedroom, kBedroomSizes);
    costumeSelected = PlayerPrefs::GetInt("costumeSelected", 0);
    ReadIntsInto("characterActive", characterActive);
    ReadBoolsInto("characterSeen", characterSeen, kWardrobeSizes);
    ReadBoolsInto("boughtCharacter", boughtCharacter, kWardrobeSizes);
    // The sizes line up with the wardrobe categories: for k = 2 the 17 keys run from
    // colorActiveCharacterC2E0 to colorActiveCharacterC2E16.
    for (std::size_t k = 0; k < colorActiveCharacter.size(); ++k)
        colorActiveCharacter[k] = ReadColours(WardrobeColour(k), kWardrobeSizes[k]);
}

// Overwrites the current progress with this record. DeviceID, vremeFajla and defaultna_vrednost
// are not written, and a null array or language leaves the stored one in place. Each key must
// match the one read in Setuj_Podatke, or the value is lost on the next snapshot.
void PlayerData::Zapamti_U_Player_Prefs() const {
    // The time away is measured from the restore, not from the snapshot.
    StoredDate::Save("OldExitTime", engine::Clock::Now());
    // Measured from now, an earlier set-back of the clock has nothing left to undo.
    ClockSetBack::Clear();
    // A restored player has had the first start.
    PresenceFlags::Mark("PrviPut", kMark);

    float total = ukupnoVremeUApplikaciji;
    // The finite test is needed beside the sign test, because a NaN compares false with 0 and
    // would slip through.
    if (!std::isfinite(total) || total < 0) {
        engine::Log::Warning("SaveGame: restored total play time ", total, " is not a time, stored as 0");
        total = 0;
    }
    PlayerPrefs::SetFloat("ukupnoVremeUApplikaciji", total);
    // The lower bound is 1, the same level a player without a stored one starts with.
    PlayerPrefs::SetInt("level", Clamped("level", lvl_igraca, 1, kMaxLevel));
    // Only negative values can change here, as the upper bound is the largest int.
    PlayerPrefs::SetInt("experience", Clamped("experience", br_xp, 0, INT_MAX));
    PlayerPrefs::SetInt("brojKoina", Clamped("coin pool", brojKoina, 0, kMaxCoins));
    PlayerPrefs::SetInt("coinsCount", Clamped("coins", coinsCount, 0, kMaxCoins));
    PlayerPrefs::SetInt("Sesija", sesija);
    if (jezik) {
        PlayerPrefs::SetString(Languages::kPrefKey, Languages::Sanitize(*jezik));
    } else {
        engine::Log::Warning("SaveGame: restored language is null; the stored one is kept");
    }
    // Indices count from 0, so the highest one allowed is one less than the number of languages.
    PlayerPrefs::SetInt("setovan_indeks_jezik_a", Clamped("language index", setovan_indeks_jezik_a, 0, Languages::kCount - 1));
    PlayerPrefs::SetInt("language_eclipse", language_eclipse);
    PlayerPrefs::SetInt("langIndex", Clamped("language row", langIndex, 0, Languages::kCount - 1));
    PlayerPrefs::SetInt("LeftToSleep", LeftToSleep ? 1 : 0);
    PlayerPrefs::SetInt("characterSize", Clamped("character size", characterSize, 1, kMaxCharacterSize));

    // A false flag removes the key, so a mark set before the restore does not outlive it.
    WriteMark("NotifDijalogPrikazan", NotifDijalogPrikazan);
    WriteMark("PrikazaoMic", PrikazaoMic);
    // Unlike the marks above, a false value clears nothing: once stored, this mark stays, just as
    // the fill step only ever raises the member.
    if (razboleosenekad) PresenceFlags::Mark("firstTimeSick", kMark);

    WriteInts("livingActive", livingActive);
    WriteBools("LivingSeen", LivingSeen, kLivingSizes);
    WriteBools("boughtLiving", boughtLiving, kLivingSizes);
    // The size must be the one the fill step uses for the same base name, since it decides how
    // many element keys are touched.
    WriteColours("colorActiveLivingC2E", colorActiveLivingC2E, kLivingSizes[2]);
    WriteInts("kitchenActive", kitchenActive);
    WriteBools("KitchenSeen", KitchenSeen, kKitchenSizes);
    WriteBools("boughtKitchen", boughtKitchen, kKitchenSizes);
    WriteInts("bathActive", bathActive);
    WriteBools("BathroomSeen", BathroomSeen, kBathroomSizes);
    WriteBools("boughtBathroom", boughtBathroom, kBathroomSizes);
    WriteColours("colorActiveBathC2E", colorActiveBathC2E, kBathroomSizes[2]);
    WriteInts("bedroomActive", bedroomActive);
    WriteBools("BedroomSeen", BedroomSeen, kBedroomSizes);
    WriteBools("boughtBedroom", boughtBedroom, kBedroomSizes);
    PlayerPrefs::SetInt("costumeSelected", costumeSelected);
    WriteInts("characterActive", characterActive);
    WriteBools("characterSeen", characterSeen, kWardrobeSizes);
    WriteBools("boughtCharacter", boughtCharacter, kWardrobeSizes);
    // Every category has its own base name and length, so a null colour array affects only that
    // category.
    for (std::size_t k = 0; k < colorActiveCharacter.size(); ++k)
        WriteColours(WardrobeColour(k), colorActiveCharacter[k], kWardrobeSizes[k]);

    PlayerPrefs::SetInt("Score", ScoreZaSmash);
    PlayerPrefs::SetInt("HighScoreFlappy", SkorZaFlappy);
    PlayerPrefs::SetInt("score", ScoreZaSpikes);
    PlayerPrefs::SetInt("highscoreZmija", SkorZaSnake);
    PlayerPrefs::SetInt("HighScoreWatch", ScoreZaWatchOut);
    PlayerPrefs::SetInt("PoeniBroj", ScoreZaJump);
    PlayerPrefs::SetInt("ScoreMajmuni", ScoreZaCatchtheFood);
    PlayerPrefs::SetInt("DentistSceneEnterNumber", DentistSceneEnterNumber);
    PlayerPrefs::SetInt("activateBrushHand", activateBrushHand);
    PlayerPrefs::SetInt("activateGreenThingHand", activateGreenThingHand);
    PlayerPrefs::SetInt("activateDrillHand", activateDrillHand);
    PlayerPrefs::SetInt("activateSuctionHand", activateSuctionHand);
    WriteInts("kolicinaNamirnicaPotions", kolicinaNamirnicaPotions, kPotionSlots);

    // These three are stored as they are, without limits. The running switches set below count
    // only an exact 1 as on, so a 2 would be kept in the preferences but act as off.
    PlayerPrefs::SetInt("soundOn", soundOn);
    PlayerPrefs::SetInt("NotificationOn", NotificationOn);
    PlayerPrefs::SetInt("widgetOn", widgetOn);
    // Only the switches reach the running game; everything else is read
    // afresh when the main scene loads again.
    ConstSet::soundOn = soundOn == 1;
    ConstSet::notificationOn = NotificationOn == 1;
    ConstSet::widgetOn = widgetOn == 1;

    WriteMark("TutorialShown", TutorialShown);
    // Shorter progress lists are filled with zeros up to 50 entries, longer ones lose their tail.
    WriteInts("progresiAchievementa", progresiAchievementa, kAchievementSlots);

    PlayerPrefs::SetInt("brojacInvajtova", brojacInvajtova);
    PlayerPrefs::SetInt(kVkFollowKey, zapratioVK);
    PlayerPrefs::SetInt("subscribovaoYouTube", subscribovaoYouTube);
    PlayerPrefs::SetInt("lajkovao", lajkovao);
    PlayerPrefs::SetInt("lajkovao_2", lajkovao_2);
    PlayerPrefs::SetInt("shareovao", shareovao);
    PlayerPrefs::SetInt("tvitovao", tvitovao);
    PlayerPrefs::SetInt("zapratio", zapratio);
    PlayerPrefs::SetInt("inviteovao", inviteovao);
    PlayerPrefs::SetInt("subscribeovao", subscribeovao);

    PlayerPrefs::SetInt("EnergyLiving", Clamped("fun", EnergyLiving, 0, kMaxBar));
    PlayerPrefs::SetInt("EnergyKitchen", Clamped("food", EnergyKitchen, 0, kMaxBar));
    // This bar and the cleanness bar have the lower limit: a restored 80 becomes 50 here but stays
    // 80 for food.
    PlayerPrefs::SetInt("EnergyBathroom", Clamped("toilet", EnergyBathroom, 0, kMaxHalfBar));
    PlayerPrefs::SetInt("EnergyBedroom", Clamped("sleep", EnergyBedroom, 0, kMaxBar));
    PlayerPrefs::SetInt("EnergyCleanness", Clamped("cleanliness", EnergyCleanness, 0, kMaxHalfBar));
    PlayerPrefs::SetInt("EnergyHealth", Clamped("health", EnergyHealth, 0, kMaxBar));
}

// Takes the captions from the members and not from the store, so the record must be filled first.
// The slot number ends each key: slot 2 writes VremeCuvanja2. The number is not checked against
// any range.
void PlayerData::Zapamti_U_Player_PrefsNaPocetku(int slot) const {
    const std::string n = std::to_string(slot);
    PlayerPrefs::SetString("TrenutniLevelZaLoadSave" + n, std::to_string(lvl_igraca));
    // The caption shows the wallet: the mini-game pool is nearly always empty
    // by the time a snapshot is taken.
    PlayerPrefs::SetString("brojKoinaZaLoadSave" + n, std::to_string(coinsCount));
    // A null member is stored as an empty string, so the caption of an earlier save in this slot
    // is replaced and not left standing.
    PlayerPrefs::SetString("VremeCuvanja" + n, vremeFajla.value_or(""));
    PlayerPrefs::SetString("imeUredjaja" + n, DeviceID.value_or(""));
}
