/*
 * Turns a string and its style into a block size per unit of em, then scales that to world units
 * or screen pixels. ShapedExtent shapes a text at one reference size and caches the result;
 * MeasureText and TextScreenRect both go through it and only multiply by their own em. The shaper
 * and the cache sit in one shared object that has no lock.
 */
#include "engine/TextMeasure.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Camera.hpp"
#include "engine/RenderList.hpp"
#include "engine/TextMesh.hpp"
#include "engine/text/TextEngine.hpp"

namespace engine {

namespace {

// Shaping is linear in the em size, so one reference size serves every size; it is
// large enough that the faces' metrics keep their precision.
constexpr float kReferencePixels = 64;

struct Measurer {
    text::TextEngine engine;
    // Most texts are measured again and again while a scene is walked or refitted.
    std::map<std::tuple<std::string, std::string, bool, float>, TextExtent, std::less<>> cache;
};

Measurer& Shared() {
    static Measurer m;
    return m;
}

TextExtent ShapedAt(std::string_view utf8, std::string_view language, bool preOrdered, float lineSpacing,
                    float pixels) {
    text::TextStyle style;
    style.pixelSize = pixels;
    style.language = language.empty() ? "Engleski" : std::string(language);
    style.lineSpacing = lineSpacing;
    style.preOrdered = preOrdered;
    const text::TextSize s = Shared().engine.Measure(utf8, style);
    return {s.width, s.height};
}

}  // namespace

TextExtent ShapedExtent(std::string_view utf8, std::string_view language, bool preOrdered, float lineSpacing) {
    if (utf8.empty()) return {};
    Measurer& m = Shared();
    auto key = std::make_tuple(std::string(utf8), std::string(language), preOrdered, lineSpacing);
    if (auto it = m.cache.find(key); it != m.cache.end()) return it->second;
    TextExtent e = ShapedAt(utf8, language, preOrdered, lineSpacing, kReferencePixels);
    e.width /= kReferencePixels;
    e.height /= kReferencePixels;
    // The cache is emptied whole rather than trimmed. Results are handed out as copies, so
    // clearing it leaves no caller with a dangling entry.
    if (m.cache.size() > 8192) m.cache.clear();
    m.cache.emplace(std::move(key), e);
    return e;
}

float TextEm(const TextMesh& t) { return float(t.fontSize) * t.characterSize / 10.0f; }

TextExtent MeasureText(const TextMesh& t) {
    const TextExtent e = ShapedExtent(t.text, t.language, t.preOrdered, t.lineSpacing);
    const float em = TextEm(t);
    return {e.width * em, e.height * em};
}

Rect TextScreenRect(const DrawItem& item, const Camera& cam, int screenHeight) {
    if (!item.text || item.text->text.empty()) return {};
    const TextMesh& t = *item.text;
    const Vec3 origin = item.world.MultiplyPoint({0, 0, 0});
    const float scale = item.world.MultiplyVector({0, 1, 0}).Length();
    const Vec3 s = cam.WorldToScreenPoint(origin);
    const Rect pr = cam.pixelRect();
    // Half the height of the view in world units, taken at the text's depth for a perspective
    // camera. The floor of 0.01 keeps a text at or behind the camera from giving a zero or
    // negative height.
    const float halfH = cam.orthographic ? cam.orthographicSize
                                         : std::tan(cam.fieldOfView * 0.5f * kDeg2Rad) * std::max(s.z, 0.01f);
    // An orthographic size of 5 in a view 1080 pixels high gives 108 pixels per unit, so an em of
    // 0.32 comes to 34.56 and is rounded to 35.
    const float ppu = halfH > 0 ? pr.height / (2 * halfH) : 1.0f;
    // The window draws at whole pixel sizes.
    const float px = std::min(512.0f, std::round(TextEm(t) * scale * ppu));
    if (!(px >= 1)) return {};
    const TextExtent e = ShapedExtent(t.text, t.language, t.preOrdered, t.lineSpacing);
    const float w = e.width * px, h = e.height * px;
    // The anchors are declared row by row, three to a row, so the remainder is the column and the
    // quotient the row. MiddleRight is 5: the block moves left by its full width and up by half
    // its height.
    const int a = int(t.anchor);
    const float x = s.x - w * float(a % 3) * 0.5f;
    const float y = float(screenHeight) - s.y - h * float(a / 3) * 0.5f;
    return {x, y, w, h};
}

}  // namespace engine
