/*
 * Keeps the items of each category and answers what the shop screen asks about the current one. An
 * item carries separate marks: current (being viewed), active (chosen), seen and bought. Start()
 * reads the seen and bought marks from preferences, ViewElement() moves the current mark, and the
 * button queries work on the current item of currentCategoryIndex. SetOnEnd() writes both kinds of
 * marks back, while a purchase is stored at once. The marks are stored by position, so the item
 * order has to be settled by Create() before they are read.
 */
#include "dressup/Catalogue.hpp"

#include <algorithm>
#include <utility>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"

using engine::PlayerPrefs;

Catalogue::Catalogue() {
    Expose("SetNewElementsBadgeMainInterface", &Catalogue::SetNewElementsBadgeMainInterface);
    Expose("SetOnEnd", &Catalogue::SetOnEnd);
    Expose("GetActiveData", &Catalogue::GetActiveData);
}

void Catalogue::Start() {
    GetNotSeenObj();
    GetBoughtElements();
    GetActiveData();
}

// ------------------------------------------------------------------ queries

int Catalogue::getCurrentElementIndex(int c) const {
    if (!ValidCategory(c)) return kNone;
    const auto& els = catArray[std::size_t(c)].elements;
    for (std::size_t i = 0; i < els.size(); ++i)
        if (els[i].current) return int(i);
    return kNone;
}

int Catalogue::getActiveElementIndex(int c) const {
    if (!ValidCategory(c)) return kNone;
    const auto& els = catArray[std::size_t(c)].elements;
    for (std::size_t i = 0; i < els.size(); ++i)
        if (els[i].active) return int(i);
    return kNone;
}

int Catalogue::getNextElementIndex(int c) const {
    if (!ValidCategory(c)) return 0;
    const int n = int(catArray[std::size_t(c)].elements.size());
    const int next = getCurrentElementIndex(c) + 1;
    // Wraps at the end: with 5 items and item 4 current, 5 becomes 0.
    return next >= n ? 0 : next;
}

int Catalogue::getPreviousElementIndex(int c) const {
    if (!ValidCategory(c)) return 0;
    const int n = int(catArray[std::size_t(c)].elements.size());
    int prev = getCurrentElementIndex(c) - 1;
    // Wraps at the start: with 5 items and item 0 current, -1 becomes 4.
    if (prev < 0) prev = n - 1;
    if (prev >= n) prev = 0;
    return prev;
}

const CatalogueElement* Catalogue::CurrentElement() const {
    const int e = getCurrentElementIndex(currentCategoryIndex);
    if (!ValidElement(currentCategoryIndex, e)) return nullptr;
    return &catArray[std::size_t(currentCategoryIndex)].elements[std::size_t(e)];
}

CatalogueElement* Catalogue::CurrentElement() {
    // Reuses the const lookup; casting const away is allowed because this object is not const
    // here.
    return const_cast<CatalogueElement*>(std::as_const(*this).CurrentElement());
}

std::string Catalogue::GetCurrentElementName() const {
    const auto* e = CurrentElement();
    return e ? e->elementName : std::string();
}

int Catalogue::getCurrentElementPrice() const {
    const auto* e = CurrentElement();
    return e ? e->price : 0;
}

int Catalogue::getCurrentElementUnlockLvl() const {
    const auto* e = CurrentElement();
    return e ? e->unlockAtLvl : 0;
}

bool Catalogue::IsCurrentElementSelected() const {
    const auto* e = CurrentElement();
    return e && e->active;
}

bool Catalogue::IsCurrentElementLocked() const {
    const auto* e = CurrentElement();
    // Only free items can be locked. A priced one below its level is offered for sale instead.
    return e && ConstSet::level < e->unlockAtLvl && e->price <= 0;
}

bool Catalogue::IsCurrentElementSelect() const {
    const auto* e = CurrentElement();
    if (!e) return false;
    // A priced item bought before its level is the player's: it can be chosen at
    // once instead of matching no state until the level is reached.
    if (e->bought && e->price > 0) return true;
    return ConstSet::level >= e->unlockAtLvl && (e->price <= 0 || e->bought);
}

bool Catalogue::IsCurrentElementBuyable() const {
    const auto* e = CurrentElement();
    return e && e->price > 0 && !e->bought;
}

// Selected has to be tested first, since a chosen item usually passes the Select test as well. The
// other three exclude each other and cover every item, so -1 means there is no current item. At
// level 5, an unbought item that unlocks at 8 gives Buy when it costs 200 and LockedUntil when it
// is free.
int Catalogue::SelectButtonState() const {
    if (IsCurrentElementSelected()) return int(SelectButtonType::Selected);
    if (IsCurrentElementLocked()) return int(SelectButtonType::LockedUntil);
    if (IsCurrentElementSelect()) return int(SelectButtonType::Select);
    if (IsCurrentElementBuyable()) return int(SelectButtonType::Buy);
    return -1;
}

