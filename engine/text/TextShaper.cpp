/*
 * Turns UTF-8 text into positioned glyphs, one line at a time. Layout cleans the style values,
 * splits the text at newlines, has LayoutLine shape each line from its own origin, and stacks and
 * aligns the lines once the widest is known. LayoutLine fills arrays with one entry per character
 * in a fixed order: bidi levels, then scripts, which depend on the levels, then faces, which
 * depend on the scripts. Those arrays and the HarfBuzz buffer are members reused from line to
 * line, so one shaper cannot run two layouts at once.
 */
#include "engine/text/TextShaper.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Log.hpp"

namespace engine::text {
namespace {

// Blanks, digits and common punctuation have no script of their own; ResolveScripts lends them a
// neighbour's so that they do not break a run.
bool JoinsNeighbours(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

bool IsMark(hb_unicode_general_category_t cat) {
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Characters that only modify their neighbour: they must be shaped with the
// character before them, in its face, or marks and joiners lose their base.
bool StaysWithPrevious(char32_t cp, hb_unicode_general_category_t cat) {
    if (IsMark(cat) || cat == HB_UNICODE_GENERAL_CATEGORY_FORMAT) return true;
    // These ranges are the variation selectors, which pick a form of the character before them.
    return (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF);
}

// Controls have no glyph in any face; as blanks they keep their byte offset.
char32_t ForShaping(char32_t cp) {
    // One character replaces one character, so cps_ and decoded_ keep matching indices.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return U' ';
    return cp;
}

float Sanitise(float value, float fallback, float lo, float hi, const char* what) {
    // This has to come before the range test: comparisons with NaN are false, so NaN would pass as
    // a value in range.
    if (!std::isfinite(value)) {
        Log::Warning("text: ", what, " is not a number; using ", fallback);
        return fallback;
    }
    if (value < lo || value > hi) {
        const float clamped = std::clamp(value, lo, hi);
        Log::Warning("text: ", what, " ", value, " out of range; using ", clamped);
        return clamped;
    }
    return value;
}

}  // namespace

TextShaper::TextShaper(FontLibrary& fonts)
    : fonts_(fonts), buffer_(hb_buffer_create()), unicode_(hb_unicode_funcs_get_default()) {}

// Caches one fallback order per slot for a single Han form. An empty list means not asked for yet,
// so a slot without fallbacks is queried again each time. The returned reference lasts until
// Layout clears the cache or another Han form rebuilds it.
const std::vector<FontId>& TextShaper::Fallbacks(FontSlot slot, HanVariant han) {
    if (fallbacks_.size() != kFontSlotCount || fallbackHan_ != han) {
        fallbacks_.assign(kFontSlotCount, {});
        fallbackHan_ = han;
    }
    auto& list = fallbacks_[static_cast<std::size_t>(slot)];
    if (list.empty()) list = fonts_.FallbackOrder(slot, han);
    return list;
}

TextLayout TextShaper::Layout(std::string_view utf8, const TextStyle& style) {
    TextLayout out;
    if (utf8.size() > kMaxTextBytes) {
        Log::Warning("text: ", utf8.size(), " bytes of text cut to ", kMaxTextBytes);
        utf8 = TruncateUtf8(utf8, kMaxTextBytes);
    }
    const float pixelSize = Sanitise(style.pixelSize, 32.0f, kMinPixelSize, kMaxPixelSize, "pixel size");
    const float spacing = Sanitise(style.lineSpacing, 1.0f, 0.0f, kMaxLineSpacing, "line spacing");
    const LanguageInfo language = LookupLanguage(style.language);
    out.pixelSize = pixelSize;
    // Fallback orders are kept for one Layout call; the next call asks the font library afresh.
    fallbacks_.clear();

    if (fonts_.FaceFor(FontSlot::Latin) == kNoFont && fonts_.FallbackOrder(FontSlot::Latin, language.han).empty()) {
        // The error is logged once per shaper. Layout goes on regardless, so the line records are
        // still made.
        if (!warnedNoFont_) {
            Log::Error("text: no usable font at all; text is not drawn");
            warnedNoFont_ = true;
        }
    }

    std::size_t start = 0;
    std::uint32_t lineIndex = 0;
    // The last piece is laid out even when it is empty: "" gives one line and "a\n" gives two. For
    // "ab\r\ncd" the lines start at bytes 0 and 4, and the first is 2 bytes long because its '\r'
    // is dropped.
    while (true) {
        const std::size_t nl = utf8.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? utf8.size() : nl;
        std::string_view line = utf8.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        LayoutLine(line, start, lineIndex, pixelSize, language, style.preOrdered, out);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
        ++lineIndex;
    }

    // Lines stack top-down; alignment is relative to the widest line.
    float top = 0;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        LineLayout& line = out.lines[i];
        out.width = std::max(out.width, line.width);
        line.top = top;
        line.baseline = top + line.ascent;
        out.height = top + line.height;
        top += line.height * spacing;
    }
    for (LineLayout& line : out.lines) {
        switch (style.align) {
            case Align::Left: line.x = 0; break;
            case Align::Center: line.x = (out.width - line.width) * 0.5f; break;
            case Align::Right: line.x = out.width - line.width; break;
        }
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            // Until here glyph positions are relative to their own line's left edge and baseline;
            // this makes them block coordinates, so it must happen exactly once per glyph.
            out.glyphs[g].x += line.x;
            out.glyphs[g].y += line.baseline;
        }
    }
    return out;
}

// Gives every neutral character a real script, working left to right. In order of preference it
// comes from the previous character at the same level, the next real script at the same level, the
// previous character at another level, or the next real script at another level.
void TextShaper::ResolveScripts() {
    // Runs on top of the bidi levels: a neutral between two scripts joins the
    // side it shares a level with, so the blank in "Hello <Arabic> world" goes
    // with "world" rather than with the right-to-left word before it.
    const std::size_t n = cps_.size();
    scripts_.resize(n);
    joinable_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        scripts_[i] = hb_unicode_script(unicode_, cps_[i]);
        // Remembers which characters began as neutral, since the second pass overwrites scripts_
        // and could no longer tell.
        joinable_[i] = JoinsNeighbours(scripts_[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!joinable_[i]) continue;
        if (i > 0 && levels_[i - 1] == levels_[i]) {
            // The previous entry is already resolved, so a script spreads through a whole stretch
            // of neutrals.
            scripts_[i] = scripts_[i - 1];
            continue;
        }
        // The neutrals from here at this level, and the first real script after them.
        std::size_t j = i;
        while (j < n && joinable_[j] && levels_[j] == levels_[i]) ++j;
        if (j < n && !joinable_[j] && levels_[j] == levels_[i]) {
            scripts_[i] = scripts_[j];
            continue;
        }
        if (i > 0) {
            scripts_[i] = scripts_[i - 1];
            continue;
        }
        while (j < n && joinable_[j]) ++j;
        // Reached just for a neutral that opens the line. A line of "123" finds no real script and
        // becomes Latin.
        scripts_[i] = j < n ? scripts_[j] : HB_SCRIPT_LATIN;
    }
}

// Fills levels_ by logical index and visual_ with the logical index shown at each display
// position. A right-to-left line of three letters gets the map 2, 1, 0.
void TextShaper::ResolveLevels(bool preOrdered, bool& rightToLeft) {
    const std::size_t n = cps_.size();
    // All-zero levels and an identity map describe plain left-to-right text. Pre-ordered and empty
    // lines keep them, and the failure paths below return to them.
    levels_.assign(n, 0);
    visual_.resize(n);
    std::iota(visual_.begin(), visual_.end(), 0);
    rightToLeft = false;
    if (preOrdered || n == 0) return;

    const auto len = static_cast<FriBidiStrIndex>(n);
    types_.resize(n);
    brackets_.resize(n);
    fribidi_get_bidi_types(cps_.data(), len, types_.data());
    fribidi_get_bracket_types(cps_.data(), len, types_.data(), brackets_.data());
    // ON: the first strong character decides, left to right when there is none.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), len, &base, levels_.data()) == 0) {
        Log::Warning("text: bidi analysis failed; showing the line in logical order");
        // The levels may be partly written by now, but visual_ is still the identity map.
        levels_.assign(n, 0);
        return;
    }
    // FriBidi has replaced the neutral request in base with the direction it resolved.
    rightToLeft = FRIBIDI_IS_RTL(base);
    // Reordering also resets the levels of trailing blanks to the paragraph's, so it has to run
    // before scripts and runs are derived from levels_.
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types_.data(), len, 0, base, levels_.data(), nullptr,
                             visual_.data()) == 0) {
        Log::Warning("text: bidi reordering failed; showing the line in logical order");
        levels_.assign(n, 0);
        std::iota(visual_.begin(), visual_.end(), 0);
        rightToLeft = false;
    }
}

