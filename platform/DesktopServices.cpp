/*
 * Puts the desktop implementation into each service's slot, with settings first. Services that
 * keep files get a path under the data folder and are installed only when one is given; the others
 * are installed either way. Before a service receives its path, the data folder and its existing
 * subfolders are made private.
 */
#include "platform/DesktopServices.hpp"

#include <filesystem>

#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "platform/AlertDialog.hpp"
#include "platform/AdService.hpp"
#include "platform/Analytics.hpp"
#include "platform/ConsentService.hpp"
#include "platform/DeviceHelper.hpp"
#include "platform/GamesService.hpp"
#include "platform/HttpClient.hpp"
#include "platform/PerformanceTuner.hpp"
#include "platform/StoreReview.hpp"
#include "platform/Links.hpp"
#include "platform/LocalNotifications.hpp"
#include "platform/Permissions.hpp"
#include "platform/RemoteConfig.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"

namespace platform {

void InstallDesktopServices(const std::string& dataDir) {
    namespace fs = std::filesystem;
    Settings::SetCurrent(Settings::Load(dataDir));
    if (!dataDir.empty()) {
        std::error_code ec;
        // A folder that cannot be made private was refused before the game started.
        engine::CreatePrivateFolder(dataDir, ec);
        // Folders an earlier version left readable by others are the player's alone
        // from this start on, not only from the next file written into them.
        for (const char* sub : {"cloud", "outbox"}) {
            const fs::path dir = fs::path(dataDir) / sub;
            // A folder not there yet is passed over rather than created empty. symlink_status
            // looks at the entry itself, so a link whose target is gone still counts as present
            // and goes on to the next check.
            if (!fs::exists(fs::symlink_status(dir, ec))) continue;
            // A failure is logged and the start goes on. The saved games ask for the private
            // folder again before each write and refuse to write without it.
            if (!engine::CreatePrivateSubfolder(dir, ec)) engine::Log::Warning(engine::FolderProblem(dir, ec));
        }
        Analytics::SetCurrent(std::make_shared<JsonLinesAnalytics>((fs::path(dataDir) / "analytics.jsonl").string()));
        ShareSheet::SetCurrent(std::make_shared<DesktopShareSheet>(fs::path(dataDir) / "outbox"));
        RemoteConfig::SetCurrent(std::make_shared<DesktopRemoteConfig>(fs::path(dataDir) / "remote_config.json"));
        ConsentService::SetCurrent(std::make_shared<DesktopConsentService>(fs::path(dataDir) / "consent.txt"));
        LocalNotifications::SetCurrent(
            std::make_shared<DesktopNotifications>(fs::path(dataDir) / "reminders.xml", MakeDesktopShower()));
        GamesService::SetCurrent(std::make_shared<DesktopGamesService>(fs::path(dataDir) / "cloud"));
        StoreReview::SetCurrent(std::make_shared<DesktopStoreReview>(fs::path(dataDir) / "reviews.txt"));
        PerformanceTuner::SetCurrent(std::make_shared<DesktopPerformanceTuner>(fs::path(dataDir) / "telemetry.txt"));
    }
    // Installed without a data folder too: the empty path makes its network check skip the file
    // and answer from the current settings alone.
    DeviceHelper::SetCurrent(std::make_shared<DesktopDeviceHelper>(
        dataDir.empty() ? std::filesystem::path() : std::filesystem::path(dataDir) / "settings.xml"));
    Permissions::SetCurrent(std::make_shared<DesktopPermissions>());
    Links::SetCurrent(std::make_shared<DesktopLinks>());
    AlertDialog::SetCurrent(std::make_shared<DesktopAlertDialog>());
    CloudFunction::SetCurrent(std::make_shared<DesktopCloudFunction>());
    HttpClient::SetCurrent(std::make_shared<CurlHttpClient>());
    AdService::SetCurrent(std::make_shared<DesktopAdService>());
}

}  // namespace platform
