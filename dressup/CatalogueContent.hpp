#pragma once
// A catalogue's authored content, read from resources/Catalogues/<catalogue>.xml:
// categories with their items (unlock level, price, default choice, name entry,
// tiling, colour combinations), the art layers each item is drawn with, and the
// rug palettes. Checked when it is read, so a content mistake shows up as a clear
// log line instead of a wrong index in a stored key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/CatalogueTypes.hpp"

struct CatalogueLayer {
    std::string art;
    engine::Vec2 position{};
    engine::Vec2 size{1, 1};
    int order = 0;
};

struct CatalogueContent {
    // Items unlock at most at this level (the level map's last page).
    static constexpr int kMaxUnlockLevel = 66;
    static constexpr int kMinPaletteColours = 4;

    std::string name;
    std::vector<CatalogueCategory> categories;               // authored order
    std::vector<std::vector<std::vector<CatalogueLayer>>> art;  // [category][item] layers
    std::vector<ColoringPalette> palettes;
    std::vector<std::string> errors;  // reading errors

    // What a catalogue's content must satisfy.
    struct Rules {
        std::vector<int> lengths;                  // items per category, in order
        std::vector<std::string> textureFolders;   // per category; empty for objects
        std::vector<bool> recoloured;              // per category: items carry colour combinations
        int rugPalettes = 0;                       // -1: one shared palette; n: one per rug
        int nameCount = 0;                         // entries of the item-name texts
    };

    static CatalogueContent Parse(std::string_view xml, std::string_view source);
    static CatalogueContent Load(const std::string& resource);
    // Every breach of the rules, one line each; empty when the content is sound.
    std::vector<std::string> Validate(const Rules& rules) const;
    // Across all five catalogues: levels 2 to 61 bring two or three new items
    // each, 62 to 66 at most two.
    static std::vector<std::string> ValidateUnlockSpread(const std::vector<const CatalogueContent*>& all);
    // The rules of one of the five catalogues by its class name; nullopt for another name.
    static std::optional<Rules> RulesFor(std::string_view catalogue, int nameCount);
    // The catalogue's resource path.
    static std::string ResourceOf(std::string_view catalogue);
};