bool Catalogue::IsNew(const CatalogueElement& e, int level) {
    // Items available from level 1 are not news to the player, so they are left out even when
    // unseen.
    return !e.seen && e.unlockAtLvl > 1 && level >= e.unlockAtLvl;
}

std::vector<int> Catalogue::getUnseenElements(int c) const {
    std::vector<int> out;
    if (!ValidCategory(c)) return out;
    const auto& els = catArray[std::size_t(c)].elements;
    for (std::size_t i = 0; i < els.size(); ++i)
        if (IsNew(els[i], ConstSet::level)) out.push_back(int(i));
    return out;
}

std::vector<int> Catalogue::GetCategoryIndecesAndElementsNumberForUnseenElements() const {
    std::vector<int> out;
    for (std::size_t c = 0; c < catArray.size(); ++c) out.push_back(int(getUnseenElements(int(c)).size()));
    return out;
}

// ------------------------------------------------------------------ commands

void Catalogue::ViewElement(int c, int e) {
    // A refused display leaves the category and all marks as they were.
    if (!DisplayElement(c, e)) return;
    currentCategoryIndex = c;
    auto& els = catArray[std::size_t(c)].elements;
    for (auto& el : els) el.current = false;
    if (e >= 0 && std::size_t(e) < els.size()) {
        auto& el = els[std::size_t(e)];
        // An item viewed below its level stays unseen, so it still counts as new once the level is
        // reached.
        if (ConstSet::level >= el.unlockAtLvl) el.seen = true;
        el.current = true;
    }
}

void Catalogue::ViewNextElement(int c) {
    if (ValidCategory(c)) ViewElement(c, getNextElementIndex(c));
}

void Catalogue::ViewPrevElement(int c) {
    if (ValidCategory(c)) ViewElement(c, getPreviousElementIndex(c));
}

void Catalogue::ViewNextUnseenElement(int c) {
    const auto unseen = getUnseenElements(c);
    // Viewing the first unseen item marks it seen, so repeated calls step through the rest.
    if (!unseen.empty()) ViewElement(c, unseen.front());
}

void Catalogue::ViewNextNewElement(int c) {
    if (!ValidCategory(c)) return;
    auto& els = catArray[std::size_t(c)].elements;
    for (std::size_t i = 0; i < els.size(); ++i)
        if (els[i].boolNew) {
            // Cleared before viewing, so the next call moves on even if the display is refused.
            els[i].boolNew = false;
            ViewElement(c, int(i));
            return;
        }
}

void Catalogue::SetActiveProp(int c, int e) {
    if (!ValidCategory(c)) return;
    auto& els = catArray[std::size_t(c)].elements;
    // Clearing first keeps at most one item active; an index outside the category leaves none.
    for (auto& el : els) el.active = false;
    if (e >= 0 && std::size_t(e) < els.size()) els[std::size_t(e)].active = true;
}

void Catalogue::SetCurrentElementBought() {
    auto* e = CurrentElement();
    if (!e) return;
    e->bought = true;
    // Writes the bought marks of this category only and commits them now, so the purchase does not
    // depend on SetOnEnd() being reached. Neither price nor level is checked here.
    WriteMarks(false, currentCategoryIndex);
    PlayerPrefs::Save();
}

void Catalogue::SetOnEnd() {
    SetNotSeenObj();
    SetBoughtElements();
    PlayerPrefs::Save();
}

// Overwrites the chosen mark on every item, so a category without a stored key ends with all of
// them false. With 3 stored marks and 5 items, items 3 and 4 read as false.
void Catalogue::ReadMarks(bool seen) {
    for (std::size_t c = 0; c < catArray.size(); ++c) {
        const std::string key = seen ? SeenKey(int(c)) : BoughtKey(int(c));
        auto& els = catArray[c].elements;
        std::vector<bool> stored;
        if (PlayerPrefs::HasKey(key)) {
            stored = PrefsArrays::GetBoolArray(key);
            // A short array (older content) reads padded with false; entries past
            // the category are ignored.
            if (stored.size() != els.size())
                engine::Log::Info(Label(), ": ", key, " holds ", stored.size(), " marks for ", els.size(),
                                  " items; read padded or cut");
        }
        for (std::size_t i = 0; i < els.size(); ++i) {
            const bool v = i < stored.size() && stored[i];
            (seen ? els[i].seen : els[i].bought) = v;
        }
    }
}

