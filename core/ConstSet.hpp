#pragma once
// The game-state record every scene shares: need flags, mirrors of persisted
// progress, switches, interface state, scene routing, rewards, remote values,
// installed-app flags, the screen shape and the data folder. Its fields are static
// by design: they take their defaults once per process and survive scene loads.
#include <string>

#include "engine/Component.hpp"

class ConstSet : public engine::Component {
public:
    enum class Rooms {
        LivingRoom = 0, Kitchen = 1, BathRoom = 2, BedRoom = 3, DecorLiving = 4, DecorKitchen = 5,
        DecorBathRoom = 6, DecorBedRoom = 7, DressUp = 8, MusicRoom = 9, PianoRoom = 10, RPSRoom = 11, SelfieRoom = 12
    };
    enum class VideoAdType {
        LevelUp = 0, TreasureChest = 1, ShopButton = 2, defaultType = 3, SpinAgain = 4, MiniFlappy = 5,
        MiniSpikes = 6, MiniSnake = 7, MiniJump = 8, MiniMajmuni = 9, SkipSleep = 10, AfterShower = 11
    };
    enum class Potions { SkipSleep = 0, Hungry = 1, Health = 2, Size = 3 };
    enum class MainIButtons {
        LivingBut = 0, KitchenBut, BathBut, BedBut, RoomDecorBut, DressUpBut, SettingsBut, LevelBut, ScreenshotBut,
        CoinsBut, DiscountBut, BuyShopBut, FreeShopBut, WatchVideosBut, RecordVideosBut, SkipTutorialBut
    };
    enum class Ratio { _9_16 = 0, _9_15 = 1, _10_16 = 2, _10_15 = 3, _3_4 = 4 };

    static ConstSet* cs;

    // Progress mirrors.
    static int xp, level, size, coinsCount, coinsForNextLevel;
    // Need and activity flags.
    static bool isBored, isHungry, canPiss, isGonnaPiss, isDirty, isTired, isSick, isSleeping, goneToSleep,
        bathingOn, takingAShit, forbidBubble, bubbleOn, areDirtyTeeth, isInBedroom;
    static int hungryAnimIndex, boredAnimIndex, tiredAnimIndex;
    // The pet repeats what it heard.
    static bool isSpeaking;
    // Settings switches.
    static bool soundOn, notificationOn, widgetOn;
    // Interface state.
    static int activeRoomIndex, previousRoomIndex;
    static bool dialogActive, fullScreenActive, fullScreenActiveOnLevelUp, levelUpActive;
    // Scene routing.
    static int sceneIndexToLoad;
    static bool firstStart, firstTimeUser, startedMiniGame, finishedMiniGame;
    static int miniGamesCounter;
    static bool fromMiniGames, fromBrushingRoom, fromBrushingRoomForControlFlow, tooTiredDialogFromMiniGames;
    // Rewards.
    static VideoAdType videoType;
    static bool hasVideo, watchedVideoReward;
    static int watchedVideoCoinsReward, watchedVideoLevelUpReward, defaultReward;
    static bool miniGamesReward;
    static int coinsfromminigames;
    static bool allowDialogAfterEating, afterShowerDialog_kitchen, afterShowerDialog_bathroom, showVolumeAndroid;
    static int collisionCountForSoap;
    // Remote configuration.
    static std::string countryType;
    static bool userIsChurn;
    static std::string interstitial_or_rate;
    static bool userFromGDPRcountries, highLtvDevice;
    // Installed apps.
    static bool hasVKapp, hasFBapp, hasTWapp, hasYTapp, hasINapp, hasTMapp, hasLNapp, hasVBapp, hasTGapp;
    static bool hasOskil, hasLunabel, hasVinsy, hasPirra, hasDablo;
    // Presentation.
    static Ratio myRatio;
    static std::string path, truePath;
    static std::string sizeBaby, sizeKind, sizeKid, sizeTeen, sizeStudent, sizeAdult;

    // Screen shape class of a screen (height over width).
    static Ratio ClassifyScreen(int width, int height);
    // Puts every field back to its process-start default (tests start each case afresh).
    static void ResetToDefaults();
    // A debug-log hook that does nothing.
    static void ColorLog(const std::string& text, float r, float g, float b, float a);

    void Awake() override;
    void OnDestroy() override;
};
