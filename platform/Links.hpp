#pragma once
// Opening an address outside the game (store pages, legal pages, the feedback mail).
// Only http, https and mailto addresses are ever opened.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// http://…, https://… with a host, or mailto:…; no control characters or spaces,
// at most kMaxLinkBytes.
bool IsAllowedLink(std::string_view url);
// An installed app's own link, "scheme://…" with the scheme of one of the apps
// the game links to (kAppSchemes); same character and length rules.
bool IsAllowedAppLink(std::string_view url);
inline constexpr std::string_view kAppSchemes[] = {"tg", "fb", "twitter", "instagram", "vk", "viber", "youtube", "linkedin"};
// A plain mail address, local@domain.tld: nothing that would add a subject,
// a recipient or an attachment to a mailto link.
bool IsMailAddress(std::string_view address);

class Links {
public:
    static constexpr std::size_t kMaxLinkBytes = 2048;
    virtual ~Links() = default;
    // false when the address is refused or could not be handed on.
    virtual bool Open(const std::string& url) = 0;
    // Hands an app's own link to that app; false when refused or not handed on.
    virtual bool OpenAppLink(const std::string& url);

    static Links& Current();
    static void SetCurrent(std::shared_ptr<Links> l);
};

// The desktop: xdg-open (started directly, no shell) when it is installed and there
// is a display; otherwise the address is written to the log and Open answers false
// (the game then tells the player, MiscellaneousHelper::OpenLink).
class DesktopLinks : public Links {
public:
    bool Open(const std::string& url) override;
    bool OpenAppLink(const std::string& url) override;
};

// Test double: records what it was asked to open.
class RecordingLinks : public Links {
public:
    std::vector<std::string> opened;  // web and app links, in order
    bool Open(const std::string& url) override;
    bool OpenAppLink(const std::string& url) override;
};

}  // namespace platform
