#pragma once
// The device's default locale as a language code ("pt", "de"...); empty when the
// device names none. The desktop reads the setting "desktop_locale" first, then
// LC_ALL, LC_MESSAGES and LANG.
#include <string>

namespace platform {

std::string DeviceLanguageCode();
// The language part of a locale name such as "pt_BR.UTF-8" or "sr@latin",
// lower case; empty for "C", "POSIX" or anything that is not letters.
std::string LanguageOfLocale(const std::string& locale);

}  // namespace platform
