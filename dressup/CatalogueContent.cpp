/*
 * Turns a catalogue's XML into categories, items, art layers and palettes, and checks the result
 * against fixed rules for that catalogue. Load fetches the text and hands it to Parse, which notes
 * problems in errors as it reads instead of throwing; Validate starts from that list and adds rule
 * breaches, so one call reports both kinds. The art table runs parallel to categories: Parse fills
 * the two in step and Validate relies on it. ValidateUnlockSpread looks across several contents at
 * once, because the number of items a level brings cannot be judged from one catalogue.
 */
#include "dressup/CatalogueContent.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace {
// 4 shifted left by 20 is 4,194,304 bytes. The messages in Parse spell out this limit and the two
// below as plain text (4 MiB, 16 categories, 256 items), so a changed limit needs its message
// changed too.
constexpr std::size_t kMaxBytes = 4u << 20;
constexpr int kMaxCategories = 16;
constexpr int kMaxItems = 256;
constexpr int kMaxLayers = 8;
constexpr int kMaxPrice = 1000000;

// Accepts "#" followed by six or eight hex digits in either case. Alpha stays at 255, fully
// opaque, when only six are given.
std::optional<engine::Color> HexColour(std::string_view s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    unsigned v[4] = {0, 0, 0, 255};
    // Length 7 gives i = 0 to 2 and length 9 gives i = 0 to 3, so the length test above is what
    // keeps v from being overrun.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        unsigned x = 0;
        // Two digits make one channel: "8f" goes 0 * 16 + 8 = 8, then 8 * 16 + 15 = 143.
        for (std::size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            const char c = s[k];
            x *= 16;
            if (c >= '0' && c <= '9') x += unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') x += unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') x += unsigned(c - 'A' + 10);
            else return std::nullopt;
        }
        v[i] = x;
    }
    // Channels go from 0..255 to 0..1, so "#ff8000" becomes 1.0, about 0.502, 0.0 and alpha 1.0.
    return engine::Color{float(v[0]) / 255, float(v[1]) / 255, float(v[2]) / 255, float(v[3]) / 255};
}

// Reads colours separated by any white space. A bad word is reported and skipped, so the colours
// after it move down one index; an empty text gives an empty list and no error.
std::vector<engine::Color> Colours(const char* text, std::vector<std::string>& errors, const std::string& where) {
    std::vector<engine::Color> out;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        if (auto c = HexColour(word)) out.push_back(*c);
        else errors.push_back(where + ": colour '" + word.substr(0, 12) + "' is not #rrggbb");
    }
    return out;
}

