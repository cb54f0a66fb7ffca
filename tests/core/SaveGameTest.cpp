// The saver and the player record on a headless engine with a real data folder:
// the fill step and the write-back key by key, the limits a restored record is
// held to, the local file and the slot files, the restore order around the
// need model and the achievement counter, and streams that must change nothing.
#include "core/ConstSet.hpp"
#include "core/NrbfWriter.hpp"
#include "core/PlayerData.hpp"
#include "core/PrefsArrays.hpp"
#include "core/SaveGame.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using Bytes = std::vector<uint8_t>;

// 2026-05-01T10:00:00Z
constexpr double kStart = 1777629600.0;

// Where the record's members live in the preferences, where that is not a key of
// the member's own name.
const std::map<std::string, std::string>& RenamedKeys() {
    // Built on first use, so it does not depend on the start-up order of other globals. Keys are
    // case-sensitive: "Score" and "score" belong to two different members.
    static const std::map<std::string, std::string> keys = {
        {"sesija", "Sesija"},           {"br_xp", "experience"},         {"lvl_igraca", "level"},
        {"jezik", "language"},          {"razboleosenekad", "firstTimeSick"}, {"ScoreZaSmash", "Score"},
        {"SkorZaFlappy", "HighScoreFlappy"}, {"ScoreZaSpikes", "score"},  {"SkorZaSnake", "highscoreZmija"},
        {"ScoreZaWatchOut", "HighScoreWatch"}, {"ScoreZaJump", "PoeniBroj"}, {"ScoreZaCatchtheFood", "ScoreMajmuni"},
    };
    return keys;
}
// These members have no preference key of their own. The fill stamps the device and the time, and
// the third holds a fixed marker, so storing and checking both skip them.
const std::set<std::string> kNotStored = {"DeviceID", "vremeFajla", "defaultna_vrednost"};
// For these bools the key's existence is the value, whatever text it holds. Other bools are stored
// as the ints 0 and 1.
const std::set<std::string> kPresence = {"TutorialShown", "razboleosenekad", "NotifDijalogPrikazan", "PrikazaoMic"};

// Gives the member's own name when it has no entry: br_xp becomes "experience", coinsCount stays
// "coinsCount".
std::string KeyOf(const std::string& member) {
    auto it = RenamedKeys().find(member);
    return it == RenamedKeys().end() ? member : it->second;
}
// Tests for a prefix. Such arrays are stored as one int key per element, the index added to the
// name, instead of one packed string.
bool IsColourArray(const std::string& member) { return member.rfind("colorActive", 0) == 0; }

// The visitor hands out references, const ones for a const record. Both parts are stripped so the
// type comparisons below match.
template <class T> using Bare = std::remove_cvref_t<T>;

// A record whose every stored value differs from the defaults and from the
// other members, inside the limits the write-back keeps.
PlayerData Distinct() {
    PlayerData d;
    int next = 100;
    PlayerData::VisitMembers(d, [&](const std::string&, auto& m) {
        using T = Bare<decltype(m)>;
        // Counts every member, not just the ints, so two int members cannot share a value. The
        // first member visited gets 101.
        ++next;
        if constexpr (std::is_same_v<T, int32_t>) m = next;
        else if constexpr (std::is_same_v<T, float>) m = 500.25f;
        else if constexpr (std::is_same_v<T, bool>) m = true;
        else if constexpr (std::is_same_v<T, PlayerData::Text>) m = "text " + std::to_string(next);
        else if constexpr (std::is_same_v<T, PlayerData::Ints>) {
            // Each array starts at three times its counter, so two arrays differ from their first
            // element: counter 110 starts at 330, counter 111 at 333.
            for (std::size_t i = 0; i < m->size(); ++i) (*m)[i] = next * 3 + int(i);
        } else {
            // One bool in three is true, and the pattern shifts with the counter. With counter 110
            // the first true is at index 1, with 111 at index 0.
            for (std::size_t i = 0; i < m->size(); ++i) (*m)[i] = (i + std::size_t(next)) % 3 == 0;
        }
    });
    // Counter values above 100 would break the limits on languages, sizes and needs, and the
    // write-back would change them. The values here lie inside those limits, so a round trip must
    // keep them as they are.
    d.jezik = "Hrvatski";
    d.characterSize = 5;
    d.setovan_indeks_jezik_a = 3;
    d.langIndex = 4;
    d.EnergyLiving = 60;
    d.EnergyKitchen = 45;
    d.EnergyBathroom = 20;
    d.EnergyBedroom = 80;
    d.EnergyCleanness = 30;
    d.EnergyHealth = 90;
    // The fill supplies the device and the time, so tests that compare a filled record set both in
    // their expected copy.
    d.DeviceID.reset();
    d.vremeFajla.reset();
    d.defaultna_vrednost = PlayerData::kConstructedMarker;
    return d;
}

// Puts a record's values where the game keeps them, written the way their owners write them.
void StoreAsPrefs(const PlayerData& d) {
    // Text and arrays are dereferenced without a check, so a record passed here must have all of
    // them set, as Distinct makes them.
    PlayerData::VisitMembers(d, [&](const std::string& name, const auto& m) {
        using T = Bare<decltype(m)>;
        if (kNotStored.count(name)) return;
        const std::string key = KeyOf(name);
        if constexpr (std::is_same_v<T, int32_t>) PlayerPrefs::SetInt(key, m);
        else if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(key, m);
        else if constexpr (std::is_same_v<T, PlayerData::Text>) PlayerPrefs::SetString(key, *m);
        else if constexpr (std::is_same_v<T, bool>) {
            // A false presence bool deletes its key, so a mark left by an earlier record cannot
            // read as true. The text "sss" differs from the "aaa" the write-back uses, which lets
            // tests see who wrote it.
            if (!kPresence.count(name)) PlayerPrefs::SetInt(key, m ? 1 : 0);
            else if (m) PlayerPrefs::SetString(key, "sss");
            else PlayerPrefs::DeleteKey(key);
        } else if constexpr (std::is_same_v<T, PlayerData::Ints>) {
            if (IsColourArray(name)) {
                for (std::size_t i = 0; i < m->size(); ++i) PlayerPrefs::SetInt(key + std::to_string(i), (*m)[i]);
            } else {
                PrefsArrays::SetIntArray(key, *m);
            }
        } else {
            PrefsArrays::SetBoolArray(key, *m);
        }
    });
}

