/*
 * Collects the items of the five catalogues and builds a picture for each. Both list calls go
 * through ScanAll, which fixes the group order, and Scan calls PictureOf for each item that
 * matches the level. A picture is either one texture name or the sprites read from the item's
 * object, copied at the time of the call, so a later recolouring shows up only after a new query.
 */
#include "dressup/CatalogueQuery.hpp"

#include <optional>

#include "dressup/DressBathRoom.hpp"
#include "dressup/DressBedRoom.hpp"
#include "dressup/DressCharacter.hpp"
#include "dressup/DressKitchen.hpp"
#include "dressup/DressLiving.hpp"
#include "dressup/RoomCatalogue.hpp"
#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"

namespace {
// No level: every item.
void Scan(const Catalogue* c, int group, std::optional<int> level, std::vector<CatalogueQuery::Item>& out) {
    // A catalogue that is not found adds nothing, and the groups after it keep their own numbers.
    if (!c) return;
    for (std::size_t cat = 0; cat < c->catArray.size(); ++cat) {
        const auto& els = c->catArray[cat].elements;
        for (std::size_t i = 0; i < els.size(); ++i)
            if (!level || els[i].unlockAtLvl == *level)
                out.push_back({group, int(cat), int(i), els[i].elementName, CatalogueQuery::PictureOf(*c, int(cat), int(i))});
    }
}

// The order of these calls is the order of the result; the lists are not sorted afterwards.
std::vector<CatalogueQuery::Item> ScanAll(const engine::Engine& e, std::optional<int> level) {
    std::vector<CatalogueQuery::Item> out;
    Scan(e.FindObjectOfType<DressCharacter>(true), CatalogueQuery::Wardrobe, level, out);
    Scan(e.FindObjectOfType<DressLiving>(true), CatalogueQuery::Living, level, out);
    Scan(e.FindObjectOfType<DressKitchen>(true), CatalogueQuery::Kitchen, level, out);
    Scan(e.FindObjectOfType<DressBathRoom>(true), CatalogueQuery::Bathroom, level, out);
    Scan(e.FindObjectOfType<DressBedRoom>(true), CatalogueQuery::Bedroom, level, out);
    return out;
}

void Add(const engine::SpriteRenderer& s, engine::Vec2 at, std::vector<ItemPictureLayer>& out) {
    // A renderer with no sprite would give a layer with nothing to draw, so it is left out.
    if (s.sprite.empty()) return;
    out.push_back({s.sprite, at, s.size, s.color, s.sortingOrder});
}
}  // namespace

std::vector<CatalogueQuery::Item> CatalogueQuery::ItemsUnlockedAt(const engine::Engine& e, int level) {
    return ScanAll(e, level);
}

std::vector<CatalogueQuery::Item> CatalogueQuery::AllItems(const engine::Engine& e) { return ScanAll(e, std::nullopt); }

// An index outside the catalogue gives an empty picture, the same answer as an item with nothing
// to show.
std::vector<ItemPictureLayer> CatalogueQuery::PictureOf(const Catalogue& c, int category, int element) {
    std::vector<ItemPictureLayer> out;
    if (category < 0 || std::size_t(category) >= c.catArray.size()) return out;
    const auto& els = c.catArray[std::size_t(category)].elements;
    if (element < 0 || std::size_t(element) >= els.size()) return out;
    // A surface's item is the texture the room lays on it, named as the room names it.
    if (const auto* room = dynamic_cast<const RoomCatalogue*>(&c)) {
        const std::string folder = room->TextureFolder(category);
        if (!folder.empty()) {
            const std::string name = folder + std::to_string(element);
            if (engine::Resources::Resolve(name + ".svg") || engine::Resources::Resolve(name + ".png"))
                out.push_back({name, {0, 0}, {1, 1}, engine::Color::White(), 0});
            // Returns even when neither file was found, so a surface without its texture has an
            // empty picture and does not fall through to the objects below.
            return out;
        }
    }
    const CatalogueElement& item = els[std::size_t(element)];
    // Object1 wins when both are set; Object2 stands in when there is no first object.
    const engine::GameObject* shown = item.Object1 ? item.Object1 : item.Object2;
    if (!shown) return out;
    // A design the room drew itself carries its look on its own object; a layered item
    // on its children (those a player sees when it is shown, not the look it takes in use).
    if (const auto* own = shown->GetComponent<engine::SpriteRenderer>()) {
        // Placed at the origin, since the object's own place in the room means nothing in a
        // picture. Its children are ignored once it has a renderer.
        Add(*own, {0, 0}, out);
        return out;
    }
    for (int i = 0; i < shown->transform().childCount(); ++i) {
        const engine::Transform* t = shown->transform().GetChild(i);
        // Tests the child's own switch, so a part turned off is skipped while an item whose parent
        // object is hidden still yields its picture. Grandchildren are not visited.
        if (!t->gameObject().activeSelf()) continue;
        if (const auto* s = t->gameObject().GetComponent<engine::SpriteRenderer>())
            Add(*s, {t->localPosition().x, t->localPosition().y}, out);
    }
    return out;
}
