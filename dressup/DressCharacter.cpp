/*
 * Keeps the wardrobe's display objects, the flags and colour indices in catArray, and the choices
 * in PlayerPrefs in step. GetActiveData loads the stored choices and shows them, DisplayElement
 * puts an item on the pet and makes its category current, and SetActiveDataForCategory stores the
 * current item as the choice. ResetElements and ResetCategory bring the chosen items back after a
 * preview. Roles follow from position: category 0 is the costumes, the last is the eye colour, and
 * those between are single pieces.
 */
#include "dressup/DressCharacter.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void Tint(engine::Transform* t, engine::Color c) {
    if (!t) return;
    if (auto* s = t->gameObject().GetComponent<engine::SpriteRenderer>()) s->color = c;
}

// Returns null for a missing object or index, and Tint accepts null, so lookups can be chained
// without checks in between.
engine::Transform* ChildOf(GameObject* g, int i) {
    if (!g || i < 0 || i >= g->transform().childCount()) return nullptr;
    return g->transform().GetChild(i);
}
}  // namespace

DressCharacter::DressCharacter() {
    Expose("ResetElements", &DressCharacter::ResetElements);
}

// The eye colour always counts as selected, as its one item is the only choice. A single piece
// never does while a costume is worn, even though item 0 of its category is marked active then.
bool DressCharacter::IsCurrentElementSelected() const {
    if (currentCategoryIndex == EyeCategory()) return true;
    if (IsSinglePiece(currentCategoryIndex) && costumeSelected) return false;
    return Catalogue::IsCurrentElementSelected();
}

void DressCharacter::SetActiveProp(int c, int e) {
    // kNone leaves no item of the category chosen.
    Catalogue::SetActiveProp(c, e);
}

// Hides the whole category before showing item e, so an index out of range leaves nothing of it
// visible. The category itself must be valid, as it is not checked here.
void DressCharacter::ShowOnly(int c, int e) {
    auto& els = catArray[std::size_t(c)].elements;
    for (auto& el : els) {
        Show(el.Object1, false);
        Show(el.Object2, false);
        Show(el.Object3, false);
    }
    if (e >= 0 && std::size_t(e) < els.size()) {
        auto& el = els[std::size_t(e)];
        Show(el.Object1, true);
        Show(el.Object2, true);
        Show(el.Object3, true);
    }
}

bool DressCharacter::DisplayElement(int c, int e) {
    if (!ValidCategory(c)) {
        engine::Log::Warning("wardrobe: no category ", c, " to display");
        return false;
    }
    // kNone still makes the category current but leaves its objects as they are, and returns false
    // because no item was shown.
    if (e == kNone) {
        currentCategoryIndex = c;
        for (auto& el : catArray[std::size_t(c)].elements) el.current = false;
        return false;
    }
    if (!ValidElement(c, e)) {
        engine::Log::Warning("wardrobe: category ", c, " has no item ", e);
        return false;
    }
    ShowOnly(c, e);
    currentCategoryIndex = c;
    // Showing an item only switches its objects on, so its colours are applied afterwards;
    // costumes are not recoloured.
    if (c != kCostumes) ColorElement(c, e, catArray[std::size_t(c)].elements[std::size_t(e)].currentColorIndex);
    return true;
}

void DressCharacter::ColorElement(int c, int e, int k) {
    if (!ValidElement(c, e)) return;
    auto& el = catArray[std::size_t(c)].elements[std::size_t(e)];
    if (k < 0 || std::size_t(k) >= el.combination.size()) {
        // Items without combinations come through here on every view, so only a bad index on a
        // colourable item is logged.
        if (!el.combination.empty())
            engine::Log::Warning("wardrobe: item ", c, "/", e, " has no colour ", k);
        return;
    }
    const auto& colours = el.combination[std::size_t(k)].list;
    if (c == EyeCategory()) {
        if (colours.empty()) return;
        // Each object holds two eyes as children 0 and 1, and the part to paint is child 2 of
        // each. Only the first colour of the combination is used.
        for (GameObject* o : {el.Object1, el.Object2, el.Object3})
            for (int side = 0; side < 2; ++side)
                if (engine::Transform* eye = ChildOf(o, side)) Tint(ChildOf(&eye->gameObject(), 2), colours[0]);
        el.currentColorIndex = k;
        // The eye colour has no separate select step, so picking a colour stores it at once.
        SetActiveDataForCategory(c);
        return;
    }
    if (!el.Object1) return;
    const int children = el.Object1->transform().childCount();
    // Child i of all three objects gets colour i, with the count taken from Object1. With four
    // children and three colours, children 0 to 2 are painted and the last keeps its own colour.
    for (int i = 0; i < children; ++i) {
        if (std::size_t(i) >= colours.size()) break;  // refused by the content check
        for (GameObject* o : {el.Object1, el.Object2, el.Object3}) Tint(ChildOf(o, i), colours[std::size_t(i)]);
        el.currentColorIndex = k;
        PlayerPrefs::SetInt(ColourKey(c, e), k);
    }
}

