/*
 * Displays a room's items and keeps the chosen items and the rug colours in PlayerPrefs.
 * GetActiveData reads the stored state back, colours before items; SetActiveDataForCategory makes
 * the item on view the choice, and SetActiveData writes the active choices and saves. The viewed
 * item and the active one are tracked apart, so the two reset methods can end a preview by viewing
 * the active items again. DisplayElement swaps objects or loads a texture, depending on whether
 * TextureFolder gives a folder.
 */
#include "dressup/RoomCatalogue.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Textures may be drawn as SVG or PNG; the name carries no extension.
bool TextureExists(const std::string& name) {
    return engine::Resources::Resolve(name + ".svg") || engine::Resources::Resolve(name + ".png");
}
}  // namespace

RoomCatalogue::RoomCatalogue() {
    Expose("SetActiveData", &RoomCatalogue::SetActiveData);
    Expose("ResetElements", &RoomCatalogue::ResetElements);
}

// A category whose type has no entry in types also gives an empty folder, so DisplayElement
// handles it as an object category.
std::string RoomCatalogue::TextureFolder(int c) const {
    if (!ValidCategory(c)) return {};
    const int t = catArray[std::size_t(c)].categoryType;
    if (t < 0 || std::size_t(t) >= types.size()) return {};
    return types[std::size_t(t)].folder;
}

// Goes by the type's rug flag, while storing and restoring colours go by kRugPosition, so in a
// recolouring room both have to name the same category.
bool RoomCatalogue::IsRugCategory(int c) const {
    if (!ValidCategory(c)) return false;
    const int t = catArray[std::size_t(c)].categoryType;
    return t >= 0 && std::size_t(t) < types.size() && types[std::size_t(t)].rug;
}

bool RoomCatalogue::DisplayElement(int c, int e) {
    if (!ValidElement(c, e)) {
        engine::Log::Warning(label, ": category ", c, " has no item ", e, " to display");
        return false;
    }
    auto& els = catArray[std::size_t(c)].elements;
    auto& item = els[std::size_t(e)];
    const std::string folder = TextureFolder(c);
    if (!folder.empty()) {
        if (item.mat) {
            // The item's position is the texture number: item 3 of a folder "floor" looks for
            // "floor3.svg", then "floor3.png".
            const std::string name = folder + std::to_string(e);
            item.mat->Set(TextureExists(name) ? name : std::string(), item.materialElements.xTiling,
                          item.materialElements.yTiling);
        }
    } else {
        // Hide the whole category before showing one item, so an object shared by two items still
        // ends up visible.
        for (auto& el : els) {
            Show(el.Object1, false);
            Show(el.Object2, false);
        }
        Show(item.Object1, true);
        Show(item.Object2, true);
    }
    currentCategoryIndex = c;
    if (IsRugCategory(c)) ColorElement(c, e, item.currentColorIndex);
    return true;
}

// Shared gives the first list whatever e is; PerRug gives rug e its own list, so with three lists
// rug 3 gets nullptr. The pointer refers into palette and must not be kept across a change to it.
const std::vector<engine::Color>* RoomCatalogue::RugColours(int e) const {
    if (palettes == Palettes::Shared) return palette.empty() ? nullptr : &palette.front().list;
    if (palettes == Palettes::PerRug && e >= 0 && std::size_t(e) < palette.size()) return &palette[std::size_t(e)].list;
    return nullptr;
}

void RoomCatalogue::ColorElement(int c, int e, int k) {
    if (!Recolours() || !ValidElement(c, e)) return;
    const auto* colours = RugColours(e);
    if (!colours || k < 0 || std::size_t(k) >= colours->size()) {
        engine::Log::Warning(label, ": rug ", e, " has no colour ", k);
        return;
    }
    auto& item = catArray[std::size_t(c)].elements[std::size_t(e)];
    if (!item.Object1) return;
    // Object1 sets how many children are visited; Object2 is tinted at the same positions as far
    // as it has them.
    const int children = item.Object1->transform().childCount();
    for (int i = 0; i < children; ++i) {
        for (GameObject* o : {item.Object1, item.Object2}) {
            if (!o || i >= o->transform().childCount()) continue;
            if (auto* s = o->transform().GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>())
                s->color = (*colours)[std::size_t(k)];
        }
        // Stored from within the loop, so a rug whose Object1 has no children keeps its previous
        // index.
        setCurrentColorIndex(c, e, k);
    }
}

int RoomCatalogue::getCurrentColorIndex(int c, int e) const {
    return ValidElement(c, e) ? catArray[std::size_t(c)].elements[std::size_t(e)].currentColorIndex : 0;
}