// The fallback covers a missing attribute as well as a value that parses to NaN or infinity. Layer
// sizes depend on this, since std::clamp passes NaN through unchanged.
float Num(const pugi::xml_node& n, const char* a, float fallback) {
    const float v = n.attribute(a).as_float(fallback);
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

std::string CatalogueContent::ResourceOf(std::string_view catalogue) {
    return "Catalogues/" + std::string(catalogue) + ".xml";
}

// An oversized text, malformed XML or a missing root returns at once with one error and no
// categories. Past that point reading carries on after each problem, so the result can hold usable
// content and errors together.
CatalogueContent CatalogueContent::Parse(std::string_view xml, std::string_view source) {
    CatalogueContent out;
    const std::string src(source);
    // Tested before the parser builds its tree, so an oversized text costs no more than this
    // comparison.
    if (xml.size() > kMaxBytes) {
        out.errors.push_back(src + ": larger than 4 MiB; not read");
        return out;
    }
    pugi::xml_document doc;
    const auto res = doc.load_buffer(xml.data(), xml.size());
    if (!res) {
        out.errors.push_back(src + ": cannot be read: " + res.description());
        return out;
    }
    const pugi::xml_node root = doc.child("catalogue");
    if (!root) {
        out.errors.push_back(src + ": no <catalogue> root");
        return out;
    }
    out.name = root.attribute("name").as_string();
    for (pugi::xml_node p : root.children("palette")) {
        ColoringPalette pal;
        pal.name = p.attribute("name").as_string();
        // A palette is kept even when none of its colours could be read, so the palettes after it
        // keep their positions and Validate reports the short one.
        pal.list = Colours(p.child_value(), out.errors, src + " palette '" + pal.name + "'");
        out.palettes.push_back(std::move(pal));
    }
    for (pugi::xml_node c : root.children("category")) {
        if (int(out.categories.size()) >= kMaxCategories) {
            out.errors.push_back(src + ": more than 16 categories; the rest not read");
            break;
        }
        CatalogueCategory cat;
        cat.categoryName = c.attribute("name").as_string();
        cat.categoryType = c.attribute("type").as_int(0);
        cat.paletteIndex = c.attribute("paletteIndex").as_int(0);
        cat.colorableSimple = c.attribute("colorable").as_bool(false);
        std::vector<std::vector<CatalogueLayer>> catArt;
        // Taken before the category is added, so the size is this category's own zero-based
        // position, the same number Validate prints.
        const std::string where = src + " category " + std::to_string(out.categories.size());
        for (pugi::xml_node it : c.children("item")) {
            if (int(cat.elements.size()) >= kMaxItems) {
                out.errors.push_back(where + ": more than 256 items; the rest not read");
                break;
            }
            CatalogueElement e;
            // A missing name index becomes -1, which Validate reports as out of range; a default
            // of 0 would pass as the first name.
            e.localizationIndex = it.attribute("nameIndex").as_int(-1);
            e.unlockAtLvl = it.attribute("level").as_int(0);
            e.price = it.attribute("price").as_int(0);
            e.active = it.attribute("active").as_bool(false);
            e.boolNew = it.attribute("new").as_bool(false);
            e.indexOfColorToShow = it.attribute("colorShow").as_int(0);
            e.currentColorIndex = it.attribute("color").as_int(0);
            e.materialElements.xTiling = it.attribute("tilingX").as_int(1);
            e.materialElements.yTiling = it.attribute("tilingY").as_int(1);
            e.elementName = it.attribute("label").as_string();
            // Levels 0 and 1 both count as open from the start, and so does an item with no level
            // attribute, which reads as 0.
            e.unlocked = e.unlockAtLvl <= 1;
            std::vector<CatalogueLayer> layers;
            for (pugi::xml_node l : it.children("layer")) {
                // Layers after the eighth are dropped with no error line, unlike surplus
                // categories and items.
                if (int(layers.size()) >= kMaxLayers) break;
                CatalogueLayer layer;
                layer.art = l.attribute("art").as_string();
                // A refused path is emptied but its layer stays, so the layer count and the order
                // of the remaining layers do not shift. Validate skips empty paths, so the refusal
                // is reported once.
                if (!layer.art.empty() && !engine::Resources::IsSafeRelative(layer.art)) {
                    out.errors.push_back(where + ": art path '" + layer.art.substr(0, 40) + "' refused");
                    layer.art.clear();
                }
                layer.position = {Num(l, "x", 0), Num(l, "y", 0)};
                // Width and height end up between 0.01 and 20, so a written 0 or a negative value
                // becomes 0.01 and a layer cannot be flipped or flattened to nothing.
                layer.size = {std::clamp(Num(l, "w", 1), 0.01f, 20.0f), std::clamp(Num(l, "h", 1), 0.01f, 20.0f)};
                layer.order = std::clamp(l.attribute("order").as_int(0), -1000, 1000);
                layers.push_back(std::move(layer));
            }
            // A combination is added even if its colours were all rejected, so the item's color
            // index keeps pointing at the authored position.
            for (pugi::xml_node cb : it.children("combination"))
                e.combination.push_back({Colours(cb.child_value(), out.errors, where)});
            // With one combination there is nothing to choose between, so an item needs at least
            // two to count as colorable.
            e.colorable = e.combination.size() > 1;
            cat.elements.push_back(std::move(e));
            // Pushed right beside the element, as the category and its art are below; skipping one
            // of a pair would give later items another item's layers.
            catArt.push_back(std::move(layers));
        }
        out.categories.push_back(std::move(cat));
        out.art.push_back(std::move(catArt));
    }
    return out;
}

// A missing resource comes back as a content whose errors hold one line, so callers handle it the
// same way as a parse failure.
CatalogueContent CatalogueContent::Load(const std::string& resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        CatalogueContent c;
        c.errors.push_back(resource + ": not found");
        return c;
    }
    return Parse(*text, resource);
}

