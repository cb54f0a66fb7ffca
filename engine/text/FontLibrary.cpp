/*
 * Finds font files by name, opens each face on first use and hands out FontIds, which are indexes
 * into faces_. The constructor only locates files and ties slots to faces; OwnFace is the one gate
 * that calls Open, and FaceFor, HasOwnFace, FaceByFamily and FallbackOrder all go through it. The
 * const getters and Rasteriser do not open anything, so an id must first have come from one of
 * those calls to give shaping or drawing data. Each open face keeps a FreeType handle for bitmaps
 * and a HarfBuzz font for shaping, both read from the same path and face index.
 */
#include "engine/text/FontLibrary.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <system_error>

#include "engine/Log.hpp"

namespace engine::text {
namespace fs = std::filesystem;

namespace {

// A font folder is a few thousand files at most; a cap keeps a mistaken
// search root (say "/") from stalling start-up.
constexpr std::size_t kMaxScannedEntries = 200000;

// Used for log messages only; the question mark covers a value outside the enum.
const char* SlotName(FontSlot slot) {
    switch (slot) {
        case FontSlot::Latin: return "Latin";
        case FontSlot::Arabic: return "Arabic";
        case FontSlot::Thai: return "Thai";
        case FontSlot::CjkJapanese: return "Japanese";
        case FontSlot::CjkKorean: return "Korean";
        case FontSlot::CjkChinese: return "Chinese";
    }
    return "?";
}

// Indexes slotFace_, so the enumerators must run from 0 without gaps and stay below
// kFontSlotCount.
std::size_t SlotIndex(FontSlot slot) { return static_cast<std::size_t>(slot); }

// File name -> path, for the names asked for. Within one folder the smallest
// path wins so the choice does not depend on directory iteration order.
std::map<std::string, fs::path> FindFiles(const std::vector<fs::path>& dirs,
                                          const std::set<std::string>& wanted) {
    std::map<std::string, fs::path> found;
    // Counts entries of every kind across all folders, so the cap bounds the whole search and not
    // each folder.
    std::size_t scanned = 0;
    for (const fs::path& dir : dirs) {
        // Once every name is found, later folders are not walked at all.
        if (found.size() == wanted.size()) break;
        std::map<std::string, fs::path> inDir;
        std::error_code ec;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
        // A folder that is missing or cannot be read is skipped without a message.
        if (ec) continue;
        for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
            if (ec || ++scanned > kMaxScannedEntries) break;
            // A separate error code, so a file that cannot be examined is passed over without
            // ending the walk of its folder.
            std::error_code fec;
            if (!it->is_regular_file(fec)) continue;
            const std::string name = it->path().filename().string();
            if (!wanted.contains(name)) continue;
            auto [pos, inserted] = inDir.emplace(name, it->path());
            if (!inserted && it->path() < pos->second) pos->second = it->path();
        }
        // emplace leaves an existing entry alone, so a name found in an earlier folder beats the
        // same name in a later one. This also runs after the cap is hit, keeping what was found so
        // far.
        for (auto& [name, path] : inDir) found.emplace(name, path);
        if (scanned > kMaxScannedEntries) {
            Log::Warning("text: stopped looking for fonts after ", kMaxScannedEntries,
                         " entries under ", dir.string());
            break;
        }
    }
    return found;
}

}  // namespace

// The narrow folders come first and /usr/share/fonts, which contains them, last: the wide walk
// happens only if a name is still missing.
std::vector<fs::path> FontLibrary::DefaultSearchDirs() {
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts"};
}

std::vector<FontFileSpec> FontLibrary::DefaultFiles() {
    // Face order inside the Noto CJK collection: JP, KR, SC, TC, HK.
    return {
        {FontSlot::Latin, "NotoSans-Regular.ttf", 0},
        {FontSlot::Arabic, "NotoSansArabic-Regular.ttf", 0},
        {FontSlot::Thai, "NotoSansThai-Regular.ttf", 0},
        {FontSlot::CjkJapanese, "NotoSansCJK-Regular.ttc", 0},
        {FontSlot::CjkKorean, "NotoSansCJK-Regular.ttc", 1},
        {FontSlot::CjkChinese, "NotoSansCJK-Regular.ttc", 2},
    };
}