// Every stored member of the record is in the preferences under its key.
void ExpectPrefsHold(const PlayerData& d) {
    PlayerData::VisitMembers(d, [&](const std::string& name, const auto& m) {
        using T = Bare<decltype(m)>;
        if (kNotStored.count(name)) return;
        SCOPED_TRACE(name);
        const std::string key = KeyOf(name);
        if constexpr (std::is_same_v<T, bool>) {
            if (!kPresence.count(name)) {
                // The default of -1 keeps a missing key from passing as a stored 0.
                EXPECT_EQ(PlayerPrefs::GetInt(key, -1), m ? 1 : 0);
            } else if (m || name != "razboleosenekad") {
                // A true member needs its key and a false one must not have it. The exception is
                // the sick mark: a false record never removes it, so its absence cannot be
                // demanded.
                EXPECT_EQ(PlayerPrefs::HasKey(key), m);
            }
            return;
        }
        if constexpr (std::is_same_v<T, PlayerData::Ints>) {
            if (IsColourArray(name)) {
                for (std::size_t i = 0; i < m->size(); ++i) {
                    // ASSERT leaves only the lambda, so the check goes on with the next member.
                    ASSERT_TRUE(PlayerPrefs::HasKey(key + std::to_string(i))) << i;
                    EXPECT_EQ(PlayerPrefs::GetInt(key + std::to_string(i)), (*m)[i]) << i;
                }
                // The key just past the last element must be absent, or a longer array has left
                // its tail behind.
                EXPECT_FALSE(PlayerPrefs::HasKey(key + std::to_string(m->size())));
                return;
            }
        }
        ASSERT_TRUE(PlayerPrefs::HasKey(key));
        if constexpr (std::is_same_v<T, int32_t>) {
            EXPECT_EQ(PlayerPrefs::GetInt(key, -1), m);
        } else if constexpr (std::is_same_v<T, float>) {
            EXPECT_EQ(PlayerPrefs::GetFloat(key, -1), m);
        } else if constexpr (std::is_same_v<T, PlayerData::Text>) {
            EXPECT_EQ(PlayerPrefs::GetString(key), *m);
        } else if constexpr (std::is_same_v<T, PlayerData::Ints>) {
            EXPECT_EQ(PrefsArrays::GetIntArray(key), *m);
        } else if constexpr (std::is_same_v<T, PlayerData::Bools>) {
            EXPECT_EQ(PrefsArrays::GetBoolArray(key), *m);
        }
    });
}

// Member by member, so a difference names the member.
void ExpectSameRecord(const PlayerData& actual, const PlayerData& expected) {
    const NrbfObject a = actual.ToObject(), b = expected.ToObject();
    // Stops on a size difference, because the loop below indexes both lists with one counter.
    ASSERT_EQ(a.members.size(), b.members.size());
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        EXPECT_EQ(a.members[i].name, b.members[i].name);
        EXPECT_TRUE(a.members[i].value == b.members[i].value) << "member " << a.members[i].name;
    }
}

// Turns the whole store into one string, so a single comparison shows whether a step changed
// anything. The type is included, so an int replaced by equal text still shows.
std::string Snapshot(const engine::Prefs& p) {
    std::ostringstream s;
    for (const auto& e : p.Entries())
        s << e.key << '\t' << int(e.type) << '\t' << e.intValue << '\t' << e.floatValue << '\t' << e.stringValue << '\n';
    return s.str();
}

Bytes ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened gives an empty result, which callers then see as a content
    // mismatch.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces any old content. The stream closes on return, so the file is complete before the code