// Picks a face for each character: the preferred face of its script's slot if that has the glyph,
// else the first fallback that does. Scripts must be resolved first.
void TextShaper::ChooseFonts(HanVariant han) {
    const std::size_t n = cps_.size();
    charFont_.assign(n, kNoFont);
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t cp = cps_[i];
        const auto cat = hb_unicode_general_category(unicode_, cp);
        // A mark that opens the line has nothing to copy from and goes through the normal search.
        if (i > 0 && StaysWithPrevious(cp, cat)) {
            charFont_[i] = charFont_[i - 1];
            continue;
        }
        const FontSlot slot = SlotForScript(scripts_[i], han);
        const FontId preferred = fonts_.FaceFor(slot);
        if (preferred != kNoFont && fonts_.HasGlyph(preferred, cp)) {
            charFont_[i] = preferred;
            continue;
        }
        const auto& order = Fallbacks(slot, han);
        FontId chosen = kNoFont;
        for (FontId id : order) {
            if (fonts_.HasGlyph(id, cp)) {
                chosen = id;
                break;
            }
        }
        // No face has it: the preferred face draws its .notdef box.
        if (chosen == kNoFont) chosen = preferred != kNoFont ? preferred : (order.empty() ? kNoFont : order.front());
        charFont_[i] = chosen;
    }
}