void RoomCatalogue::setCurrentColorIndex(int c, int e, int k) {
    if (!Recolours()) return;
    if (ValidElement(c, e)) catArray[std::size_t(c)].elements[std::size_t(e)].currentColorIndex = k;
    // The key holds the item's position but not its category, so colouring an item of another
    // category would overwrite the stored colour of the rug at that position.
    PlayerPrefs::SetInt(ColourKey(e), k);
}

std::vector<engine::Color> RoomCatalogue::getColorsForElement(int c, int e) const {
    if (!IsRugCategory(c)) return {};
    const auto* colours = RugColours(e);
    return colours ? *colours : std::vector<engine::Color>{};
}

int RoomCatalogue::getColorPaletteLengthForCurrentElement(int e) const {
    const auto* colours = RugColours(e);
    return colours ? int(colours->size()) : 0;
}

int RoomCatalogue::getColorPaletteLengthForNextElement(int c) const {
    return getColorPaletteLengthForCurrentElement(getNextElementIndex(c));
}

int RoomCatalogue::getColorPaletteLengthForPreviousElement(int c) const {
    return getColorPaletteLengthForCurrentElement(getPreviousElementIndex(c));
}

// The item on view, not the active one, becomes the choice. Values are only set here;
// SetActiveData is what calls Save.
void RoomCatalogue::SetActiveDataForCategory(int c) {
    if (!ValidCategory(c)) return;
    const int current = getCurrentElementIndex(c);
    if (!ValidElement(c, current)) {
        engine::Log::Warning(label, ": category ", c, " shows no item; nothing chosen");
        return;
    }
    PlayerPrefs::SetInt(ActiveKey(c), current);
    ViewElement(c, current);
    SetActiveProp(c, current);
    if (c == kRugPosition && Recolours())
        PlayerPrefs::SetInt(ColourKey(current), catArray[std::size_t(c)].elements[std::size_t(current)].currentColorIndex);
}

void RoomCatalogue::ReadRugColours() {
    if (!Recolours() || !ValidCategory(kRugPosition)) return;
    auto& els = catArray[std::size_t(kRugPosition)].elements;
    for (std::size_t e = 0; e < els.size(); ++e) {
        const auto* colours = RugColours(int(e));
        const int k = StoredColour(ColourKey(int(e)), 0, colours ? int(colours->size()) : 0);
        // Set the index here as well: ColorElement returns early for a rug without Object1 or a
        // palette and would leave the old index in memory.
        setCurrentColorIndex(kRugPosition, int(e), k);
        ColorElement(kRugPosition, int(e), k);
    }
}

void RoomCatalogue::GetActiveData() {
    // Colours come first because displaying a rug applies its index in memory and writes it to
    // prefs; a stale index would replace the stored one.
    ReadRugColours();
    for (std::size_t c = 0; c < catArray.size(); ++c) {
        const int chosen = StoredChoice(ActiveKey(int(c)), int(c));
        if (!ValidElement(int(c), chosen)) {
            engine::Log::Warning(label, ": category ", c, " has no chosen item in its content");
            continue;
        }
        ViewElement(int(c), chosen);
        SetActiveProp(int(c), chosen);
    }
}

void RoomCatalogue::SetActiveData() {
    for (std::size_t c = 0; c < catArray.size(); ++c) {
        // Takes the active item, not the one on view, so an open preview is not stored as the
        // choice.
        const int chosen = getActiveElementIndex(int(c));
        if (ValidElement(int(c), chosen)) PlayerPrefs::SetInt(ActiveKey(int(c)), chosen);
    }
    if (Recolours() && ValidCategory(kRugPosition)) {
        const auto& els = catArray[std::size_t(kRugPosition)].elements;
        for (std::size_t e = 0; e < els.size(); ++e) PlayerPrefs::SetInt(ColourKey(int(e)), els[e].currentColorIndex);
    }
    PlayerPrefs::Save();
}

void RoomCatalogue::ResetElements() {
    for (std::size_t c = 0; c < catArray.size(); ++c) {
        const int chosen = getActiveElementIndex(int(c));
        if (ValidElement(int(c), chosen)) ViewElement(int(c), chosen);
    }
}

// The excepted category keeps its previewed item, so ClickOnButton can step on from it. A value
// that matches no category, such as -1, resets them all.
void RoomCatalogue::ResetOtherElements(int except) {
    for (std::size_t c = 0; c < catArray.size(); ++c) {
        if (int(c) == except) continue;
        const int chosen = getActiveElementIndex(int(c));
        if (ValidElement(int(c), chosen)) ViewElement(int(c), chosen);
    }
}

void RoomCatalogue::OnApplicationPause(bool paused) {
    // The first notification after creation is the start-up's own.
    if (start) {
        start = false;
        return;
    }
    // Coming back rereads the stored state, which replaces rug colours and choices that differ
    // from it in memory.
    if (!paused) GetActiveData();
}
