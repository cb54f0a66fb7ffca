#pragma once
// The player-data record: a snapshot of the persisted values that make up a
// player's progress, the payload of the local save file and of the cloud save.
// Its member names, types and order are the stored form (one object of class
// "SaveGame+PlayerData" in the binary serialisation stream), so they must not
// change; saved games already hold them.
//
// The form half (members, shape, conversion to and from a stream object) needs
// nothing but the standard library; the fill step and the write-back work on
// the preference store.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/NrbfObject.hpp"

class PlayerData {
public:
    using Text = NrbfText;
    using Ints = NrbfInts;
    using Bools = NrbfBools;

    static constexpr std::string_view kClassName = "SaveGame+PlayerData";
    // The display name our writer gives the library; readers accept any.
    static constexpr std::string_view kLibraryName = "Vellop, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr int kMemberCount = 145;
    // The follow-the-maker-on-VK reward flag: member 20 and its preference key.
    static constexpr std::string_view kVkFollowKey = "zapratioVK";
    // What construction puts in defaultna_vrednost; nothing reads it.
    static constexpr int32_t kConstructedMarker = -987654321;

    // Item counts per catalogue category; the catalogue arrays of the record
    // (and of the preferences) have one element per item.
    static constexpr std::array<int, 5> kLivingSizes{5, 5, 20, 20, 20};
    static constexpr std::array<int, 6> kKitchenSizes{10, 10, 20, 20, 20, 10};
    static constexpr std::array<int, 5> kBathroomSizes{10, 10, 4, 20, 20};
    static constexpr std::array<int, 6> kBedroomSizes{10, 10, 10, 20, 20, 20};
    static constexpr std::array<int, 6> kWardrobeSizes{28, 31, 17, 49, 15, 1};
    static constexpr int kPotionSlots = 4;
    static constexpr int kAchievementSlots = 50;

    // Limits the owners of the keys apply when they read them; a restored
    // record is brought inside them before it reaches the store.
    static constexpr int kMaxLevel = 211;
    static constexpr int kMaxCharacterSize = 6;
    static constexpr int kMaxCoins = 99'999'999;
    static constexpr int kMaxBar = 100;
    static constexpr int kMaxHalfBar = 50;  // toilet and cleanliness