// A negative `only` writes every category, otherwise just that one. Nothing is committed here;
// callers follow with PlayerPrefs::Save() when the marks must reach storage.
void Catalogue::WriteMarks(bool seen, int only) {
    for (std::size_t c = 0; c < catArray.size(); ++c) {
        if (only >= 0 && int(c) != only) continue;
        std::vector<bool> marks;
        for (const auto& el : catArray[c].elements) marks.push_back(seen ? el.seen : el.bought);
        PrefsArrays::SetBoolArray(seen ? SeenKey(int(c)) : BoughtKey(int(c)), marks);
    }
}

void Catalogue::GetNotSeenObj() { ReadMarks(true); }
void Catalogue::SetNotSeenObj() { WriteMarks(true); }
void Catalogue::GetBoughtElements() { ReadMarks(false); }
void Catalogue::SetBoughtElements() { WriteMarks(false); }

// Falls back to the item currently marked active, so that mark must still hold the default when
// this is called.
int Catalogue::StoredChoice(const std::string& key, int c) const {
    const int fallback = getActiveElementIndex(c);
    if (!PlayerPrefs::HasKey(key)) return fallback;
    const int stored = PlayerPrefs::GetInt(key, fallback);
    if (ValidElement(c, stored)) return stored;
    engine::Log::Warning(Label(), ": ", key, " = ", stored, " names no item; the default choice is used");
    return fallback;
}

int Catalogue::StoredColour(const std::string& key, int fallback, int colours) const {
    const int stored = PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key, fallback) : fallback;
    // The fallback is checked too: 7 with 5 colours becomes 0. The max keeps colour 0 acceptable
    // when there are no colours at all.
    if (stored >= 0 && stored < std::max(colours, 1)) return stored;
    engine::Log::Warning(Label(), ": ", key, " = ", stored, " names no colour; colour 0 is used");
    return 0;
}

void Catalogue::SetNewElementsBadgeMainInterface() {
    int sum = 0;
    for (int n : GetCategoryIndecesAndElementsNumberForUnseenElements()) sum += n;
    badgeCount = sum;
    ++badgeRecounts;
    // The badge is hidden at zero, but the count text is still updated.
    if (MainDressUpBadge) MainDressUpBadge->SetActive(sum != 0);
    if (newElementsCountBadge) Localization::ShowOn(*newElementsCountBadge, std::to_string(sum));
}

void Catalogue::ChangeLanguage(const std::vector<std::string>& items, const std::vector<float>& size) {
    int missing = 0;
    for (auto& cat : catArray)
        for (auto& e : cat.elements) {
            const auto i = std::size_t(e.localizationIndex);
            // The sign is tested first because a negative index turns into a huge value in the
            // cast above.
            if (e.localizationIndex < 0 || i >= items.size()) {
                ++missing;
                continue;
            }
            e.elementName = items[i];
            // The size list may be shorter than the names; such an item gets its new name and
            // keeps its old size.
            if (i < size.size()) e.localizationSize = size[i];
        }
    if (missing > 0)
        engine::Log::Warning(Label(), ": ", missing, " items name entries this language's item names lack; they keep "
                             "their names");
}

void Catalogue::Create(std::vector<CatalogueCategory> categories) {
    // Replaces every item, so pointers obtained earlier from CurrentElement() are no longer valid.
    catArray = std::move(categories);
    for (const auto& [c, perm] : CreationOrder()) ReorderElements(c, perm);
}

bool Catalogue::ReorderElements(int c, const std::vector<int>& perm) {
    if (!ValidCategory(c)) {
        engine::Log::Warning(Label(), ": no category ", c, " to reorder");
        return false;
    }
    auto& els = catArray[std::size_t(c)].elements;
    std::vector<bool> used(els.size(), false);
    // Equal length, indices in range and no repeats together prove that each item appears exactly
    // once, so none can be lost or doubled.
    bool ok = perm.size() == els.size();
    for (int p : perm) {
        if (!ok) break;
        ok = p >= 0 && std::size_t(p) < els.size() && !used[std::size_t(p)];
        if (ok) used[std::size_t(p)] = true;
    }
    if (!ok) {
        engine::Log::Error(Label(), ": category ", c, " has ", els.size(), " items, its order has ", perm.size(),
                           " entries or repeats one; left in authored order");
        return false;
    }
    std::vector<CatalogueElement> out;
    out.reserve(els.size());
    // Each entry names the old position of the item that goes next: items A, B, C with order 2, 0,
    // 1 become C, A, B. Marks travel with their items.
    for (int p : perm) out.push_back(els[std::size_t(p)]);
    els = std::move(out);
    return true;
}