int DressCharacter::getCurrentColorIndex(int c, int e) const {
    return ValidElement(c, e) ? catArray[std::size_t(c)].elements[std::size_t(e)].currentColorIndex : 0;
}

void DressCharacter::setCurrentColorIndex(int c, int e, int k) {
    if (ValidElement(c, e)) catArray[std::size_t(c)].elements[std::size_t(e)].currentColorIndex = k;
}

// Gives one wheel colour per combination, in order, so a position on the wheel matches the index
// ColorElement takes as long as no list is empty. With indexOfColorToShow 1, the lists {red, blue}
// and {green} give blue and green, the second falling back to its first colour.
std::vector<engine::Color> DressCharacter::getColorsForElement(int c, int e) const {
    std::vector<engine::Color> out;
    if (c == kCostumes || !ValidElement(c, e)) return out;
    const auto& el = catArray[std::size_t(c)].elements[std::size_t(e)];
    for (const auto& combo : el.combination) {
        const int i = c == EyeCategory() ? 0 : el.indexOfColorToShow;
        if (i >= 0 && std::size_t(i) < combo.list.size()) out.push_back(combo.list[std::size_t(i)]);
        else if (!combo.list.empty()) out.push_back(combo.list.front());
    }
    return out;
}

int DressCharacter::getColorPaletteLengthForCurrentElement(int e) const {
    if (currentCategoryIndex == kCostumes || !ValidElement(currentCategoryIndex, e)) return 0;
    return int(catArray[std::size_t(currentCategoryIndex)].elements[std::size_t(e)].combination.size());
}

void DressCharacter::SetActiveDataForCategory(int c) {
    if (!ValidCategory(c)) return;
    if (c == kCostumes) {
        costumeSelected = true;
        PlayerPrefs::SetInt("costumeSelected", 1);
        // Choosing a costume sets every single piece back to item 0; with seven categories this
        // covers 1 to 5 and leaves the eye colour alone.
        for (int p = 1; IsSinglePiece(p); ++p) {
            SetActiveProp(p, 0);
            PlayerPrefs::SetInt("characterActive" + std::to_string(p), 0);
        }
    } else if (IsSinglePiece(c)) {
        costumeSelected = false;
        PlayerPrefs::SetInt("costumeSelected", 0);
        SetActiveProp(kCostumes, 0);
        PlayerPrefs::SetInt("characterActive0", 0);
    }
    int current = getCurrentElementIndex(c);
    // The eye colour has one item; it is the choice even before it was first shown.
    if (c == EyeCategory()) current = 0;
    if (!ValidElement(c, current)) {
        engine::Log::Warning("wardrobe: category ", c, " shows no item; nothing chosen");
        return;
    }
    PlayerPrefs::SetInt("characterActive" + std::to_string(c), current);
    if (c != kCostumes)
        PlayerPrefs::SetInt(ColourKey(c, current),
                            catArray[std::size_t(c)].elements[std::size_t(current)].currentColorIndex);
}

void DressCharacter::ReadColours(int c) {
    auto& els = catArray[std::size_t(c)].elements;
    for (std::size_t e = 0; e < els.size(); ++e) {
        const int colours = int(els[e].combination.size());
        if (colours == 0) continue;
        els[e].currentColorIndex = StoredColour(ColourKey(c, int(e)), els[e].currentColorIndex, colours);
    }
}