// Checks everything and stops at no breach, so a single run lists all it finds. It also asks the
// resources whether textures and art exist, so the outcome depends on the installed files as well
// as on the XML.
std::vector<std::string> CatalogueContent::Validate(const Rules& rules) const {
    std::vector<std::string> out = errors;
    const std::string who = name.empty() ? std::string("catalogue") : name;
    if (categories.size() != rules.lengths.size())
        out.push_back(who + ": " + std::to_string(categories.size()) + " categories, expected " +
                      std::to_string(rules.lengths.size()));
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const auto& cat = categories[c];
        const std::string where = who + " category " + std::to_string(c);
        // The category count may already be wrong, so each rule list is tested for length before
        // it is indexed; a surplus category skips the length check but still gets the others.
        if (c < rules.lengths.size() && int(cat.elements.size()) != rules.lengths[c])
            out.push_back(where + ": " + std::to_string(cat.elements.size()) + " items, expected " +
                          std::to_string(rules.lengths[c]));
        // Both no default and several are breaches: 0 or 2 active items give a line, exactly 1
        // passes.
        const int chosen = int(std::count_if(cat.elements.begin(), cat.elements.end(),
                                             [](const CatalogueElement& e) { return e.active; }));
        if (chosen != 1) out.push_back(where + ": " + std::to_string(chosen) + " default choices, expected one");
        const std::string folder = c < rules.textureFolders.size() ? rules.textureFolders[c] : std::string();
        const bool recoloured = c < rules.recoloured.size() && rules.recoloured[c];
        for (std::size_t i = 0; i < cat.elements.size(); ++i) {
            const auto& e = cat.elements[i];
            const std::string item = where + " item " + std::to_string(i);
            if (e.price < 0 || e.price > kMaxPrice) out.push_back(item + ": price " + std::to_string(e.price));
            if (e.unlockAtLvl < 0 || e.unlockAtLvl > kMaxUnlockLevel)
                out.push_back(item + ": unlock level " + std::to_string(e.unlockAtLvl) + " outside 0.." +
                              std::to_string(kMaxUnlockLevel));
            if (e.localizationIndex < 0 || e.localizationIndex >= rules.nameCount)
                out.push_back(item + ": name entry " + std::to_string(e.localizationIndex) + " outside 0.." +
                              std::to_string(rules.nameCount - 1));
            // Indexed without a range check, which holds as long as art has the shape Parse gave
            // it. Code that adds, removes or reorders items here must do the same to art before
            // validating.
            const auto& layers = art[c][i];
            if (!folder.empty()) {
                if (e.materialElements.xTiling < 1 || e.materialElements.yTiling < 1 ||
                    e.materialElements.xTiling > 16 || e.materialElements.yTiling > 16)
                    out.push_back(item + ": tiling outside 1..16");
                // A surface's texture is named by item position, so item 7 in "Rooms/Floors/"
                // needs "Rooms/Floors/7" as svg or png. Inserting an item in the middle therefore
                // shifts the texture of those after it.
                const std::string tex = folder + std::to_string(i);
                if (!engine::Resources::Resolve(tex + ".svg") && !engine::Resources::Resolve(tex + ".png"))
                    out.push_back(item + ": no texture " + tex);
            }
            for (const auto& l : layers)
                if (!l.art.empty() && !engine::Resources::Resolve(l.art + ".svg") &&
                    !engine::Resources::Resolve(l.art + ".png"))
                    out.push_back(item + ": no art " + l.art);
            // An item without combinations passes even in a recoloured category; it keeps one
            // look.
            if (recoloured && !e.combination.empty()) {
                const std::size_t n = e.combination.size();
                // One combination is a fixed colouring and passes, 2 or 3 are reported, and 4 or
                // more can fill the wheel.
                if (n > 1 && n < std::size_t(kMinPaletteColours))
                    out.push_back(item + ": " + std::to_string(n) + " colour combinations; a wheel needs 4 or more");
                // Each combination needs a colour per layer, and at least one when the item has no
                // layers: three layers with a two-colour combination is a breach. The first short
                // one ends the loop, giving one line per item.
                for (const auto& combo : e.combination)
                    if (combo.list.size() < std::max<std::size_t>(layers.size(), 1)) {
                        out.push_back(item + ": a colour combination has fewer colours than the item has layers");
                        break;
                    }
                if (e.currentColorIndex < 0 || std::size_t(e.currentColorIndex) >= n)
                    out.push_back(item + ": default colour outside its combinations");
            }
        }
    }
    // Here -1 becomes 1 shared palette, 0 asks for none and 20 asks for 20. Palettes beyond the
    // wanted number are neither refused nor checked.
    const std::size_t wanted = rules.rugPalettes < 0 ? 1 : std::size_t(rules.rugPalettes);
    if (palettes.size() < wanted)
        out.push_back(who + ": " + std::to_string(palettes.size()) + " palettes, expected " + std::to_string(wanted));
    for (std::size_t p = 0; p < std::min(palettes.size(), wanted); ++p)
        if (palettes[p].list.size() < std::size_t(kMinPaletteColours))
            out.push_back(who + " palette " + std::to_string(p) + ": " + std::to_string(palettes[p].list.size()) +
                          " colours, expected at least 4");
    return out;
}