// under test opens it.
void WriteAll(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Stands in for the need model and the achievement counter: each stores its own
// state when it is switched off, as they do.
class StoresWhenOff : public engine::Component {
public:
    // The log is borrowed and must outlive the component; the store function is moved in and
    // owned.
    StoresWhenOff(std::vector<std::string>* log, std::function<void()> store) : log_(log), store_(std::move(store)) {}
    void OnDisable() override {
        // The event is noted before the store runs, so the list shows the order in which objects
        // were switched off.
        log_->push_back(name() + " off");
        store_();
    }

private:
    std::vector<std::string>* log_;
    std::function<void()> store_;
};

// Stands in for the games-service glue: notes the restart and what the store held then.
class Glue : public engine::Component {
public:
    // Exposing the method under its name lets a message find it without the sender knowing this
    // class.
    explicit Glue(std::vector<std::string>* log) : log_(log) { Expose("Restartuj", &Glue::Restartuj); }
    void Restartuj() {
        log_->push_back("Restartuj");
        // Reading the level at the moment of the restart shows whether the record was already
        // written back by then. -1 means no level was stored.
        levelAtRestart = PlayerPrefs::GetInt("level", -1);
    }
    int levelAtRestart = -1;

private:
    std::vector<std::string>* log_;
};

// Stands in for the screen that lists the save slots. Each refresh adds one line, so the number of
// lines is the number of refreshes.
class SlotScreen : public engine::Component {
public:
    explicit SlotScreen(std::vector<std::string>* log) : log_(log) { Expose("OsveziEkran", &SlotScreen::OsveziEkran); }
    void OsveziEkran() { log_->push_back("OsveziEkran"); }

private:
    std::vector<std::string>* log_;
};

class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        // Stored dates contain local time, so the zone is fixed to make the tests independent of
        // the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Log::SetEcho(false);
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(msg);
        });
        // These switches and the slot counter are static and outlive a test, so they are reset
        // here and again in TearDown.
        ConstSet::ResetToDefaults();
        SaveGame::brojZaUcitavanjeVremenaFajla = 0;
        // mkdtemp writes the chosen name over the six X's, so it needs a writable string. Each
        // test gets its own real folder.
        std::string pattern = (fs::temp_directory_path() / "vellop-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::EngineConfig c;
        c.dataDir = dir.string();
        c.startUnixSeconds = kStart;
        e = std::make_unique<engine::Engine>(c);
        e->sceneTable().Register(1, "SaveScene", [this](engine::Engine& en) { Build(en); });
        e->LoadSceneNow(1);
        e->Frame(1.0 / 60);
        // Drops what the first frame stored, and the next line what it logged, so each test begins
        // with an empty store and an empty event list.
        PlayerPrefs::DeleteAll();
        events.clear();
    }
    void TearDown() override {
        // The engine goes first. Its components point at the event list, which is declared after
        // the engine and would otherwise be destroyed before it; the folder also stays until the
        // engine is gone.
        e.reset();
        std::error_code ec;
        // With an error code a failed clean-up does not throw, and the remaining steps still
        // restore the global state.
        fs::remove_all(dir, ec);
        ConstSet::ResetToDefaults();
        SaveGame::brojZaUcitavanjeVremenaFajla = 0;
        engine::Log::SetSink(oldSink_);
        engine::Log::SetEcho(true);
        if (oldTz_) setenv("TZ", oldTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    void Build(engine::Engine& en) {
        en.CreateObject("SaveGame")->AddComponent<SaveGame>();
        en.CreateObject("EnergyControler")->AddComponent<StoresWhenOff>(&events, [] {
            // 7 differs from the values the tests restore, so a restore that ran before the
            // switch-off would be seen, overwritten by it.
            PlayerPrefs::SetInt("EnergyLiving", 7);
            StoredDate::Save("OldExitTime", engine::Clock::Now());
        });
        en.CreateObject("AchievementsCounter")->AddComponent<StoresWhenOff>(&events, [] {
            PrefsArrays::SetIntArray("progresiAchievementa", std::vector<int>(50, 1));
        });
        // Points at the newest scene's component; the one from an earlier load is no longer valid
        // to use.
        glue = en.CreateObject("GooglePlay")->AddComponent<Glue>(&events);
        en.CreateObject("14SaveGameEkran")->AddComponent<SlotScreen>(&events);
    }

    // Needs a loaded scene: the pointer is dereferenced without a check.
    SaveGame& saver() { return *SaveGame::control; }
    // The restore tests rely on an object that is switched off not being found, so this means
    // present and switched on.
    bool Shown(const char* name) { return e->Find(name) != nullptr; }
    bool Warned(const std::string& part) {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }
    // Lists what the saver left in the folder. The preference database and files sharing its
    // prefix are skipped, and the names are sorted because directory order is not defined.
    std::vector<fs::path> Files() {
        std::vector<fs::path> out;
        for (const auto& f : fs::directory_iterator(dir))
            if (f.path().filename().string().rfind("prefs.sqlite", 0) != 0) out.push_back(f.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    std::optional<std::string> oldTz_;
    engine::Log::Sink oldSink_;
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::vector<std::string> events;
    std::vector<std::string> warnings;
    Glue* glue = nullptr;
};

TEST_F(SaveGameTest, FillOnAnEmptyStoreGivesTheDefaults) {
    PlayerData d;
    d.Setuj_Podatke();
    // Starts from the constructed record and names only what the fill supplies when a key is
    // missing. ExpectSameRecord compares all members, so an unlisted one must still have its
    // constructed value.
    PlayerData expected;
    expected.DeviceID = PlayerData::DeviceName();
    expected.vremeFajla = StoredDate::Encode(engine::Clock::Now());
    // The stored total starts at 0, so only the process time so far remains.
    expected.ukupnoVremeUApplikaciji = float(e->time().realtimeSinceStartup);
    expected.br_xp = 10;
    expected.lvl_igraca = 1;
    expected.jezik = "Engleski";
    expected.soundOn = 1;
    expected.NotificationOn = 1;
    expected.characterSize = 1;
    expected.EnergyLiving = 50;
    expected.EnergyKitchen = 45;
    expected.EnergyBathroom = 35;
    expected.EnergyBedroom = 85;
    expected.EnergyCleanness = 50;
    expected.EnergyHealth = 100;
    ExpectSameRecord(d, expected);
    // The fill stores the total and commits the store at once.
    EXPECT_EQ(PlayerPrefs::GetFloat("ukupnoVremeUApplikaciji", -1), expected.ukupnoVremeUApplikaciji);
    EXPECT_FALSE(e->prefs().HasPendingChanges());

    // Writing it back creates every key with those values.
    PlayerPrefs::DeleteAll();
    d.Zapamti_U_Player_Prefs();
    ExpectPrefsHold(expected);
    // Stored even though it is 0; -1 would mean the key was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("language_eclipse", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("PrviPut"), "aaa");
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialShown"));
    EXPECT_FALSE(PlayerPrefs::HasKey("firstTimeSick"));
}

TEST_F(SaveGameTest, FillReadsEveryKeyAndTheWriteBackStoresEveryKey) {
    const PlayerData values = Distinct();
    StoreAsPrefs(values);
    e->Frame(0.5);  // the process time goes into the total
    PlayerData filled;
    filled.Setuj_Podatke();

    PlayerData expected = values;
    // These three do not simply copy the store: the device and the time are stamped, and the
    // process time is added to the stored 500.25.
    expected.DeviceID = PlayerData::DeviceName();
    expected.vremeFajla = StoredDate::Encode(engine::Clock::Now());
    expected.ukupnoVremeUApplikaciji = float(500.25 + e->time().realtimeSinceStartup);
    ExpectSameRecord(filled, expected);

    // Moves the clock between fill and write-back. Without the jump, an exit time taken from the
    // record's own stamp would look the same as one taken from the current time.
    e->clock().Jump(90);
    PlayerPrefs::DeleteAll();
    filled.Zapamti_U_Player_Prefs();
    ExpectPrefsHold(expected);
    EXPECT_EQ(PlayerPrefs::GetString("OldExitTime"), StoredDate::Encode(engine::Clock::Now()));

    // Nothing beyond the record's own keys, the exit time and the first-start mark.
    std::set<std::string> keys;
    // ExpectPrefsHold finds missing keys but not surplus ones. Comparing the complete key sets
    // finds both.
    for (const auto& entry : e->prefs().Entries()) keys.insert(entry.key);
    std::set<std::string> wanted = {"OldExitTime", "PrviPut"};
    PlayerData::VisitMembers(expected, [&](const std::string& name, const auto& m) {
        using T = Bare<decltype(m)>;
        if (kNotStored.count(name)) return;
        if constexpr (std::is_same_v<T, PlayerData::Ints>) {
            if (IsColourArray(name)) {
                // Colour arrays have no renamed keys, so the member name is used directly: one key
                // per element, from 0 upwards.
                for (std::size_t i = 0; i < m->size(); ++i) wanted.insert(name + std::to_string(i));
                return;
            }
        }
        wanted.insert(KeyOf(name));
    });
    EXPECT_EQ(keys, wanted);
}

TEST_F(SaveGameTest, WriteBackKeepsValuesInsideTheirOwnersLimits) {
    struct Case {
        const char* what;
        std::function<void(PlayerData&)> set;
        const char* key;
        int stored;
    };
    // Each case puts one member outside its range and expects the nearest limit. Level 5000
    // becomes 211, two billion coins become 99,999,999, and language row 99 becomes 26, the last
    // of 27. Toilet and cleanliness stop at 50, the other needs at 100.
    const std::vector<Case> cases = {
        {"level 0", [](PlayerData& d) { d.lvl_igraca = 0; }, "level", 1},
        {"level past the table", [](PlayerData& d) { d.lvl_igraca = 5000; }, "level", 211},
        {"negative experience", [](PlayerData& d) { d.br_xp = -10; }, "experience", 0},
        {"negative wallet", [](PlayerData& d) { d.coinsCount = -5; }, "coinsCount", 0},
        {"wallet past the display", [](PlayerData& d) { d.coinsCount = 2'000'000'000; }, "coinsCount", 99'999'999},
        {"negative coin pool", [](PlayerData& d) { d.brojKoina = -1; }, "brojKoina", 0},
        {"character size 0", [](PlayerData& d) { d.characterSize = 0; }, "characterSize", 1},
        {"character size 9", [](PlayerData& d) { d.characterSize = 9; }, "characterSize", 6},
        {"fun above full", [](PlayerData& d) { d.EnergyLiving = 150; }, "EnergyLiving", 100},
        {"food below empty", [](PlayerData& d) { d.EnergyKitchen = -3; }, "EnergyKitchen", 0},
        {"toilet above its half", [](PlayerData& d) { d.EnergyBathroom = 70; }, "EnergyBathroom", 50},
        {"sleep below empty", [](PlayerData& d) { d.EnergyBedroom = -1; }, "EnergyBedroom", 0},
        {"cleanliness above its half", [](PlayerData& d) { d.EnergyCleanness = 51; }, "EnergyCleanness", 50},
        {"health above full", [](PlayerData& d) { d.EnergyHealth = 101; }, "EnergyHealth", 100},
        {"language row past the list", [](PlayerData& d) { d.langIndex = 99; }, "langIndex", 26},
        {"negative language index", [](PlayerData& d) { d.setovan_indeks_jezik_a = -2; }, "setovan_indeks_jezik_a", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case keeps the other members inside their limits, so the warning
        // can only come from the member under test.
        PlayerData d = Distinct();
        c.set(d);
        warnings.clear();
        d.Zapamti_U_Player_Prefs();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -12345), c.stored);
        EXPECT_TRUE(Warned("outside")) << "no warning for " << c.what;
    }

    struct TimeCase {
        float total;
        float stored;
    };
    // Not-a-number compares false with every bound, so a plain clamp would let it through. It
    // becomes 0, as do infinite and negative totals; 12.5 shows that a usable total is kept.
    for (const TimeCase c : {TimeCase{std::numeric_limits<float>::quiet_NaN(), 0}, TimeCase{-4, 0},
                             TimeCase{std::numeric_limits<float>::infinity(), 0}, TimeCase{12.5f, 12.5f}}) {
        SCOPED_TRACE(c.total);
        PlayerData d = Distinct();
        d.ukupnoVremeUApplikaciji = c.total;
        d.Zapamti_U_Player_Prefs();
        EXPECT_EQ(PlayerPrefs::GetFloat("ukupnoVremeUApplikaciji", -1), c.stored);
    }

    PlayerData unknownLanguage = Distinct();
    unknownLanguage.jezik = "Klingonski";
    unknownLanguage.Zapamti_U_Player_Prefs();
    EXPECT_EQ(PlayerPrefs::GetString("language"), "Engleski");
}

TEST_F(SaveGameTest, WriteBackBringsArraysToTheirOwnersLengths) {
    struct Case {
        const char* what;
        std::function<void(PlayerData&)> set;
        std::function<void()> check;
    };
    // Too long is cut and too short is filled with zeros or false. 1000 potion slots keep the
    // first 4, three counters grow to 50, and an empty wardrobe category gets one false entry.
    // Colour arrays follow the same rule key by key: 60 entries end at index 48, two entries are
    // filled up to index 19.
    const std::vector<Case> cases = {
        {"a thousand potion slots",
         [](PlayerData& d) {
             d.kolicinaNamirnicaPotions = std::vector<int32_t>(1000, 0);
             for (int i = 0; i < 1000; ++i) (*d.kolicinaNamirnicaPotions)[std::size_t(i)] = i + 1;
         },
         [] { EXPECT_EQ(PrefsArrays::GetIntArray("kolicinaNamirnicaPotions"), (std::vector<int>{1, 2, 3, 4})); }},
        {"three achievement counters", [](PlayerData& d) { d.progresiAchievementa = std::vector<int32_t>{9, 8, 7}; },
         [] {
             std::vector<int> want(50, 0);
             want[0] = 9, want[1] = 8, want[2] = 7;
             EXPECT_EQ(PrefsArrays::GetIntArray("progresiAchievementa"), want);
         }},
        {"one item too many in a living-room category",
         [](PlayerData& d) { d.LivingSeen[2] = std::vector<bool>(21, true); },
         [] { EXPECT_EQ(PrefsArrays::GetBoolArray("LivingSeen2"), std::vector<bool>(20, true)); }},
        {"an empty wardrobe category", [](PlayerData& d) { d.boughtCharacter[5] = std::vector<bool>{}; },
         [] { EXPECT_EQ(PrefsArrays::GetBoolArray("boughtCharacter5"), std::vector<bool>{false}); }},
        {"a wardrobe colour array past its category",
         [](PlayerData& d) { d.colorActiveCharacter[3] = std::vector<int32_t>(60, 4); },
         [] {
             EXPECT_EQ(PlayerPrefs::GetInt("colorActiveCharacterC3E48", -1), 4);
             EXPECT_FALSE(PlayerPrefs::HasKey("colorActiveCharacterC3E49"));
             EXPECT_FALSE(PlayerPrefs::HasKey("colorActiveCharacterC3E59"));
         }},
        {"a short living-room colour array", [](PlayerData& d) { d.colorActiveLivingC2E = std::vector<int32_t>{3, 3}; },
         [] {
             EXPECT_EQ(PlayerPrefs::GetInt("colorActiveLivingC2E1", -1), 3);
             EXPECT_EQ(PlayerPrefs::GetInt("colorActiveLivingC2E19", -1), 0);
             EXPECT_FALSE(PlayerPrefs::HasKey("colorActiveLivingC2E20"));
         }},
        {"a null array leaves the stored one", [](PlayerData& d) { d.KitchenSeen[1].reset(); },
         [] { EXPECT_EQ(PrefsArrays::GetBoolArray("KitchenSeen1"), (std::vector<bool>{true, false})); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With an empty store, a key past the owner's length can only come from this write-back.
        PlayerPrefs::DeleteAll();
        // Planted before each case, but it matters to the last one: a null array must leave this
        // stored value untouched.
        PrefsArrays::SetBoolArray("KitchenSeen1", {true, false});
        PlayerData d;
        c.set(d);
        d.Zapamti_U_Player_Prefs();
        c.check();
    }
}

TEST_F(SaveGameTest, PresenceMarksFollowTheRecord) {
    struct Case {
        const char* key;
        // A pointer to member lets one loop set whichever flag the row names.
        bool PlayerData::*member;
        bool recordValue;
        bool presentBefore;
        std::optional<std::string> after;  // nullopt: absent
    };
    // A false flag removes a mark and a true one writes "aaa". In the sick row with a mark
    // present, "sss" must survive, which shows that the key was left alone and not deleted and
    // written again.
    const std::vector<Case> cases = {
        {"TutorialShown", &PlayerData::TutorialShown, false, true, std::nullopt},
        {"TutorialShown", &PlayerData::TutorialShown, true, false, "aaa"},
        {"NotifDijalogPrikazan", &PlayerData::NotifDijalogPrikazan, false, true, std::nullopt},
        {"PrikazaoMic", &PlayerData::PrikazaoMic, false, true, std::nullopt},
        {"PrikazaoMic", &PlayerData::PrikazaoMic, true, false, "aaa"},
        // Having been sick once is never taken back.
        {"firstTimeSick", &PlayerData::razboleosenekad, false, true, "sss"},
        {"firstTimeSick", &PlayerData::razboleosenekad, false, false, std::nullopt},
        {"firstTimeSick", &PlayerData::razboleosenekad, true, false, "aaa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.recordValue ? " set" : " clear") + (c.presentBefore ? ", present" : ", absent"));
        PlayerPrefs::DeleteAll();
        if (c.presentBefore) PlayerPrefs::SetString(c.key, "sss");
        PlayerData d;
        d.*c.member = c.recordValue;
        d.Zapamti_U_Player_Prefs();
        EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(PlayerPrefs::GetString(c.key), *c.after);
        }
    }

    // A fill never clears a sick record.
    PlayerPrefs::DeleteAll();
    // The store is empty here, so a fill that simply copied the key's absence would turn this true
    // into false.
    PlayerData sick;
    sick.razboleosenekad = true;
    sick.Setuj_Podatke();
    EXPECT_TRUE(sick.razboleosenekad);
    // The other direction: a mark in the store turns a new record's false into true.
    PlayerPrefs::SetString("firstTimeSick", "sss");
    PlayerData fresh;
    fresh.Setuj_Podatke();
    EXPECT_TRUE(fresh.razboleosenekad);
}

TEST_F(SaveGameTest, WriteBackSetsTheSwitchesOfTheRunningGame) {
    struct Case {
        int sound, notifications, widget;
        bool soundOn, notificationOn, widgetOn;
    };
    // Only the value 1 means on. The last case has sound at 2 and expects it off.
    for (const Case c : {Case{1, 1, 1, true, true, true}, Case{0, 0, 0, false, false, false}, Case{2, 1, 0, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.sound << c.notifications << c.widget);
        // Each switch starts at the opposite of what is expected, so a switch the write-back does
        // not touch fails the check.
        ConstSet::soundOn = !c.soundOn;
        ConstSet::notificationOn = !c.notificationOn;
        ConstSet::widgetOn = !c.widgetOn;
        PlayerData d;
        d.soundOn = c.sound;
        d.NotificationOn = c.notifications;
        d.widgetOn = c.widget;
        d.Zapamti_U_Player_Prefs();
        EXPECT_EQ(ConstSet::soundOn, c.soundOn);
        EXPECT_EQ(ConstSet::notificationOn, c.notificationOn);
        EXPECT_EQ(ConstSet::widgetOn, c.widgetOn);
    }
}

TEST_F(SaveGameTest, EveryFillAddsTheWholeProcessTime) {
    PlayerPrefs::SetFloat("ukupnoVremeUApplikaciji", 100);
    // Adds 120 / 60 = 2 seconds of process time to whatever SetUp already used.
    for (int i = 0; i < 120; ++i) e->Frame(1.0 / 60);
    const double since = e->time().realtimeSinceStartup;
    PlayerData first, second;
    first.Setuj_Podatke();
    second.Setuj_Podatke();
    EXPECT_FLOAT_EQ(first.ukupnoVremeUApplikaciji, float(100 + since));
    // Each fill adds the time since process start, not since the last fill. With 100 stored and
    // about 2 seconds run, two fills give about 102 and then 104.
    EXPECT_FLOAT_EQ(second.ukupnoVremeUApplikaciji, float(100 + 2 * since));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ukupnoVremeUApplikaciji"), float(100 + 2 * since));
}

TEST_F(SaveGameTest, SaveThenLoadRestoresEveryValueAndTakesTheExitTimeFromTheLoad) {
    const PlayerData values = Distinct();
    StoreAsPrefs(values);
    ASSERT_TRUE(e->SendMessageTo("SaveGame", "Save"));
    ASSERT_TRUE(fs::exists(dir / "playerInfo.dat"));
    // Saving runs the fill, which raises the stored total. It is read now because the store is
    // cleared below.
    const float totalAtSave = PlayerPrefs::GetFloat("ukupnoVremeUApplikaciji");
    const std::string savedAt = StoredDate::Encode(engine::Clock::Now());

    // The player goes on playing, then loads the save an hour later.
    PlayerPrefs::DeleteAll();
    // Later progress the load must replace: another level, a shorter array and a mark. A load that
    // merged or skipped members would leave traces of them.
    PlayerPrefs::SetInt("level", 3);
    PrefsArrays::SetBoolArray("boughtCharacter2", {true});
    PlayerPrefs::SetString("TutorialShown", "aaa");
    // The hour makes the time of saving differ from the time of loading, so the check on
    // OldExitTime can tell them apart.
    e->clock().Jump(3600);
    ASSERT_TRUE(e->SendMessageTo("SaveGame", "Load"));

    EXPECT_EQ(events, (std::vector<std::string>{"EnergyControler off", "AchievementsCounter off", "Restartuj"}));
    EXPECT_EQ(glue->levelAtRestart, values.lvl_igraca);  // restored before the restart
    PlayerData expected = values;
    // Loading adds no process time: the total returns exactly as it was saved.
    expected.ukupnoVremeUApplikaciji = totalAtSave;
    ExpectPrefsHold(expected);
    EXPECT_EQ(PlayerPrefs::GetString("OldExitTime"), StoredDate::Encode(engine::Clock::Now()));
    EXPECT_NE(PlayerPrefs::GetString("OldExitTime"), savedAt);
    EXPECT_EQ(saver().loadovani_podaci.lvl_igraca, values.lvl_igraca);
}

TEST_F(SaveGameTest, RestoreOrderStoresOfTheSwitchedOffObjectsLandFirst) {
    const PlayerData values = Distinct();
    // Encoded straight from the record, without a fill, so the bytes hold exactly these values and
    // the store plays no part.
    const Bytes bytes = SaveGame::Encode(values);
    ASSERT_TRUE(saver().RestorePlayerData(bytes));
    EXPECT_EQ(events, (std::vector<std::string>{"EnergyControler off", "AchievementsCounter off", "Restartuj"}));
    // Their own stores on disabling (fun 7, all counters 1) are overwritten.
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyLiving"), values.EnergyLiving);
    EXPECT_EQ(PrefsArrays::GetIntArray("progresiAchievementa"), *values.progresiAchievementa);
    // The objects stay off after the restore, so they cannot store their old state over it before
    // the restart.
    EXPECT_FALSE(Shown("EnergyControler"));
    EXPECT_FALSE(Shown("AchievementsCounter"));

    // Without the glue the scene is loaded again, so nothing stays switched off.
    e->LoadSceneNow(1);
    events.clear();
    // With this object off the restart message finds no receiver. The restore still succeeds and
    // falls back to loading the scene again.
    e->Find("GooglePlay")->SetActive(false);
    ASSERT_TRUE(saver().RestorePlayerData(bytes));
    EXPECT_EQ(events, (std::vector<std::string>{"EnergyControler off", "AchievementsCounter off"}));
    // The scene is loaded again by the next frame, not inside the restore call, so a frame has to
    // pass before the objects are back.
    e->Frame(1.0 / 60);
    EXPECT_TRUE(Shown("EnergyControler"));
    EXPECT_TRUE(Shown("AchievementsCounter"));
    EXPECT_TRUE(Warned("nobody took"));
}

TEST_F(SaveGameTest, CloudBytesCarryTheRecord) {
    const PlayerData values = Distinct();
    StoreAsPrefs(values);
    const Bytes bytes = saver().GetPlayerData();
    // Only the bytes can bring the values back once the store is empty.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(saver().SetPlayerData(bytes));
    // The write-back alone switches nothing off and restarts nothing.
    EXPECT_TRUE(events.empty());
    PlayerData expected = values;
    // Taking the bytes runs the fill, which adds the process time once. Writing them back does not
    // add it a second time.
    expected.ukupnoVremeUApplikaciji = float(500.25 + e->time().realtimeSinceStartup);
    ExpectPrefsHold(expected);
}

TEST_F(SaveGameTest, LoadWithoutAFileStillRestartsWithTheStoreAsItIs) {
    StoreAsPrefs(Distinct());
    const std::string before = Snapshot(e->prefs());
    // The result is false, yet the restart still goes out. Nothing is switched off, since there is
    // no record to protect from late stores. A file that exists but is unreadable behaves
    // differently: it causes no restart.
    EXPECT_FALSE(saver().Load());
    EXPECT_EQ(events, (std::vector<std::string>{"Restartuj"}));
    EXPECT_EQ(Snapshot(e->prefs()), before);
}

TEST_F(SaveGameTest, StreamsThatHoldNoRecordChangeNothing) {
    const NrbfObject good = Distinct().ToObject();
    // Changes one thing in a copy of a good record and writes it out properly, so the stream
    // itself is well formed and only the content is wrong.
    auto written = [&](std::function<void(NrbfObject&)> f) {
        NrbfObject o = good;
        f(o);
        return NrbfWriter::Write(o);
    };
    const Bytes full = NrbfWriter::Write(good);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes version11 = full;
    // Byte 13 is the low byte of the minor version: the header has one byte for the record type,
    // then four each for the root id, the header id and the major version.
    version11[13] = 1;
    Bytes cutShort = full;
    // The last byte marks the end of the message, so all the members are still there and only the
    // ending is missing.
    cutShort.pop_back();
    // The edited cases pick members by position, so they depend on the record's order. Member 7,
    // for example, must not be a float, or the value 5.0 would be of the right type.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not a stream", Bytes(300, 0x41)},
        {"cut by one byte", cutShort},
        {"cut in half", Bytes(full.begin(), full.begin() + std::ptrdiff_t(full.size() / 2))},
        {"version 1.1", version11},
        {"another class", written([](NrbfObject& o) { o.className = "SaveGame+Settings"; })},
        {"a member renamed", written([](NrbfObject& o) { o.members[5].name = "level"; })},
        {"a member of another type", written([](NrbfObject& o) { o.members[7].value = 5.0f; })},
        {"a member missing", written([](NrbfObject& o) { o.members.erase(o.members.begin() + 30); })},
        {"an array past every catalogue",
         written([](NrbfObject& o) { o.members[49].value = NrbfInts{std::vector<int32_t>(3'000'000, 1)}; })},
    };
    StoreAsPrefs(Distinct());
    // Differs from the level in the streams, so even a partial write-back would change the
    // snapshot.
    PlayerPrefs::SetInt("level", 77);
    const std::string before = Snapshot(e->prefs());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        warnings.clear();
        // The same bytes go through all three ways in: the write-back alone, the full restore and
        // the file. Each must refuse before it touches an object or a key.
        EXPECT_FALSE(saver().SetPlayerData(c.bytes));
        EXPECT_FALSE(saver().RestorePlayerData(c.bytes));
        WriteAll(dir / "playerInfo.dat", c.bytes);
        EXPECT_FALSE(saver().Load());
        EXPECT_TRUE(events.empty()) << "switched off or restarted for a bad stream";
        EXPECT_TRUE(Shown("EnergyControler"));
        EXPECT_TRUE(Shown("AchievementsCounter"));
        EXPECT_EQ(Snapshot(e->prefs()), before);
        EXPECT_TRUE(Warned("does not hold a player record"));
    }
}

TEST_F(SaveGameTest, SlotCaptionsComeFromTheSlotFiles) {
    auto record = [](int level, int coins, const char* time, const char* device) {
        PlayerData d;
        // The caption must show the coins in coinsCount. This other number is set to 5 so that a
        // mix-up would be noticed.
        d.lvl_igraca = level;
        d.coinsCount = coins;
        d.brojKoina = 5;
        d.vremeFajla = time;
        d.DeviceID = device;
        return SaveGame::Encode(d);
    };
    struct Case {
        const char* name;
        std::map<int, Bytes> files;
        int count;
        std::set<int> captioned;
        int refreshes;
        int lastSlot;
    };
    const Bytes bad = Bytes(40, 0x00);
    // A missing file is skipped and the pass goes on, so slot 3 follows slot 1. A file that cannot
    // be decoded ends the pass: slot 3 gets no caption, and 2 remains as the last slot reached.
    // The asked-for count limits the pass too, and 50 does not reach the file of slot 11.
    const std::vector<Case> cases = {
        {"slots 1 and 3 without 2", {{1, record(4, 40, "t1", "d1")}, {3, record(6, 60, "t3", "d3")}}, 3, {1, 3}, 2, 3},
        {"a bad middle slot ends the pass",
         {{1, record(4, 40, "t1", "d1")}, {2, bad}, {3, record(6, 60, "t3", "d3")}}, 3, {1}, 1, 2},
        {"fewer slots counted than there are files",
         {{1, record(4, 40, "t1", "d1")}, {2, record(5, 50, "t2", "d2")}, {3, record(6, 60, "t3", "d3")}}, 2, {1, 2}, 2, 2},
        {"no slot files", {}, 3, {}, 0, 0},
        {"a count beyond the screens' rows", {{1, record(4, 40, "t1", "d1")}, {11, record(9, 90, "t9", "d9")}}, 50, {1}, 1, 1},
        {"a negative count", {{1, record(4, 40, "t1", "d1")}}, -4, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& f : Files()) fs::remove(dir / f);
        PlayerPrefs::DeleteAll();
        SaveGame::brojZaUcitavanjeVremenaFajla = 0;
        // Old captions show which rows were left alone. Row 11 lies beyond the ten slots and must
        // never change.
        for (int n = 1; n <= 11; ++n) PlayerPrefs::SetString("TrenutniLevelZaLoadSave" + std::to_string(n), "old");
        for (const auto& [n, bytes] : c.files) WriteAll(SaveGame::FileOf(n), bytes);
        events.clear();
        ASSERT_TRUE(e->SendMessageTo("SaveGame", "PodesiLoadSaveEkranNaPocetku", c.count));
        for (int n = 1; n <= 11; ++n) {
            const std::string s = std::to_string(n);
            SCOPED_TRACE(n);
            if (c.captioned.count(n)) {
                // The test records follow a rule: slot n has level n + 3 and ten times as many
                // coins, so slot 3 shows 6 and 60.
                EXPECT_EQ(PlayerPrefs::GetString("TrenutniLevelZaLoadSave" + s), std::to_string(n + 3));
                EXPECT_EQ(PlayerPrefs::GetString("brojKoinaZaLoadSave" + s), std::to_string((n + 3) * 10));
                EXPECT_EQ(PlayerPrefs::GetString("VremeCuvanja" + s), "t" + s);
                EXPECT_EQ(PlayerPrefs::GetString("imeUredjaja" + s), "d" + s);
            } else {
                EXPECT_EQ(PlayerPrefs::GetString("TrenutniLevelZaLoadSave" + s), "old");
                EXPECT_FALSE(PlayerPrefs::HasKey("VremeCuvanja" + s));
            }
        }
        // One refresh for each captioned slot, and none when nothing was read.
        EXPECT_EQ(events, std::vector<std::string>(std::size_t(c.refreshes), "OsveziEkran"));
        EXPECT_EQ(SaveGame::brojZaUcitavanjeVremenaFajla, c.lastSlot);
        // Captions only: nothing is restored.
        EXPECT_FALSE(PlayerPrefs::HasKey("OldExitTime"));
    }

    // The native side stored a slot file: slots 1 to the last one read are read again.
    for (const auto& f : Files()) fs::remove(dir / f);
    WriteAll(SaveGame::FileOf(1), record(4, 40, "t1", "d1"));
    WriteAll(SaveGame::FileOf(2), record(5, 50, "t2", "d2"));
    WriteAll(SaveGame::FileOf(3), record(6, 60, "t3", "d3"));
    // Reads slots 1 and 2, so 2 is remembered as the last slot, although a file for slot 3 exists.
    saver().PodesiLoadSaveEkranNaPocetku(2);
    WriteAll(SaveGame::FileOf(1), record(8, 80, "t1b", "d1b"));
    events.clear();
    // The text passed along has no effect; the range comes from the remembered slot. Slot 1 shows
    // its new file, slot 2 is read again and slot 3 stays out, which makes two refreshes.
    ASSERT_TRUE(e->SendMessageTo("SaveGame", "CallBackSnimljenFajlOsvezi", std::string("ignored")));
    EXPECT_EQ(PlayerPrefs::GetString("TrenutniLevelZaLoadSave1"), "8");
    EXPECT_EQ(PlayerPrefs::GetString("VremeCuvanja1"), "t1b");
    EXPECT_FALSE(PlayerPrefs::HasKey("VremeCuvanja3"));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SaveGameTest, SlotNumbersPickTheSlotsOwnFile) {
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetInt("coinsCount", 345);
    ASSERT_TRUE(e->SendMessageTo("SaveGame", "Save", 2));
    EXPECT_EQ(Files(), (std::vector<fs::path>{"playerInfo2.dat"}));
    // The slot screen shows the new save at once.
    EXPECT_EQ(PlayerPrefs::GetString("TrenutniLevelZaLoadSave2"), "12");
    EXPECT_EQ(PlayerPrefs::GetString("brojKoinaZaLoadSave2"), "345");
    EXPECT_EQ(PlayerPrefs::GetString("imeUredjaja2"), PlayerData::DeviceName());
    EXPECT_EQ(events, (std::vector<std::string>{"OsveziEkran"}));

    // Changed after saving, so finding 12 again proves that the load read slot 2's file.
    PlayerPrefs::SetInt("level", 50);
    events.clear();
    ASSERT_TRUE(e->SendMessageTo("SaveGame", "Load", 2));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_EQ(events, (std::vector<std::string>{"EnergyControler off", "AchievementsCounter off", "Restartuj"}));

    // Numbers the screens cannot show do nothing at all.
    for (int slot : {0, -1, 11, 1000}) {
        SCOPED_TRACE(slot);
        // The scene is loaded again because the load above switched two objects off; without them
        // a wrong restore might add no events.
        e->LoadSceneNow(1);
        events.clear();
        warnings.clear();
        const std::string before = Snapshot(e->prefs());
        e->SendMessageTo("SaveGame", "Save", slot);
        e->SendMessageTo("SaveGame", "Load", slot);
        EXPECT_EQ(Files(), (std::vector<fs::path>{"playerInfo2.dat"}));
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(Snapshot(e->prefs()), before);
        EXPECT_TRUE(Warned("is not one of 1..10"));
    }
}

// Stops writes past a file size, as a full disk would, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process. Ignored, the write past the limit fails with an
        // error the saver can handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        // Restored after the limit is lifted, so no write can meet the low limit with the default
        // handler in place. The limit covers every file of the process, so the scope should stay
        // short.
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(SaveGameTest, AFailedSaveLeavesTheOldFileWhole) {
    StoreAsPrefs(Distinct());
    ASSERT_TRUE(saver().Save());
    const Bytes old = ReadAll(dir / "playerInfo.dat");
    // The record must be clearly larger than the 1000-byte limit below, or the save would fit and
    // the test would prove nothing.
    ASSERT_GT(old.size(), 2000u);
    PlayerPrefs::SetInt("level", 9);
    // Declared outside the block so that the result is checked after the limit is gone; a failure
    // message written to a file could otherwise hit it too.
    bool saved = true;
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        saved = saver().Save();
    }
    EXPECT_FALSE(saved);
    // The old bytes must be complete, so the new record cannot be written directly over them.
    EXPECT_EQ(ReadAll(dir / "playerInfo.dat"), old);
    EXPECT_EQ(Files(), (std::vector<fs::path>{"playerInfo.dat"})) << "a temporary file was left behind";

    // The next save replaces it whole.
    ASSERT_TRUE(saver().Save());
    EXPECT_EQ(Files(), (std::vector<fs::path>{"playerInfo.dat"}));
    auto back = SaveGame::Decode(ReadAll(dir / "playerInfo.dat"), "test");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lvl_igraca, 9);
}

TEST_F(SaveGameTest, ASaveIsBroughtInsideWhatTheReaderAcceptsBeforeItReplacesAnything) {
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<void(const PlayerData&)> check;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Saving repairs what a reader would refuse: an unknown language becomes Engleski, an unusable
    // play time becomes 0, and 5000 counters are cut to 1024. Ints outside their range are saved
    // unchanged, because those limits are applied by the write-back when a record is restored.
    const std::vector<Case> cases = {
        {"a language of 2 MiB", [] { PlayerPrefs::SetString("language", std::string(2 << 20, 'x')); },
         [](const PlayerData& d) { EXPECT_EQ(d.jezik, std::string("Engleski")); }},
        {"a language that is none of ours", [] { PlayerPrefs::SetString("language", "../../Klingonski"); },
         [](const PlayerData& d) { EXPECT_EQ(d.jezik, std::string("Engleski")); }},
        {"a language of ours", [] { PlayerPrefs::SetString("language", "Srpski"); },
         [](const PlayerData& d) { EXPECT_EQ(d.jezik, std::string("Srpski")); }},
        {"play time not a number", [=] { PlayerPrefs::SetFloat("ukupnoVremeUApplikaciji", nan); },
         [](const PlayerData& d) { EXPECT_EQ(d.ukupnoVremeUApplikaciji, 0.0f); }},
        {"play time infinite", [=] { PlayerPrefs::SetFloat("ukupnoVremeUApplikaciji", -inf); },
         [](const PlayerData& d) { EXPECT_EQ(d.ukupnoVremeUApplikaciji, 0.0f); }},
        {"numbers out of their owners' range are kept",
         [] {
             PlayerPrefs::SetInt("coinsCount", std::numeric_limits<int32_t>::min());
             PlayerPrefs::SetInt("level", std::numeric_limits<int32_t>::max());
             PlayerPrefs::SetInt("characterSize", 99999);
         },
         [](const PlayerData& d) {
             EXPECT_EQ(d.coinsCount, std::numeric_limits<int32_t>::min());
             EXPECT_EQ(d.lvl_igraca, std::numeric_limits<int32_t>::max());
             EXPECT_EQ(d.characterSize, 99999);
         }},
        {"an array longer than the reader takes",
         [] { PrefsArrays::SetIntArray("progresiAchievementa", std::vector<int>(5000, 3)); },
         [](const PlayerData& d) {
             ASSERT_TRUE(d.progresiAchievementa);
             EXPECT_EQ(d.progresiAchievementa->size(), 1024u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        // A complete good store comes first, then the case spoils one key, so a failure points at
        // that key.
        StoreAsPrefs(Distinct());
        c.store();
        for (int slot : {0, 3}) {
            // Zero stands for the file without a number. FileOf accepts it, but saving to slot 0
            // is refused, so that file needs the call without an argument.
            ASSERT_TRUE(slot == 0 ? saver().Save() : saver().Save(slot));
            const Bytes written = ReadAll(SaveGame::FileOf(slot));
            // Catches the 2 MiB language being written out in full: its text alone would be 32
            // times this bound.
            EXPECT_LE(written.size(), 64u * 1024) << "a record is a few kilobytes";
            auto back = SaveGame::Decode(written, "test");
            ASSERT_TRUE(back.has_value()) << "the saved record does not load";
            c.check(*back);
            // The bytes for the cloud are built from the same spoiled store, so they need the same
            // repairs.
            const Bytes cloud = saver().GetPlayerData();
            ASSERT_TRUE(SaveGame::Decode(cloud, "cloud").has_value()) << "the cloud bytes do not load";
        }
    }
}

TEST_F(SaveGameTest, ADamagedRecordIsMovedAsideBeforeANewOneIsWritten) {
    const Bytes damaged = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x42};
    // One byte more than the saver's size limit, so this case concerns size as well as content.
    const Bytes oversized(std::size_t(SaveGame::kMaxFileBytes) + 1, 0x41);
    for (int slot : {0, 7}) {
        for (const Bytes* old : {&damaged, &oversized}) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", " + std::to_string(old->size()) + " bytes");
            // Removes the record and any copies moved aside in the round before, so numbering
            // starts at 1 again.
            for (const auto& f : fs::directory_iterator(dir))
                if (f.path().filename().string().rfind("playerInfo", 0) == 0) fs::remove(f.path());
            const fs::path file = SaveGame::FileOf(slot);
            WriteAll(file, *old);
            StoreAsPrefs(Distinct());
            ASSERT_TRUE(slot == 0 ? saver().Save() : saver().Save(slot));
            EXPECT_EQ(ReadAll(file.string() + ".corrupt-1"), *old) << "the damaged record kept byte for byte";
            EXPECT_TRUE(SaveGame::Decode(ReadAll(file), "test").has_value());
            // A good record is simply replaced, nothing more is moved aside.
            ASSERT_TRUE(slot == 0 ? saver().Save() : saver().Save(slot));
            // The second save finds a readable record. Moving that aside as well would add a copy
            // with every save.
            EXPECT_FALSE(fs::exists(file.string() + ".corrupt-2"));
        }
    }
}

TEST_F(SaveGameTest, TemporaryFilesOfInterruptedSavesAreRemovedAtStart) {
    const std::vector<std::string> leftovers = {"playerInfo.dat.tmp-a1B2c3", "playerInfo3.dat.tmp-000000",
                                                "playerInfo10.dat.tmp-zzzzzz"};
    // A leftover is one of the saver's own file names, then ".tmp-" and six characters. These
    // names each miss one part: slot 11 does not exist, "short" has five characters, "notes" is
    // another file, and the other two have no such ending.
    const std::vector<std::string> kept = {"playerInfo.dat", "playerInfo11.dat.tmp-a1B2c3", "playerInfo.dat.tmp-short",
                                           "notes.dat.tmp-a1B2c3", "playerInfo.dat.corrupt-1"};
    for (const auto& name : leftovers) WriteAll(dir / name, Bytes(100, 1));
    for (const auto& name : kept) WriteAll(dir / name, Bytes(100, 2));
    // "folder" has six letters, so the name fits the pattern and only the check for a regular file
    // keeps it.
    fs::create_directory(dir / "playerInfo2.dat.tmp-folder");

    // A new process: the first saver of the process cleans up.
    e.reset();
    // The static pointer outlives the engine. Cleared, it makes the next saver count as the first
    // of a new process.
    SaveGame::control = nullptr;
    engine::EngineConfig c;
    c.dataDir = dir.string();
    c.startUnixSeconds = kStart;
    e = std::make_unique<engine::Engine>(c);
    e->sceneTable().Register(1, "SaveScene", [this](engine::Engine& en) { Build(en); });
    e->LoadSceneNow(1);

    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir / "playerInfo2.dat.tmp-folder")) << "only files are removed";
}

TEST_F(SaveGameTest, SavingNotAllowedWritesNothing) {
    saver().dozvoljeno_saveovanje = false;
    EXPECT_FALSE(saver().Save());
    EXPECT_FALSE(saver().Save(1));
    EXPECT_TRUE(Files().empty());
    // The fill would have stored a total, so its absence shows that a refused save stops before
    // the fill.
    EXPECT_FALSE(PlayerPrefs::HasKey("ukupnoVremeUApplikaciji"));
}

TEST_F(SaveGameTest, OneSaverForTheWholeProcess) {
    SaveGame* first = SaveGame::control;
    ASSERT_NE(first, nullptr);
    // The scene builder creates another saver on each load. The first must survive the change of
    // scene and the newcomer must go, or the static pointer and any state held in the first would
    // be lost.
    e->LoadSceneNow(1);
    e->Frame(1.0 / 60);
    EXPECT_EQ(SaveGame::control, first);
    EXPECT_FALSE(first->destroyed());
    EXPECT_EQ(e->FindObjectsOfType<SaveGame>().size(), 1u);
    // Messages address the saver by object name, so looking up that name has to lead to the
    // surviving one.
    EXPECT_EQ(e->Find("SaveGame")->GetComponent<SaveGame>(), first);
}

}  // namespace
