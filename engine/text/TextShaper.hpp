#pragma once
// Lines of UTF-8 to positioned glyphs: FriBidi orders each line, HarfBuzz
// shapes each run of one script, level and face. Main thread only.
#include <cstddef>
#include <string_view>
#include <vector>

#include <fribidi.h>

#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextHandles.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/Utf8.hpp"

namespace engine::text {

class TextShaper {
public:
    // Longer text is cut (at a character boundary) with a warning: interface
    // strings are far shorter, so a longer one is a fault upstream.
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
    static constexpr float kMinPixelSize = 1.0f;
    static constexpr float kMaxPixelSize = 512.0f;
    static constexpr float kMaxLineSpacing = 10.0f;

    explicit TextShaper(FontLibrary& fonts);

    TextLayout Layout(std::string_view utf8, const TextStyle& style);

private:
    struct Run {
        std::size_t start;  // codepoint index
        std::size_t length;
        FriBidiLevel level;
        hb_script_t script;
        FontId font;
    };

    void LayoutLine(std::string_view line, std::size_t lineStart, std::uint32_t lineIndex, float pixelSize,
                    const LanguageInfo& language, bool preOrdered, TextLayout& out);
    void ResolveScripts();
    void ResolveLevels(bool preOrdered, bool& rightToLeft);
    void ChooseFonts(HanVariant han);
    const std::vector<FontId>& Fallbacks(FontSlot slot, HanVariant han);

    FontLibrary& fonts_;
    HbBufferPtr buffer_;
    hb_unicode_funcs_t* unicode_;
    bool warnedNoFont_ = false;

    // Scratch space reused between lines.
    std::vector<DecodedChar> decoded_;
    std::vector<FriBidiChar> cps_;
    std::vector<hb_script_t> scripts_;
    std::vector<bool> joinable_;
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiBracketType> brackets_;
    std::vector<FriBidiLevel> levels_;
    std::vector<FriBidiStrIndex> visual_;
    std::vector<FontId> charFont_;
    std::vector<Run> runs_;
    std::vector<std::size_t> runOf_;
    std::vector<std::vector<FontId>> fallbacks_;
    HanVariant fallbackHan_ = HanVariant::Chinese;
};

}  // namespace engine::text