FontLibrary::FontLibrary(FT_Library ft, const std::vector<fs::path>& searchDirs,
                         std::vector<FontFileSpec> files)
    : ft_(ft) {
    // Zero is a valid id, the first face, so the array's zero start value cannot stand for an
    // empty slot.
    slotFace_.fill(kNoFont);
    std::set<std::string> wanted;
    for (const FontFileSpec& spec : files) wanted.insert(spec.file);
    const auto found = FindFiles(searchDirs, wanted);

    std::string where;
    for (const fs::path& dir : searchDirs) where += (where.empty() ? "" : ", ") + dir.string();

    for (const FontFileSpec& spec : files) {
        // A slot whose earlier file was missing is still kNoFont here, so a later spec for the
        // same slot can fill it.
        if (slotFace_[SlotIndex(spec.slot)] != kNoFont) continue;  // first spec for a slot wins
        const auto hit = found.find(spec.file);
        if (hit == found.end()) {
            Log::Warning("text: font file ", spec.file, " not found under ", where.empty() ? "(no folders)" : where,
                         "; ", SlotName(spec.slot), " text falls back to the Latin face");
            continue;
        }
        // FreeType reads the bits above the low 16 of a face index as a named instance and gives
        // negative values a special meaning, so both are kept out.
        const int index = std::clamp(spec.faceIndex, 0, 0xFFFF);
        FontId id = kNoFont;
        // Slots that name the same file and index share one face and so one id. The same file with
        // another index, as for the CJK slots, is a face of its own. faces_ grows only in this
        // constructor, so ids and references from Info stay valid afterwards.
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            if (faces_[i].info.path == hit->second && faces_[i].info.faceIndex == index) {
                id = static_cast<FontId>(i);
            }
        }
        if (id == kNoFont) {
            Face face;
            face.info.file = spec.file;
            face.info.path = hit->second;
            face.info.faceIndex = index;
            face.info.slot = spec.slot;
            faces_.push_back(std::move(face));
            id = static_cast<FontId>(faces_.size() - 1);
        }
        slotFace_[SlotIndex(spec.slot)] = id;
    }
}

// Opens the file with FreeType, then HarfBuzz, then derives the metrics. A false return may leave
// some handles set; OwnFace releases them. The last check that can fail comes before upem is set,
// so a failed face keeps its default upem and zero metrics.
bool FontLibrary::Open(Face& face) {
    const std::string path = face.info.path.string();
    FT_Face raw = nullptr;
    if (const FT_Error err = FT_New_Face(ft_, path.c_str(), face.info.faceIndex, &raw); err != 0 || raw == nullptr) {
        Log::Warning("text: FreeType cannot open ", path, " face ", face.info.faceIndex, " (error ", err, ")");
        return false;
    }
    // Ownership is taken at once, so the early returns below do not leak the face.
    face.ft.reset(raw);
    if (!FT_IS_SCALABLE(raw)) {
        Log::Warning("text: ", path, " has no outlines; it cannot be scaled");
        return false;
    }
    face.blob.reset(hb_blob_create_from_file_or_fail(path.c_str()));
    if (!face.blob) {
        Log::Warning("text: HarfBuzz cannot read ", path);
        return false;
    }
    face.hbFace.reset(hb_face_create(face.blob.get(), static_cast<unsigned>(face.info.faceIndex)));
    // hb_face_create reports failure by returning an empty face and not null, so a count of zero
    // is the test for it.
    if (hb_face_get_glyph_count(face.hbFace.get()) == 0) {
        Log::Warning("text: ", path, " face ", face.info.faceIndex, " has no glyphs");
        return false;
    }
    // The floor keeps the divisions below away from zero.
    face.upem = static_cast<float>(std::max(16u, hb_face_get_upem(face.hbFace.get())));
    face.hbFont.reset(hb_font_create(face.hbFace.get()));
    // Shaping happens in font units; callers scale to pixels, so one hb font
    // serves every size.
    const int upem = static_cast<int>(face.upem);
    // With the scale equal to upem, an advance of 600 in a 1000-unit font comes out as 600, and a
    // caller at 20 pixels makes it 600 / 1000 * 20 = 12.
    hb_font_set_scale(face.hbFont.get(), upem, upem);

    hb_font_extents_t ext{};
    // Descenders are negative below the baseline in both libraries, so the sign is turned: -293 of
    // 1000 units becomes a descent of 0.293.
    if (hb_font_get_h_extents(face.hbFont.get(), &ext)) {
        face.metrics = {static_cast<float>(ext.ascender) / face.upem,
                        static_cast<float>(-ext.descender) / face.upem,
                        static_cast<float>(ext.line_gap) / face.upem};
    } else {
        face.metrics = {static_cast<float>(raw->ascender) / face.upem,
                        static_cast<float>(-raw->descender) / face.upem, 0.0f};
    }
    face.metrics.descent = std::max(0.0f, face.metrics.descent);
    face.metrics.lineGap = std::max(0.0f, face.metrics.lineGap);
    face.info.family = raw->family_name != nullptr ? raw->family_name : face.info.file;
    return true;
}

FontId FontLibrary::OwnFace(FontSlot slot) {
    const FontId id = slotFace_[SlotIndex(slot)];
    if (id == kNoFont) return kNoFont;
    Face& face = faces_[static_cast<std::size_t>(id)];
    if (!face.tried) {
        // Set before the attempt, so a broken file is opened and logged once, whichever slots
        // share it.
        face.tried = true;
        face.usable = Open(face);
        if (!face.usable) {
            // Clearing the handles makes Shaper and Rasteriser return null for this face.
            face.ft.reset();
            face.hbFont.reset();
            face.hbFace.reset();
            face.blob.reset();
            Log::Warning("text: ", SlotName(slot), " text falls back to the Latin face");
        }
    }
    return face.usable ? id : kNoFont;
}

