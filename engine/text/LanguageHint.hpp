#pragma once
// What a language name tells the text engine: the tag HarfBuzz shapes with and
// which regional form of Han characters the reader expects.
#include <string_view>

namespace engine::text {

enum class HanVariant { Chinese, Japanese, Korean };

struct LanguageInfo {
    std::string_view tag;  // BCP 47, e.g. "ja"
    HanVariant han = HanVariant::Chinese;
    bool known = false;
};

// Accepts the game's stored language names ("Japanski") and plain BCP 47 tags
// ("ja", "zh-Hans", "ko-KR"), since the desktop locale arrives as the latter.
// Anything else reads as English with Simplified Chinese Han forms.
LanguageInfo LookupLanguage(std::string_view name);

}  // namespace engine::text
