#pragma once
// The game's door to the device helper (network, volume, settings pages, toasts,
// installed packages, the background), to runtime permissions and to the share
// sheet; it also runs the installed-app checks and builds the feedback mail. Every
// call goes to the installed platform services, so the same code runs on a desktop.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class MiscellaneousHelper {
public:
    using Callback = std::function<void(const std::string&)>;
    // The maker's other games, in the order of every list.
    static constexpr std::array<std::string_view, 5> kGames = {"Oskil", "Lunabel", "Vinsy", "Pirra", "Dablo"};

    static bool HasNetworkConnection();
    static std::optional<int> ReturnDeviceVolumeLevel();
    static void OpenSettingsMicrophone();
    static void OpenSettingsWifi();
    static void ShowToastMessage(const std::string& message);
    // An address in the desktop's browser or mail program, or an app's own link in that
    // app; where nothing could take it the player is told so in a toast, in their
    // language. False when it was not opened.
    static bool OpenLink(const std::string& url);
    static bool OpenAppLink(const std::string& url);
    static bool IsPackageInstalled(const std::string& package);
    static void MoveAppToBackground(const std::string& arg);
    // Starts an installed package; false when it is not installed.
    static bool LaunchPackage(const std::string& package);
    // The store package id of one of the maker's games (a setting); empty for any other name.
    static std::string GamePackage(std::string_view game);

    // Answers every app and game to the hub ("PodesavamAkoImaInstalirane" /
    // "PodesavamAkoNemaInstalirane"), "Dablo" last.
    static void ProveriInstaliraneAplikacije();
    // Five letters, "i" installed or "n", as "SetIcons" to the cross-promotion tiles.
    static std::string DownloadStates();
    static void ProveriDownload();

    // An already granted permission answers `granted` at once; otherwise the
    // platform asks and the answer arrives later on the main thread. A missing
    // callback ignores that answer.
    static void CheckAndRequestPermission(const std::string& permission, Callback granted, Callback denied,
                                          Callback deniedForGood);

    // Shares one picture: only a file in the game's photo folder or the game's own
    // share picture (temp_image_folder/featured.jpg in the data folder) is handed to
    // the share sheet; anything else is refused (false) with a log line.
    static bool Share_Image(const std::string& imagePath, const std::string& packageName, const std::string& text,
                            std::function<void(bool)> done = {});
    static bool MaySharePicture(const std::string& imagePath);

    // The feedback mail to the support address (a setting).
    static std::string FeedbackMailAddress();
    static void SendEmail();
    static std::string MyEscapeURL(std::string_view text);
};