// The pointers must not be null. Items at level 0 or 1 are left out of the count because they are
// open from the start.
std::vector<std::string> CatalogueContent::ValidateUnlockSpread(const std::vector<const CatalogueContent*>& all) {
    std::map<int, int> perLevel;
    for (const auto* c : all)
        for (const auto& cat : c->categories)
            for (const auto& e : cat.elements)
                if (e.unlockAtLvl >= 2) perLevel[e.unlockAtLvl]++;
    std::vector<std::string> out;
    // Walks the levels rather than the map's entries, so a level that brings nothing is still
    // judged: 0 items is a breach at level 10 but fine at level 64. Items above the last level are
    // not seen here; Validate reports those one by one.
    for (int level = 2; level <= kMaxUnlockLevel; ++level) {
        const int n = perLevel.count(level) ? perLevel[level] : 0;
        const bool ok = level <= 61 ? (n == 2 || n == 3) : n <= 2;
        if (!ok)
            out.push_back("level " + std::to_string(level) + " brings " + std::to_string(n) + " new items, expected " +
                          (level <= 61 ? "2 or 3" : "at most 2"));
    }
    return out;
}

// Positions in the lists are category positions, so adding a category means extending each list
// that is filled. Lists left empty, such as recoloured for the rooms, switch the matching check
// off in Validate.
std::optional<CatalogueContent::Rules> CatalogueContent::RulesFor(std::string_view catalogue, int nameCount) {
    // The lengths are those the stored keys and the saved games were made with.
    Rules r;
    r.nameCount = nameCount;
    if (catalogue == "DressCharacter") {
        r.lengths = {28, 31, 17, 49, 15, 1};
        r.textureFolders.assign(6, "");
        r.recoloured = {false, true, true, true, true, true};
    } else if (catalogue == "DressLiving") {
        r.lengths = {5, 5, 20, 20, 20};
        r.textureFolders = {"", "", "", "Rooms/Floors/", "Rooms/Wallpapers/"};
        r.rugPalettes = 20;
    } else if (catalogue == "DressKitchen") {
        r.lengths = {10, 10, 20, 20, 20, 10};
        r.textureFolders = {"", "", "Rooms/Floors/", "Rooms/Wallpapers/", "Rooms/KitchenTables/", ""};
    } else if (catalogue == "DressBathRoom") {
        r.lengths = {10, 10, 4, 20, 20};
        r.textureFolders = {"", "", "", "Rooms/Ceramics/", "Rooms/Wallpapers/"};
        // Makes Validate ask for one palette, where the living room's 20 asks for twenty.
        r.rugPalettes = -1;
    } else if (catalogue == "DressBedRoom") {
        r.lengths = {10, 10, 10, 20, 20, 20};
        r.textureFolders = {"", "", "", "Rooms/Floors/", "Rooms/Wallpapers/", "Rooms/Sheets/"};
    } else {
        // Lets the caller tell an unknown name from a catalogue whose rules happen to be loose.
        return std::nullopt;
    }
    return r;
}
