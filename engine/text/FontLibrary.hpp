#pragma once
// The faces the interface can draw with, one per writing system the game's 27
// languages need, found among the system's Noto fonts. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LanguageHint.hpp"
#include "engine/text/TextHandles.hpp"

namespace engine::text {

// Which face serves a writing system. Cyrillic, Greek and Vietnamese share the
// Latin face: the Noto Sans file covers them all.
enum class FontSlot : std::uint8_t { Latin, Arabic, Thai, CjkJapanese, CjkKorean, CjkChinese };
inline constexpr std::size_t kFontSlotCount = 6;

using FontId = int;
inline constexpr FontId kNoFont = -1;

struct FontFileSpec {
    FontSlot slot;
    std::string file;  // file name looked for under the search folders
    int faceIndex = 0;  // face inside a collection (.ttc)
};

// Per-em line metrics; multiply by the pixel size.
struct FontMetrics {
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    float lineGap = 0;
};

struct FaceInfo {
    std::string file;
    std::filesystem::path path;
    int faceIndex = 0;
    std::string family;  // as the font names itself, e.g. "Noto Sans CJK JP"
    FontSlot slot = FontSlot::Latin;  // the first slot it was asked for
};

class FontLibrary {
public:
    static std::vector<std::filesystem::path> DefaultSearchDirs();
    static std::vector<FontFileSpec> DefaultFiles();

    // Finds the files now (a missing one is logged once, here) and opens each
    // face the first time a slot asks for it. `ft` must outlive the library.
    FontLibrary(FT_Library ft, const std::vector<std::filesystem::path>& searchDirs,
                std::vector<FontFileSpec> files = DefaultFiles());
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face serving `slot`; the Latin face when that slot's file is missing
    // or broken; kNoFont when even the Latin face is unusable.
    FontId FaceFor(FontSlot slot);
    // True when this slot has a face of its own (not the Latin stand-in).
    bool HasOwnFace(FontSlot slot);

    // The face whose family name is `family` ("Noto Sans Thai"); kNoFont when
    // no usable face has that name.
    FontId FaceByFamily(std::string_view family);

    // Faces to try, in order, for a character the preferred face lacks.
    std::vector<FontId> FallbackOrder(FontSlot preferred, HanVariant han);

    bool HasGlyph(FontId id, char32_t cp) const;
    std::size_t FaceCount() const { return faces_.size(); }
    const FaceInfo& Info(FontId id) const;
    FontMetrics Metrics(FontId id) const;
    hb_font_t* Shaper(FontId id) const;
    float UnitsPerEm(FontId id) const;
    // The FreeType face set to `pixelSize`; null for an unknown id or a size
    // FreeType refuses.
    FT_Face Rasteriser(FontId id, float pixelSize);

private:
    struct Face {
        FaceInfo info;
        bool tried = false;
        bool usable = false;
        FtFacePtr ft;
        HbBlobPtr blob;
        HbFacePtr hbFace;
        HbFontPtr hbFont;
        float upem = 1000;
        FontMetrics metrics;
        FT_F26Dot6 ftSize = 0;
    };

    bool Open(Face& face);
    FontId OwnFace(FontSlot slot);

    FT_Library ft_;
    std::vector<Face> faces_;
    // Face serving each slot before falling back; kNoFont when its file is missing.
    std::array<FontId, kFontSlotCount> slotFace_{};
};

// The slot a character of `script` goes to, given the Han form the language expects.
FontSlot SlotForScript(hb_script_t script, HanVariant han);

}  // namespace engine::text
