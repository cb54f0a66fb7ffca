/*
 * Holds the shared game state and fills it in two stages. A file-local object writes the defaults
 * while the process starts; Awake later overwrites the persisted part from the preference store
 * and measures the screen. The first instance to wake becomes cs and is kept across scene loads,
 * while later ones only refresh the statics and go. Destroying the kept instance clears the
 * pointer but leaves the values as they stand.
 */
#include "core/ConstSet.hpp"

#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"

using engine::PlayerPrefs;

ConstSet* ConstSet::cs = nullptr;
int ConstSet::xp, ConstSet::level, ConstSet::size, ConstSet::coinsCount, ConstSet::coinsForNextLevel;
bool ConstSet::isBored, ConstSet::isHungry, ConstSet::canPiss, ConstSet::isGonnaPiss, ConstSet::isDirty,
    ConstSet::isTired, ConstSet::isSick, ConstSet::isSleeping, ConstSet::goneToSleep, ConstSet::bathingOn,
    ConstSet::takingAShit, ConstSet::forbidBubble, ConstSet::bubbleOn, ConstSet::areDirtyTeeth, ConstSet::isInBedroom;
int ConstSet::hungryAnimIndex, ConstSet::boredAnimIndex, ConstSet::tiredAnimIndex;
bool ConstSet::isSpeaking;
bool ConstSet::soundOn, ConstSet::notificationOn, ConstSet::widgetOn;
int ConstSet::activeRoomIndex, ConstSet::previousRoomIndex;
bool ConstSet::dialogActive, ConstSet::fullScreenActive, ConstSet::fullScreenActiveOnLevelUp, ConstSet::levelUpActive;
int ConstSet::sceneIndexToLoad;
bool ConstSet::firstStart, ConstSet::firstTimeUser, ConstSet::startedMiniGame, ConstSet::finishedMiniGame;
int ConstSet::miniGamesCounter;
bool ConstSet::fromMiniGames, ConstSet::fromBrushingRoom, ConstSet::fromBrushingRoomForControlFlow,
    ConstSet::tooTiredDialogFromMiniGames;
ConstSet::VideoAdType ConstSet::videoType;
bool ConstSet::hasVideo, ConstSet::watchedVideoReward;
int ConstSet::watchedVideoCoinsReward, ConstSet::watchedVideoLevelUpReward, ConstSet::defaultReward;
bool ConstSet::miniGamesReward;
int ConstSet::coinsfromminigames;
bool ConstSet::allowDialogAfterEating, ConstSet::afterShowerDialog_kitchen, ConstSet::afterShowerDialog_bathroom,
    ConstSet::showVolumeAndroid;
int ConstSet::collisionCountForSoap;
std::string ConstSet::countryType;
bool ConstSet::userIsChurn;
std::string ConstSet::interstitial_or_rate;
bool ConstSet::userFromGDPRcountries, ConstSet::highLtvDevice;
bool ConstSet::hasVKapp, ConstSet::hasFBapp, ConstSet::hasTWapp, ConstSet::hasYTapp, ConstSet::hasINapp,
    ConstSet::hasTMapp, ConstSet::hasLNapp, ConstSet::hasVBapp, ConstSet::hasTGapp;
bool ConstSet::hasOskil, ConstSet::hasLunabel, ConstSet::hasVinsy, ConstSet::hasPirra, ConstSet::hasDablo;
ConstSet::Ratio ConstSet::myRatio;
std::string ConstSet::path, ConstSet::truePath;
std::string ConstSet::sizeBaby, ConstSet::sizeKind, ConstSet::sizeKid, ConstSet::sizeTeen, ConstSet::sizeStudent,
    ConstSet::sizeAdult;

namespace {
// Fields take their defaults before first use, once per process.
struct Defaults {
    // Statics in one source file are initialised in the order they are defined, so this object has
    // to stay below them. Run earlier, it would assign to strings whose constructors might still
    // follow and wipe the result.
    Defaults() { ConstSet::ResetToDefaults(); }
} defaults;
}  // namespace