    // 1-2: where and when the snapshot was taken.
    Text DeviceID;
    Text vremeFajla;
    // 3-8: session, time, progress, coins.
    int32_t sesija = 0;
    float ukupnoVremeUApplikaciji = 0;
    int32_t br_xp = 0;
    int32_t lvl_igraca = 0;
    int32_t brojKoina = 0;
    int32_t coinsCount = 0;
    // 9-16: language and switches.
    Text jezik;
    int32_t setovan_indeks_jezik_a = 0;
    int32_t language_eclipse = 0;
    int32_t langIndex = 0;
    bool LeftToSleep = false;
    int32_t soundOn = 0;
    int32_t NotificationOn = 0;
    int32_t widgetOn = 0;
    // 17-28: tutorial, growth, social rewards.
    bool TutorialShown = false;
    int32_t characterSize = 0;
    int32_t brojacInvajtova = 0;
    int32_t zapratioVK = 0;
    int32_t subscribovaoYouTube = 0;
    int32_t lajkovao = 0;
    int32_t lajkovao_2 = 0;
    int32_t shareovao = 0;
    int32_t tvitovao = 0;
    int32_t zapratio = 0;
    int32_t inviteovao = 0;
    int32_t subscribeovao = 0;
    // 29-34: the six need bars.
    int32_t EnergyLiving = 0;
    int32_t EnergyKitchen = 0;
    int32_t EnergyBathroom = 0;
    int32_t EnergyBedroom = 0;
    int32_t EnergyCleanness = 0;
    int32_t EnergyHealth = 0;
    // 35-37: presence marks.
    bool razboleosenekad = false;
    bool NotifDijalogPrikazan = false;
    bool PrikazaoMic = false;
    // 38-44: mini-game high scores.
    int32_t ScoreZaSmash = 0;
    int32_t SkorZaFlappy = 0;
    int32_t ScoreZaSpikes = 0;
    int32_t SkorZaSnake = 0;
    int32_t ScoreZaWatchOut = 0;
    int32_t ScoreZaJump = 0;
    int32_t ScoreZaCatchtheFood = 0;
    // 45-49: dentist progress.
    int32_t DentistSceneEnterNumber = 0;
    int32_t activateBrushHand = 0;
    int32_t activateGreenThingHand = 0;
    int32_t activateDrillHand = 0;
    int32_t activateSuctionHand = 0;
    // 50-52.
    Ints kolicinaNamirnicaPotions;
    Ints progresiAchievementa;
    int32_t defaultna_vrednost = kConstructedMarker;
    // 53-68: living room (members livingActive0 ... in the stream).
    std::array<int32_t, 5> livingActive{};
    std::array<Bools, 5> LivingSeen;
    std::array<Bools, 5> boughtLiving;
    Ints colorActiveLivingC2E;
    // 69-86: kitchen.
    std::array<int32_t, 6> kitchenActive{};
    std::array<Bools, 6> KitchenSeen;
    std::array<Bools, 6> boughtKitchen;
    // 87-102: bathroom.
    std::array<int32_t, 5> bathActive{};
    std::array<Bools, 5> BathroomSeen;
    std::array<Bools, 5> boughtBathroom;
    Ints colorActiveBathC2E;
    // 103-120: bedroom.
    std::array<int32_t, 6> bedroomActive{};
    std::array<Bools, 6> BedroomSeen;
    std::array<Bools, 6> boughtBedroom;
    // 121-145: wardrobe (colour arrays colorActiveCharacterC0E ... C5E).
    int32_t costumeSelected = 0;
    std::array<int32_t, 6> characterActive{};
    std::array<Bools, 6> characterSeen;
    std::array<Bools, 6> boughtCharacter;
    std::array<Ints, 6> colorActiveCharacter;

    // Every array at its catalogue length, filled with zero or false; strings null.
    PlayerData();

    // Calls f(name, member) for every member in stored order; works on const
    // and non-const records.
    template <class Self, class F> static void VisitMembers(Self& d, F&& f);

    // The members' names and types in stored order, with the reader's limits.
    static const NrbfShape& Shape();
    NrbfObject ToObject() const;
    // nullopt when the object's class or members are not this record's.
    static std::optional<PlayerData> FromObject(const NrbfObject& object);

    // The fill step: copies the current preferences into the record, adds the
    // process time to the stored total and flushes the store.
    void Setuj_Podatke();
    // The write-back: copies the record into the preferences, inside the
    // limits the owners of the keys apply, and sets the exit time to now.
    void Zapamti_U_Player_Prefs() const;
    // Stores the four slot captions of slot `slot` from this record.
    void Zapamti_U_Player_PrefsNaPocetku(int slot) const;

    // The device's name as the snapshot records it.
    static std::string DeviceName();

    friend bool operator==(const PlayerData&, const PlayerData&) = default;

private:
    static std::string Indexed(std::string_view base, std::size_t i) { return std::string(base) + std::to_string(i); }
    static std::string WardrobeColour(std::size_t k) { return "colorActiveCharacterC" + std::to_string(k) + "E"; }
};

