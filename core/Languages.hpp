#pragma once
// The interface languages, named as they are stored (and as the text
// resources are named on disk), in the order of the language picker.
#include <array>
#include <string>
#include <string_view>

class Languages {
public:
    static constexpr int kCount = 27;
    static constexpr std::string_view kDefault = "Engleski";
    // The preference holding the current language's name.
    static constexpr std::string_view kPrefKey = "language";

    static const std::array<std::string_view, kCount>& Names();
    // -1 when unknown. Names are matched exactly, case included.
    static int IndexOf(std::string_view name);
    static bool IsKnown(std::string_view name);
    // Out of range gives the default, with a log line.
    static std::string_view NameAt(int index);
    // The name when known, else the default with a log line; stored names and
    // names from the native side pass through here before use.
    static std::string Sanitize(std::string_view name);
    // The stored current language, sanitized.
    static std::string Current();
};
