#pragma once
// Installs the desktop stand-ins of every phone service: settings from resources/
// with the data folder's settings.xml over them, analytics appended to
// analytics.jsonl, remote configuration from remote_config.json, shares into
// outbox/, links through xdg-open, the device helper and permissions of this machine.
#include <string>

namespace platform {

void InstallDesktopServices(const std::string& dataDir);

}  // namespace platform