template <class Self, class F> void PlayerData::VisitMembers(Self& d, F&& f) {
    static_assert(std::is_same_v<std::remove_const_t<Self>, PlayerData>);
    f("DeviceID", d.DeviceID);
    f("vremeFajla", d.vremeFajla);
    f("sesija", d.sesija);
    f("ukupnoVremeUApplikaciji", d.ukupnoVremeUApplikaciji);
    f("br_xp", d.br_xp);
    f("lvl_igraca", d.lvl_igraca);
    f("brojKoina", d.brojKoina);
    f("coinsCount", d.coinsCount);
    f("jezik", d.jezik);
    f("setovan_indeks_jezik_a", d.setovan_indeks_jezik_a);
    f("language_eclipse", d.language_eclipse);
    f("langIndex", d.langIndex);
    f("LeftToSleep", d.LeftToSleep);
    f("soundOn", d.soundOn);
    f("NotificationOn", d.NotificationOn);
    f("widgetOn", d.widgetOn);
    f("TutorialShown", d.TutorialShown);
    f("characterSize", d.characterSize);
    f("brojacInvajtova", d.brojacInvajtova);
    f(std::string(kVkFollowKey), d.zapratioVK);
    f("subscribovaoYouTube", d.subscribovaoYouTube);
    f("lajkovao", d.lajkovao);
    f("lajkovao_2", d.lajkovao_2);
    f("shareovao", d.shareovao);
    f("tvitovao", d.tvitovao);
    f("zapratio", d.zapratio);
    f("inviteovao", d.inviteovao);
    f("subscribeovao", d.subscribeovao);
    f("EnergyLiving", d.EnergyLiving);
    f("EnergyKitchen", d.EnergyKitchen);
    f("EnergyBathroom", d.EnergyBathroom);
    f("EnergyBedroom", d.EnergyBedroom);
    f("EnergyCleanness", d.EnergyCleanness);
    f("EnergyHealth", d.EnergyHealth);
    f("razboleosenekad", d.razboleosenekad);
    f("NotifDijalogPrikazan", d.NotifDijalogPrikazan);
    f("PrikazaoMic", d.PrikazaoMic);
    f("ScoreZaSmash", d.ScoreZaSmash);
    f("SkorZaFlappy", d.SkorZaFlappy);
    f("ScoreZaSpikes", d.ScoreZaSpikes);
    f("SkorZaSnake", d.SkorZaSnake);
    f("ScoreZaWatchOut", d.ScoreZaWatchOut);
    f("ScoreZaJump", d.ScoreZaJump);
    f("ScoreZaCatchtheFood", d.ScoreZaCatchtheFood);
    f("DentistSceneEnterNumber", d.DentistSceneEnterNumber);
    f("activateBrushHand", d.activateBrushHand);
    f("activateGreenThingHand", d.activateGreenThingHand);
    f("activateDrillHand", d.activateDrillHand);
    f("activateSuctionHand", d.activateSuctionHand);
    f("kolicinaNamirnicaPotions", d.kolicinaNamirnicaPotions);
    f("progresiAchievementa", d.progresiAchievementa);
    f("defaultna_vrednost", d.defaultna_vrednost);
    for (std::size_t i = 0; i < d.livingActive.size(); ++i) f(Indexed("livingActive", i), d.livingActive[i]);
    for (std::size_t i = 0; i < d.LivingSeen.size(); ++i) f(Indexed("LivingSeen", i), d.LivingSeen[i]);
    for (std::size_t i = 0; i < d.boughtLiving.size(); ++i) f(Indexed("boughtLiving", i), d.boughtLiving[i]);
    f("colorActiveLivingC2E", d.colorActiveLivingC2E);
    for (std::size_t i = 0; i < d.kitchenActive.size(); ++i) f(Indexed("kitchenActive", i), d.kitchenActive[i]);
    for (std::size_t i = 0; i < d.KitchenSeen.size(); ++i) f(Indexed("KitchenSeen", i), d.KitchenSeen[i]);
    for (std::size_t i = 0; i < d.boughtKitchen.size(); ++i) f(Indexed("boughtKitchen", i), d.boughtKitchen[i]);
    for (std::size_t i = 0; i < d.bathActive.size(); ++i) f(Indexed("bathActive", i), d.bathActive[i]);
    for (std::size_t i = 0; i < d.BathroomSeen.size(); ++i) f(Indexed("BathroomSeen", i), d.BathroomSeen[i]);
    for (std::size_t i = 0; i < d.boughtBathroom.size(); ++i) f(Indexed("boughtBathroom", i), d.boughtBathroom[i]);
    f("colorActiveBathC2E", d.colorActiveBathC2E);
    for (std::size_t i = 0; i < d.bedroomActive.size(); ++i) f(Indexed("bedroomActive", i), d.bedroomActive[i]);
    for (std::size_t i = 0; i < d.BedroomSeen.size(); ++i) f(Indexed("BedroomSeen", i), d.BedroomSeen[i]);
    for (std::size_t i = 0; i < d.boughtBedroom.size(); ++i) f(Indexed("boughtBedroom", i), d.boughtBedroom[i]);
    f("costumeSelected", d.costumeSelected);
    for (std::size_t i = 0; i < d.characterActive.size(); ++i) f(Indexed("characterActive", i), d.characterActive[i]);
    for (std::size_t i = 0; i < d.characterSeen.size(); ++i) f(Indexed("characterSeen", i), d.characterSeen[i]);
    for (std::size_t i = 0; i < d.boughtCharacter.size(); ++i) f(Indexed("boughtCharacter", i), d.boughtCharacter[i]);
    for (std::size_t i = 0; i < d.colorActiveCharacter.size(); ++i) f(WardrobeColour(i), d.colorActiveCharacter[i]);
}