FontId FontLibrary::FaceFor(FontSlot slot) {
    const FontId own = OwnFace(slot);
    if (own != kNoFont || slot == FontSlot::Latin) return own;
    return OwnFace(FontSlot::Latin);
}

bool FontLibrary::HasOwnFace(FontSlot slot) { return OwnFace(slot) != kNoFont; }

// Opens slots in enum order until one matches, so a miss leaves every slot's face tried. The
// comparison is exact, case included.
FontId FontLibrary::FaceByFamily(std::string_view family) {
    // Family names are only known once a face is open.
    for (std::size_t s = 0; s < kFontSlotCount; ++s) {
        const FontId id = OwnFace(static_cast<FontSlot>(s));
        if (id != kNoFont && faces_[static_cast<std::size_t>(id)].info.family == family) return id;
    }
    return kNoFont;
}

// The Han variant decides which CJK face comes first, as the same character is drawn differently
// by region. Slots without a usable face are dropped and so are repeats: Thai with Chinese gives
// Thai, Latin, Arabic, Chinese, Japanese, Korean. The list is empty when nothing opens.
std::vector<FontId> FontLibrary::FallbackOrder(FontSlot preferred, HanVariant han) {
    std::vector<FontSlot> order{preferred, FontSlot::Latin, FontSlot::Arabic, FontSlot::Thai};
    switch (han) {
        case HanVariant::Japanese:
            order.insert(order.end(), {FontSlot::CjkJapanese, FontSlot::CjkChinese, FontSlot::CjkKorean});
            break;
        case HanVariant::Korean:
            order.insert(order.end(), {FontSlot::CjkKorean, FontSlot::CjkChinese, FontSlot::CjkJapanese});
            break;
        case HanVariant::Chinese:
            order.insert(order.end(), {FontSlot::CjkChinese, FontSlot::CjkJapanese, FontSlot::CjkKorean});
            break;
    }
    std::vector<FontId> ids;
    for (FontSlot slot : order) {
        const FontId id = OwnFace(slot);
        if (id != kNoFont && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

bool FontLibrary::HasGlyph(FontId id, char32_t cp) const {
    hb_font_t* font = Shaper(id);
    if (font == nullptr) return false;
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's missing-character box, so it does not count as having the character.
    return hb_font_get_nominal_glyph(font, cp, &glyph) && glyph != 0;
}

const FaceInfo& FontLibrary::Info(FontId id) const {
    static_assert(kNoFont < 0);
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) {
        // Callers only hold ids this library gave out; an empty face record
        // keeps a stray one harmless.
        static const FaceInfo kNone{};
        return kNone;
    }
    return faces_[static_cast<std::size_t>(id)].info;
}

FontMetrics FontLibrary::Metrics(FontId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) return {};
    return faces_[static_cast<std::size_t>(id)].metrics;
}

hb_font_t* FontLibrary::Shaper(FontId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) return nullptr;
    return faces_[static_cast<std::size_t>(id)].hbFont.get();
}

float FontLibrary::UnitsPerEm(FontId id) const {
    // The same value an unopened face has, so callers can divide by the result for a stray id too.
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) return 1000.0f;
    return faces_[static_cast<std::size_t>(id)].upem;
}

// The handle is shared by all sizes of the face: a later call with another size changes the one
// already handed out, so load glyphs before asking again.
FT_Face FontLibrary::Rasteriser(FontId id, float pixelSize) {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) return nullptr;
    Face& face = faces_[static_cast<std::size_t>(id)];
    if (!face.usable || !face.ft) return nullptr;
    // FreeType sizes are in 1/64 pixel: 20 pixels become 1280. At 72 dpi, below, a point is one
    // pixel.
    const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f));
    if (size <= 0) return nullptr;
    if (face.ftSize != size) {
        if (const FT_Error err = FT_Set_Char_Size(face.ft.get(), 0, size, 72, 72); err != 0) {
            Log::Warning("text: FreeType refuses size ", pixelSize, " for ", face.info.family, " (error ", err, ")");
            // No accepted size is 0, so the next request sets the size afresh.
            face.ftSize = 0;
            return nullptr;
        }
        face.ftSize = size;
    }
    return face.ft.get();
}

// Kana and Hangul name their language by themselves; only Han and Bopomofo need the hint. Scripts
// not listed, shared punctuation among them, go to Latin.
FontSlot SlotForScript(hb_script_t script, HanVariant han) {
    switch (script) {
        case HB_SCRIPT_ARABIC: return FontSlot::Arabic;
        case HB_SCRIPT_THAI: return FontSlot::Thai;
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA: return FontSlot::CjkJapanese;
        case HB_SCRIPT_HANGUL: return FontSlot::CjkKorean;
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_BOPOMOFO:
            switch (han) {
                case HanVariant::Japanese: return FontSlot::CjkJapanese;
                case HanVariant::Korean: return FontSlot::CjkKorean;
                case HanVariant::Chinese: return FontSlot::CjkChinese;
            }
            return FontSlot::CjkChinese;
        default: return FontSlot::Latin;
    }
}

}  // namespace engine::text
