/*
 * Reduces the forced setting or the first locale variable that is not empty to a language code;
 * that first source decides even when it yields no code.
 */
#include "platform/DeviceLocale.hpp"

#include <cstdlib>

#include "platform/Settings.hpp"

namespace platform {

std::string LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        code += c;
        if (code.size() > 8) return {};
    }
    // "C.UTF-8" stops at the dot as "c" and names no language.
    if (code == "c" || code == "posix") return {};
    return code;
}

std::string DeviceLanguageCode() {
    const std::string forced = Settings::Current().Get("desktop_locale");
    if (!forced.empty()) return LanguageOfLocale(forced);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return LanguageOfLocale(v);
    return {};
}

}  // namespace platform