inline PlayerData::PlayerData() {
    auto bools = [](auto& group, const auto& sizes) {
        for (std::size_t i = 0; i < group.size(); ++i) group[i] = std::vector<bool>(std::size_t(sizes[i]), false);
    };
    kolicinaNamirnicaPotions = std::vector<int32_t>(kPotionSlots, 0);
    progresiAchievementa = std::vector<int32_t>(kAchievementSlots, 0);
    bools(LivingSeen, kLivingSizes);
    bools(boughtLiving, kLivingSizes);
    colorActiveLivingC2E = std::vector<int32_t>(std::size_t(kLivingSizes[2]), 0);
    bools(KitchenSeen, kKitchenSizes);
    bools(boughtKitchen, kKitchenSizes);
    bools(BathroomSeen, kBathroomSizes);
    bools(boughtBathroom, kBathroomSizes);
    colorActiveBathC2E = std::vector<int32_t>(std::size_t(kBathroomSizes[2]), 0);
    bools(BedroomSeen, kBedroomSizes);
    bools(boughtBedroom, kBedroomSizes);
    bools(characterSeen, kWardrobeSizes);
    bools(boughtCharacter, kWardrobeSizes);
    for (std::size_t k = 0; k < colorActiveCharacter.size(); ++k)
        colorActiveCharacter[k] = std::vector<int32_t>(std::size_t(kWardrobeSizes[k]), 0);
}

inline const NrbfShape& PlayerData::Shape() {
    static const NrbfShape shape = [] {
        NrbfShape s;
        s.className = std::string(kClassName);
        const PlayerData probe;
        VisitMembers(probe, [&](std::string name, const auto& member) {
            using T = std::remove_cvref_t<decltype(member)>;
            s.members.push_back({std::move(name), static_cast<NrbfMemberType>(NrbfValue(std::in_place_type<T>).index())});
        });
        return s;
    }();
    return shape;
}

inline NrbfObject PlayerData::ToObject() const {
    NrbfObject o;
    o.className = std::string(kClassName);
    o.libraryName = std::string(kLibraryName);
    o.members.reserve(kMemberCount);
    VisitMembers(*this, [&](std::string name, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        o.members.push_back({std::move(name), NrbfValue(std::in_place_type<T>, member)});
    });
    return o;
}

inline std::optional<PlayerData> PlayerData::FromObject(const NrbfObject& object) {
    if (object.className != kClassName || object.members.size() != std::size_t(kMemberCount)) return std::nullopt;
    PlayerData d;
    std::size_t i = 0;
    bool fits = true;
    VisitMembers(d, [&](const std::string& name, auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        const NrbfMember& m = object.members[i++];
        const T* v = std::get_if<T>(&m.value);
        if (!v || m.name != name) {
            fits = false;
            return;
        }
        member = *v;
    });
    if (!fits) return std::nullopt;
    return d;
}
