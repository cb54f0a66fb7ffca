#pragma once
// Entry numbers of the interface texts (Lokalizacija/Interfejs/<language>.xml)
// that code names. Panels and dialogs find their title by their type.
#include <array>

namespace TextIds {

inline constexpr int kBack = 5;

// The catalogues' select button: choose the item shown, or it is the chosen one.
inline constexpr int kSelect = 27;
inline constexpr int kSelected = 28;

// The loading screen's word.
inline constexpr int kLoading = 90;

// The first word of every growth-stage name, then the six stages.
inline constexpr int kStageWord = 8;
inline constexpr int kStageBaby = 9;
inline constexpr int kStageKindergartner = 10;
inline constexpr int kStageKid = 11;
inline constexpr int kStageTeen = 12;
inline constexpr int kStageStudent = 13;
inline constexpr int kStageAdult = 14;

// Level map: before the number of a level still ahead; a level already reached.
inline constexpr int kReachLevel = 17;
inline constexpr int kLevelReached = 51;
// The word before the level number on the level labels.
inline constexpr int kLevel = 123;
// Catalogue buttons: before the level an item unlocks at.
inline constexpr int kUnlocksAtLevel = 137;

// Cross-promotion texts; the house's text service shows the MiniGamesExternal
// entries 1, 0, 4 and 3 in their place.
inline constexpr int kPromoTryOurGames = 138;
inline constexpr int kPromoMoreGames = 149;
inline constexpr int kPromoPlayNow = 153;
inline constexpr int kPromoFree = 154;
inline constexpr int kSpecial2 = 149;
inline constexpr int kSpecial = 150;

// The four sentences of the too-tired dialog.
inline constexpr int kTooTired1 = 229;
inline constexpr int kTooTired2 = 230;
inline constexpr int kTooTired3 = 231;
inline constexpr int kTooTired4 = 232;
// Settings: the row of the floating widget.
inline constexpr int kWidget = 233;
// The wheel's Stop, the video offer's tick, the meal title of the after-meal offer.
inline constexpr int kStop = 234;
inline constexpr int kDontAskAgain = 235;
inline constexpr int kCompletelyFull = 236;
// The coins shop: tab and offer labels and the lines over its lists.
inline constexpr int kOk = 1;
inline constexpr int kCoins = 23;
inline constexpr int kPotions = 67;
inline constexpr int kShare = 79;
inline constexpr int kWheelOfFortune = 172;
inline constexpr int kYourReward = 179;
inline constexpr int kWatchVideoForCoins = 197;
inline constexpr int kSubscribe = 214;
inline constexpr int kFollow = 237;
inline constexpr int kLike = 238;
inline constexpr int kNoVideoYet = 239;
inline constexpr int kShareOffersHint = 240;
inline constexpr int kFollowOffersHint = 241;
inline constexpr int kNoOffers = 242;
// Said on a second start while the game already runs on the same data folder.
inline constexpr int kAlreadyRunning = 243;
// The dentist's second welcome page: what each of the four tools does.
inline constexpr int kDentistTools = 244;
// Said when the computer has no program to open a link with, or it failed.
inline constexpr int kNoLinkOpener = 245;

// Every interface file holds at least this many entries.
inline constexpr int kInterfaceEntries = 246;

// Language screen: the line over the 27 rows.
inline constexpr int kChooseLanguage = 224;

// Titles of the full-screen panels by type (-1: no panel of that type).
inline constexpr std::array<int, 20> kFullScreenTitles{
    155,  // 0 Settings
    156,  // 1 HowToPlay
    157,  // 2 LevelUp
    158,  // 3 LevelInfo
    159,  // 4 MiniGames
    160,  // 5 LegalSupport
    161,  // 6 CoinsShop
    162,  // 7 ShareImage
    163,  // 8 Language
    164,  // 9 FoodShop
    165,  // 10 Privacy
    166,  // 11 Credits
    167,  // 12 LevelUpAboveMax
    168,  // 13 LoadGame
    169,  // 14 SaveGame
    -1,   // 15
    170,  // 16 LevelUpGrow
    171,  // 17 Subscribe
    -1,   // 18
    172,  // 19 WheelOfFortune
};

// Titles of the modal dialogs by type (-1: no dialog of that type shows one).
inline constexpr std::array<int, 23> kDialogTitles{
    173,  // 0 Rate1
    174,  // 1 Rate2
    175,  // 2 ToTired
    176,  // 3 NotEnoughCoins
    177,  // 4 LockedUntilLvl
    178,  // 5 WatchVideoForCoins
    179,  // 6 RewardFBVideoTWVK
    -1,   // 7
    180,  // 8 VolumeAndroid
    181,  // 9 MicrophoneIOS
    182,  // 10 TryThese
    -1,   // 11 GamesReward has no panel
    183,  // 12 Overwrite
    184,  // 13 AreYouSureToLoad
    185,  // 14 ErrorSavingGame
    186,  // 15 CheckInternetConn
    187,  // 16 SuccessfulSave
    188,  // 17 NotifPermission
    189,  // 18 ToSick
    190,  // 19 Carrot
    -1,   // 20
    191,  // 21 AfterShower
    192,  // 22 MicrophoneIOSDenied
};

// The sentence under each dialog's title, by type (-1: none).
inline constexpr std::array<int, 23> kDialogBodies{
    193, 194, 229, 195, 196, 197, 198, -1, 199, 200, 201, -1,
    202, 203, 204, 205, 206, 207, 208, 209, -1, 210, 211,
};

constexpr int FullScreenTitle(int type) {
    return type >= 0 && type < int(kFullScreenTitles.size()) ? kFullScreenTitles[std::size_t(type)] : -1;
}
constexpr int DialogTitle(int type) {
    return type >= 0 && type < int(kDialogTitles.size()) ? kDialogTitles[std::size_t(type)] : -1;
}
constexpr int DialogBody(int type) {
    return type >= 0 && type < int(kDialogBodies.size()) ? kDialogBodies[std::size_t(type)] : -1;
}

}  // namespace TextIds