void DressCharacter::GetActiveData() {
    if (catArray.empty()) return;
    const int eye = EyeCategory();
    if (eye > kCostumes && ValidElement(eye, 0)) {
        auto& item = catArray[std::size_t(eye)].elements[0];
        // Loaded before the view, because viewing the eyes applies and stores the index held in
        // memory, which would otherwise overwrite the saved colour.
        item.currentColorIndex =
            StoredColour(ColourKey(eye, 0), item.currentColorIndex, int(item.combination.size()));
        ViewElement(eye, 0);
        SetActiveProp(eye, 0);
    }
    if (PlayerPrefs::GetInt("costumeSelected", 0) != 0) {
        costumeSelected = true;
        DeactivateAllButCostumes();
        ActivateCostumes();
        const int chosen = StoredChoice("characterActive0", kCostumes);
        ViewElement(kCostumes, chosen);
        SetActiveProp(kCostumes, chosen);
    } else {
        costumeSelected = false;
        DeactivateCostumes();
        ActivateAllButCostumes();
        for (int p = 1; IsSinglePiece(p); ++p) {
            // As with the eyes, the colours must be read before the view stores them again.
            ReadColours(p);
            const int chosen = StoredChoice("characterActive" + std::to_string(p), p);
            ViewElement(p, chosen);
            SetActiveProp(p, chosen);
        }
    }
    SetNewElementsBadgeMainInterface();
}

// Shows the active item of each category again without moving the current category, so a handler
// can still tell which page it came from.
void DressCharacter::ResetElements() {
    for (std::size_t c = 0; c < catArray.size(); ++c) {
        const auto& els = catArray[c].elements;
        for (std::size_t e = 0; e < els.size(); ++e)
            if (els[e].active) ViewResetedElements(int(c), int(e));
    }
}

void DressCharacter::ViewResetedElements(int c, int e) {
    if (!ValidElement(c, e)) return;
    ShowOnly(c, e);
    if (e != 0 && c != kCostumes) {
        // Re-applying a colour stores it too (as every recolouring does), so the
        // shown colour and the stored one never differ.
        ColorElement(c, e, catArray[std::size_t(c)].elements[std::size_t(e)].currentColorIndex);
    }
}

// Unlike ResetElements, reads the choice from storage and makes the category current. If item 2 is
// stored and item 7 is on preview, item 2 is shown again.
void DressCharacter::ResetCategory(int c) {
    if (!ValidCategory(c)) return;
    if (c != kCostumes) ReadColours(c);
    const int chosen = StoredChoice("characterActive" + std::to_string(c), c);
    ViewElement(c, chosen);
    SetActiveProp(c, chosen);
}

void DressCharacter::ActivateCostumes() {
    for (GameObject* g : costumesParent) Show(g, true);
}
void DressCharacter::DeactivateCostumes() {
    for (GameObject* g : costumesParent) Show(g, false);
}
void DressCharacter::ActivateAllButCostumes() {
    for (GameObject* g : allButCostumesParent) Show(g, true);
}
void DressCharacter::DeactivateAllButCostumes() {
    for (GameObject* g : allButCostumesParent) Show(g, false);
}

// Coming back from a pause reloads the stored choices, so the current category becomes the last
// one viewed there, not the page that was open.
void DressCharacter::OnApplicationPause(bool paused) {
    if (!paused) GetActiveData();
}

// The orders the item lists have always been shown in; stored indices refer to them.
std::vector<std::pair<int, std::vector<int>>> DressCharacter::CreationOrder() const {
    // Rows exist for categories 1, 0 and 3 only. Moving a number would make a choice already
    // stored on a device point to another item.
    return {
        {1, {0, 5, 9, 13, 18, 25, 1, 2, 3, 4, 20, 22, 23, 27, 30, 6, 7, 24, 16, 19, 17, 14, 8, 10, 29, 28, 26, 15, 11, 12, 21}},
        {0, {0, 1, 2, 3, 7, 6, 8, 4, 9, 10, 11, 12, 13, 14, 15, 5, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}},
        {3, {0, 30, 28, 34, 40, 44, 48, 1, 2, 3, 32, 37, 27, 4, 5, 31, 35, 29, 6, 8, 33, 36, 7, 9, 10, 38, 39, 41, 43, 11, 13, 12, 42, 14, 45, 21, 16, 17, 18, 19, 15, 46, 20, 22, 23, 24, 25, 26, 47}},
    };
}
