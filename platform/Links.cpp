/*
 * Decides which addresses may leave the game and hands them to the desktop's opener. The Is...
 * functions are pure text checks; DesktopLinks runs the matching one before HandToOpener, which
 * finds xdg-open on PATH, starts it and waits for its exit code. RecordingLinks applies the same
 * checks but only notes the address, so a refused link looks the same to a caller in both.
 */
#include "platform/Links.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.hpp"
#include "platform/ServiceSlot.hpp"

// Passed to posix_spawn so that the opener inherits the game's environment, including the display
// variables it needs.
extern char** environ;

namespace platform {

using Slot = ServiceSlot<Links, RecordingLinks>;
Links& Links::Current() { return Slot::Get(); }
void Links::SetCurrent(std::shared_ptr<Links> l) { Slot::Set(std::move(l)); }

bool IsAllowedLink(std::string_view url) {
    if (url.empty() || url.size() > Links::kMaxLinkBytes) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    auto starts = [&](std::string_view p) {
        if (url.size() < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower((unsigned char)url[i]) != p[i]) return false;
        return true;
    };
    if (starts("mailto:")) return url.size() > 7;
    // rest is the scheme's length and so the index of the host's first character; 0 means neither
    // scheme matched.
    std::size_t rest = starts("https://") ? 8 : starts("http://") ? 7 : 0;
    if (rest == 0) return false;
    // A host must follow the scheme.
    return url.size() > rest && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool IsAllowedAppLink(std::string_view url) {
    if (url.empty() || url.size() > Links::kMaxLinkBytes) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const std::size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0 || sep + 3 >= url.size()) return false;
    const std::string_view scheme = url.substr(0, sep);
    // The scheme must equal a listed one exactly, upper and lower case included.
    for (std::string_view app : kAppSchemes)
        if (scheme == app) return true;
    return false;
}

bool IsMailAddress(std::string_view address) {
    if (address.empty() || address.size() > 254) return false;
    const std::size_t at = address.find('@');
    // Exactly one '@', with 1 to 64 characters before it.
    if (at == 0 || at == std::string_view::npos || at > 64 || address.find('@', at + 1) != std::string_view::npos)
        return false;
    for (char c : address.substr(0, at))
        if (!std::isalnum((unsigned char)c) && c != '.' && c != '_' && c != '-' && c != '+') return false;
    const std::string_view domain = address.substr(at + 1);
    if (domain.find('.') == std::string_view::npos) return false;
    std::size_t label = 0;
    // Runs one step past the end and treats that step as a '.', so the last label gets the same
    // check as the others.
    for (std::size_t i = 0; i <= domain.size(); ++i) {
        const char c = i < domain.size() ? domain[i] : '.';
        if (c == '.') {
            // label counts the characters since the last dot, so domain[i - label] is the label's
            // first and domain[i - 1] its last. In "a.com" the final step has i = 5 and label = 3,
            // which looks at 'c' and 'm'. Testing label == 0 first refuses "a..b" and keeps i - 1
            // from wrapping at i = 0.
            if (label == 0 || domain[i - 1] == '-' || domain[i - label] == '-') return false;
            label = 0;
        } else if (std::isalnum((unsigned char)c) || c == '-') {
            ++label;
        } else {
            return false;
        }
    }
    return true;
}

// An address that fails the check is logged as "(refused)", so its text stays out of the log.
bool Links::OpenAppLink(const std::string& url) {
    engine::Log::Info("links: no app takes links here; not opened: ", IsAllowedAppLink(url) ? url : "(refused)");
    return false;
}

namespace {
// Tries the PATH entries in order and returns the first executable match, or an empty string.
// Empty entries are skipped. The last entry sets start to size + 1, which ends the loop.
std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view p = path;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t colon = p.find(':', start);
        if (colon == std::string_view::npos) colon = p.size();
        std::filesystem::path candidate = std::filesystem::path(std::string(p.substr(start, colon - start))) / program;
        if (colon > start && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = colon + 1;
    }
    return {};
}
}  // namespace

namespace {
bool HandToOpener(const std::string& url) {
    std::string opener = FindOnPath("xdg-open");
    bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (opener.empty() || !display) {
        engine::Log::Info("links: ", opener.empty() ? "xdg-open is not installed" : "there is no display",
                          "; the address is ", url);
        return false;
    }
    // argv needs writable char pointers, hence the copy. The address travels as one argument with
    // no shell between, so characters such as '&' or ';' in it have no special meaning.
    std::string arg = url;
    char* argv[] = {opener.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("links: xdg-open could not be started");
        return false;
    }
    // xdg-open hands the address on and returns; reap it so it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, 0);
    // True only for a normal exit with code 0; an opener ended by a signal counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

bool DesktopLinks::Open(const std::string& url) {
    if (!IsAllowedLink(url)) {
        engine::Log::Warning("links: refused an address that is not http, https or mailto");
        return false;
    }
    return HandToOpener(url);
}

// A desktop app that registered the scheme (xdg-open knows) takes it as on the phone.
bool DesktopLinks::OpenAppLink(const std::string& url) {
    if (!IsAllowedAppLink(url)) {
        engine::Log::Warning("links: refused an app link that is not an app's own scheme");
        return false;
    }
    return HandToOpener(url);
}

// Refused addresses leave no entry. Both kinds of link go into the same list, in call order.
bool RecordingLinks::Open(const std::string& url) {
    if (!IsAllowedLink(url)) return false;
    opened.push_back(url);
    return true;
}

bool RecordingLinks::OpenAppLink(const std::string& url) {
    if (!IsAllowedAppLink(url)) return false;
    opened.push_back(url);
    return true;
}

}  // namespace platform