// Shapes one line and appends its glyphs, runs and one LineLayout to out. The record is added even
// for an empty line, so lineIndex matches the position in out.lines. Glyph x starts at 0 and y is
// relative to the baseline; Layout shifts both afterwards.
void TextShaper::LayoutLine(std::string_view line, std::size_t lineStart, std::uint32_t lineIndex, float pixelSize,
                            const LanguageInfo& language, bool preOrdered, TextLayout& out) {
    LineLayout info;
    info.byteStart = lineStart;
    info.byteLength = line.size();
    info.firstGlyph = out.glyphs.size();
    info.firstRun = out.runs.size();

    if (DecodeUtf8(line, decoded_) > 0) {
        Log::Warning("text: malformed UTF-8 in line ", lineIndex, "; shown as replacement characters");
    }
    const std::size_t n = decoded_.size();
    cps_.resize(n);
    for (std::size_t i = 0; i < n; ++i) cps_[i] = ForShaping(decoded_[i].cp);

    ResolveLevels(preOrdered, info.rightToLeft);
    ResolveScripts();
    ChooseFonts(language.han);

    // Logical runs: a new one wherever level, script or face changes.
    runs_.clear();
    runOf_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // HarfBuzz shapes a buffer with one direction, one script and one font, so a change in any
        // of them must end the run.
        if (runs_.empty() || runs_.back().level != levels_[i] || runs_.back().script != scripts_[i] ||
            runs_.back().font != charFont_[i]) {
            runs_.push_back({i, 0, levels_[i], scripts_[i], charFont_[i]});
        }
        // A new run is pushed with length 0, so this counts its first character as well as later
        // ones.
        ++runs_.back().length;
        runOf_[i] = runs_.size() - 1;
    }

    // A run's characters sit together in the visual map, so the order in which
    // runs first appear in it is their left-to-right order.
    std::vector<std::size_t> order;
    order.reserve(runs_.size());
    std::vector<bool> placed(runs_.size(), false);
    for (std::size_t v = 0; v < n; ++v) {
        const auto logical = static_cast<std::size_t>(visual_[v]);
        const std::size_t r = runOf_[std::min(logical, n - 1)];
        // If three right-to-left letters precede "abc" in a right-to-left line, visual_ is 3, 4,
        // 5, 2, 1, 0, so run 1 is placed before run 0.
        if (!placed[r]) {
            placed[r] = true;
            order.push_back(r);
        }
    }

    // Every line is at least as tall as a line of the Latin face, so lines of
    // different scripts stack evenly.
    FontMetrics metrics;
    // Takes the maximum of each metric separately, so the tallest ascent and the deepest descent
    // may come from different faces.
    auto widen = [&](FontId id) {
        const FontMetrics m = fonts_.Metrics(id);
        metrics.ascent = std::max(metrics.ascent, m.ascent);
        metrics.descent = std::max(metrics.descent, m.descent);
        metrics.lineGap = std::max(metrics.lineGap, m.lineGap);
    };
    const FontId latin = fonts_.FaceFor(FontSlot::Latin);
    if (latin != kNoFont) {
        widen(latin);
    } else if (const auto any = fonts_.FallbackOrder(FontSlot::Latin, language.han); !any.empty()) {
        widen(any.front());
    }

    hb_buffer_t* buf = buffer_.get();
    // The tag is a view, so its length is passed along with the pointer.
    const hb_language_t hbLanguage = hb_language_from_string(language.tag.data(), static_cast<int>(language.tag.size()));
    float pen = 0;
    for (std::size_t r : order) {
        const Run& run = runs_[r];
        hb_font_t* font = fonts_.Shaper(run.font);
        // A run without a font adds no glyphs, no width and no entry in out.runs.
        if (font == nullptr) continue;
        widen(run.font);
        // Odd embedding levels run right to left, even ones left to right.
        const bool rtl = (run.level & 1) != 0;

        // Clearing also drops the segment properties, so direction, script and language are set
        // again for each run.
        hb_buffer_clear_contents(buf);
        // The whole line goes in as context so that joining and contextual
        // forms see the neighbours across run boundaries.
        hb_buffer_add_codepoints(buf, cps_.data(), static_cast<int>(n), static_cast<unsigned>(run.start),
                                 static_cast<int>(run.length));
        hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, run.script);
        hb_buffer_set_language(buf, hbLanguage);
        unsigned flags = HB_BUFFER_FLAG_DEFAULT;
        // These flags mark the true ends of the line in logical order; a run inside the line gets
        // neither.
        if (run.start == 0) flags |= HB_BUFFER_FLAG_BOT;
        if (run.start + run.length == n) flags |= HB_BUFFER_FLAG_EOT;
        hb_buffer_set_flags(buf, static_cast<hb_buffer_flags_t>(flags));
        hb_shape(font, buf, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
        // Converts font units to pixels: at 32 pixels with 2048 units per em the scale is 1/64, so
        // an advance of 1024 becomes 16.
        const float scale = pixelSize / fonts_.UnitsPerEm(run.font);

        ShapedRun shaped;
        shaped.font = run.font;
        shaped.script = run.script;
        shaped.rightToLeft = rtl;
        shaped.byteStart = decoded_[run.start].byte;
        // Ends where the next logical character starts, so the last character's bytes are all
        // included.
        shaped.byteEnd = run.start + run.length < n ? decoded_[run.start + run.length].byte
                                                    : static_cast<std::uint32_t>(line.size());
        shaped.firstGlyph = out.glyphs.size();
        shaped.line = lineIndex;
        for (unsigned k = 0; k < count; ++k) {
            // HarfBuzz numbers clusters by index into the whole array it was given, not from the
            // run's start, so the value indexes decoded_ directly.
            const std::size_t cpIndex = std::min<std::size_t>(infos[k].cluster, n - 1);
            PositionedGlyph g;
            g.font = run.font;
            g.glyph = infos[k].codepoint;
            g.cluster = decoded_[cpIndex].byte;
            // An offset shifts this glyph alone; the pen moves by the advance. HarfBuzz returns
            // right-to-left glyphs in visual order too, so the pen moves the same way for both
            // directions.
            g.x = pen + static_cast<float>(pos[k].x_offset) * scale;
            // HarfBuzz offsets grow upwards and layout coordinates downwards, hence the sign
            // change.
            g.y = -static_cast<float>(pos[k].y_offset) * scale;
            g.advance = static_cast<float>(pos[k].x_advance) * scale;
            g.line = lineIndex;
            pen += g.advance;
            out.glyphs.push_back(g);
        }
        shaped.glyphCount = out.glyphs.size() - shaped.firstGlyph;
        out.runs.push_back(shaped);
    }

    // Counted from the vectors' growth, because shaping can merge or split characters and runs may
    // have been skipped.
    info.glyphCount = out.glyphs.size() - info.firstGlyph;
    info.runCount = out.runs.size() - info.firstRun;
    info.width = pen;
    // Metrics are fractions of the em: an ascent of 1.1 at 32 pixels gives 35.2.
    info.ascent = metrics.ascent * pixelSize;
    info.descent = metrics.descent * pixelSize;
    info.height = (metrics.ascent + metrics.descent + metrics.lineGap) * pixelSize;
    out.lines.push_back(info);
}

}  // namespace engine::text
