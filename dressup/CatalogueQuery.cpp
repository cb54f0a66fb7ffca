#include "dressup/CatalogueQuery.hpp"

#include "dressup/DressBathRoom.hpp"
#include "dressup/DressBedRoom.hpp"
#include "dressup/DressCharacter.hpp"
#include "dressup/DressKitchen.hpp"
#include "dressup/DressLiving.hpp"
#include "engine/Engine.hpp"

namespace {
void Scan(const Catalogue* c, int group, int level, std::vector<CatalogueQuery::Item>& out) {
    if (!c) return;
    for (std::size_t cat = 0; cat < c->catArray.size(); ++cat) {
        const auto& els = c->catArray[cat].elements;
        for (std::size_t i = 0; i < els.size(); ++i)
            if (els[i].unlockAtLvl == level) out.push_back({group, int(cat), int(i), els[i].elementName});
    }
}
}  // namespace

std::vector<CatalogueQuery::Item> CatalogueQuery::ItemsUnlockedAt(const engine::Engine& e, int level) {
    std::vector<Item> out;
    Scan(e.FindObjectOfType<DressCharacter>(true), Wardrobe, level, out);
    Scan(e.FindObjectOfType<DressLiving>(true), Living, level, out);
    Scan(e.FindObjectOfType<DressKitchen>(true), Kitchen, level, out);
    Scan(e.FindObjectOfType<DressBathRoom>(true), Bathroom, level, out);
    Scan(e.FindObjectOfType<DressBedRoom>(true), Bedroom, level, out);
    return out;
}