// Touches memory only: stored preferences stay, so the next Awake brings the saved progress back
// over these defaults.
void ConstSet::ResetToDefaults() {
    // Awake loads xp, level and coinsCount but not size or coinsForNextLevel, which keep these
    // values until other code sets them.
    xp = 0; level = 1; size = 1; coinsCount = 1000; coinsForNextLevel = 20;
    isBored = isHungry = canPiss = isGonnaPiss = isDirty = isTired = isSick = isSleeping = goneToSleep = false;
    bathingOn = takingAShit = forbidBubble = bubbleOn = areDirtyTeeth = isInBedroom = false;
    hungryAnimIndex = boredAnimIndex = tiredAnimIndex = 0;
    isSpeaking = false;
    soundOn = notificationOn = widgetOn = true;
    activeRoomIndex = previousRoomIndex = 0;
    dialogActive = fullScreenActive = fullScreenActiveOnLevelUp = levelUpActive = false;
    sceneIndexToLoad = 0;
    firstStart = true;
    firstTimeUser = startedMiniGame = finishedMiniGame = false;
    miniGamesCounter = 0;
    fromMiniGames = fromBrushingRoom = fromBrushingRoomForControlFlow = tooTiredDialogFromMiniGames = false;
    videoType = VideoAdType::defaultType;
    hasVideo = true;
    watchedVideoReward = false;
    watchedVideoCoinsReward = 200; watchedVideoLevelUpReward = 1; defaultReward = 100;
    miniGamesReward = false;
    coinsfromminigames = 0;
    allowDialogAfterEating = afterShowerDialog_kitchen = afterShowerDialog_bathroom = showVolumeAndroid = false;
    collisionCountForSoap = 6;
    countryType.clear();
    userIsChurn = false;
    interstitial_or_rate = "interstitial";
    userFromGDPRcountries = true;
    highLtvDevice = false;
    hasVKapp = hasFBapp = hasTWapp = hasYTapp = hasINapp = true;
    hasTMapp = hasLNapp = hasVBapp = hasTGapp = false;
    hasOskil = hasLunabel = hasVinsy = hasPirra = hasDablo = false;
    myRatio = Ratio::_9_16;
    path.clear();
    truePath = "/Vellop";
    sizeBaby = "Baby"; sizeKind = "Kindergartner"; sizeKid = "Kid"; sizeTeen = "Teen"; sizeStudent = "Student";
    sizeAdult = "Adult";
    // Forgets the instance without destroying it, so the next component to wake takes the role.
    cs = nullptr;
}

// The limits are tested from the tallest shape down, each a little below or above a nominal ratio,
// so the first match wins. 1920 by 1080 upright gives 1.78 and _9_16, 1280 by 800 gives 1.6 and
// _10_16, and 1024 by 768 gives 1.33 and _3_4. A width of zero, like a landscape screen, also ends
// at _3_4.
ConstSet::Ratio ConstSet::ClassifyScreen(int width, int height) {
    float r = width > 0 ? float(height) / float(width) : 0.0f;
    if (r > 1.71f) return Ratio::_9_16;
    if (r > 1.61f) return Ratio::_9_15;
    if (r > 1.51f) return Ratio::_10_16;
    if (r > 1.41f) return Ratio::_10_15;
    return Ratio::_3_4;
}

void ConstSet::ColorLog(const std::string&, float, float, float, float) {}

void ConstSet::Awake() {
    if (!cs) {
        cs = this;
        engine().DontDestroyOnLoad(&gameObject());
    } else if (cs != this) {
        // A later copy goes, but still reads the store below so values written before
        // this scene loaded (a restored save, say) reach the statics.
        engine().Destroy(&gameObject());
    }
    myRatio = ClassifyScreen(engine::Screen::width(), engine::Screen::height());
    // Writes the fallback when the key is missing, so the key exists from then on. A stored value
    // is clamped only in memory: a level of 500 reads as 211 and 0 as 1, while the store keeps
    // what it had.
    auto readOrCreate = [](const char* key, int fallback, int lo, int hi) {
        if (!PlayerPrefs::HasKey(key)) {
            PlayerPrefs::SetInt(key, fallback);
            return fallback;
        }
        return std::clamp(PlayerPrefs::GetInt(key, fallback), lo, hi);
    };
    xp = readOrCreate("experience", 0, 0, 1 << 30);
    level = readOrCreate("level", 1, 1, 211);
    coinsCount = readOrCreate("coinsCount", 1000, 0, 99999999);
    // The switches are read without creating their keys, and only an exact 1 counts as on.
    soundOn = PlayerPrefs::GetInt("soundOn", 1) == 1;
    // Applied at each Awake so that a stored mute takes hold at once; -80 dB leaves a
    // ten-thousandth of the amplitude.
    engine::AudioListener::SetMixerVolumeDb(soundOn ? 0.0f : -80.0f);
    notificationOn = PlayerPrefs::GetInt("NotificationOn", 1) == 1;
    widgetOn = PlayerPrefs::GetInt("widgetOn", 0) == 1;
    path = engine::Application::persistentDataPath() + "/Vellop";
}

void ConstSet::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the instance that stays.
    if (cs == this) cs = nullptr;
}
