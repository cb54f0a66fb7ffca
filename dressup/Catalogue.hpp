#pragma once
// What the wardrobe and the four room catalogues share: categories of items that
// unlock by level and may cost coins, one item shown at a time for preview, one
// chosen per category, the new-item rule and its HUD badge, the select-button
// state, item names by language, and the seen and bought marks kept in the
// catalogue's preference keys. How an item is displayed and chosen is the
// catalogue's own (DressCharacter, RoomCatalogue).
#include <string>
#include <utility>
#include <vector>

#include "dressup/CatalogueTypes.hpp"
#include "engine/Component.hpp"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class Catalogue : public engine::Component {
public:
    // "No item carries the flag".
    static constexpr int kNone = 1000;

    Catalogue();

    int currentCategoryIndex = 0;
    std::vector<CatalogueCategory> catArray;
    engine::GameObject* MainDressUpBadge = nullptr;
    engine::TextMesh* newElementsCountBadge = nullptr;

    // Key prefixes of the seen and bought marks ("characterSeen" + category).
    virtual std::string SeenKey(int c) const = 0;
    virtual std::string BoughtKey(int c) const = 0;
    // The name used in log lines.
    virtual const char* Label() const = 0;

    // Queries.
    int getCurrentCategoryIndex() const { return currentCategoryIndex; }
    int getCurrentElementIndex(int categoryIndex) const;
    int getActiveElementIndex(int categoryIndex) const;
    int getNextElementIndex(int categoryIndex) const;
    int getPreviousElementIndex(int categoryIndex) const;
    std::string GetCurrentElementName() const;
    int getCurrentElementPrice() const;
    int getCurrentElementUnlockLvl() const;
    virtual bool IsCurrentElementSelected() const;
    bool IsCurrentElementLocked() const;
    bool IsCurrentElementSelect() const;
    bool IsCurrentElementBuyable() const;
    // The button state of the current item; nullopt-like -1 when none applies.
    int SelectButtonState() const;
    std::vector<int> getUnseenElements(int categoryIndex) const;
    std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() const;
    static bool IsNew(const CatalogueElement& e, int level);

    // Commands.
    void ViewElement(int categoryIndex, int elementIndex);
    void ViewNextElement(int categoryIndex);
    void ViewPrevElement(int categoryIndex);
    void ViewNextUnseenElement(int categoryIndex);
    void ViewNextNewElement(int categoryIndex);
    virtual void SetActiveProp(int categoryIndex, int elementIndex);
    virtual void SetActiveDataForCategory(int categoryIndex) = 0;
    // Marks the current item bought and stores the category's bought marks at once,
    // so a purchase whose coins are already spent survives a crash before the
    // screen closes.
    void SetCurrentElementBought();
    void SetOnEnd();
    void GetNotSeenObj();
    void SetNotSeenObj();
    void GetBoughtElements();
    void SetBoughtElements();
    virtual void GetActiveData() = 0;
    void SetNewElementsBadgeMainInterface();
    void ChangeLanguage(const std::vector<std::string>& items, const std::vector<float>& size);

    // Rebuilds a category's order: new position i takes old position perm[i].
    // Refused (logged) when the category's length is not the permutation's.
    bool ReorderElements(int categoryIndex, const std::vector<int>& perm);

    // The item orders this catalogue rebuilds when it is created: category
    // position and permutation (new position i takes authored position perm[i]).
    virtual std::vector<std::pair<int, std::vector<int>>> CreationOrder() const { return {}; }
    // Takes the authored categories and rebuilds the orders above; every index at
    // run time, the stored ones included, refers to the rebuilt order.
    void Create(std::vector<CatalogueCategory> categories);

    // Activation: seen marks, bought marks, stored choices.
    void Start() override;

    int badgeCount = 0;
    int badgeRecounts = 0;

protected:
    bool ValidCategory(int c) const { return c >= 0 && std::size_t(c) < catArray.size(); }
    bool ValidElement(int c, int e) const {
        return ValidCategory(c) && e >= 0 && std::size_t(e) < catArray[std::size_t(c)].elements.size();
    }
    const CatalogueElement* CurrentElement() const;
    CatalogueElement* CurrentElement();
    // Shows the item (catalogue-specific); false when it cannot be shown at all.
    virtual bool DisplayElement(int c, int e) = 0;
    // The stored chosen item of a category, checked against its length: an index
    // from an older content or a damaged store falls back to the content's choice.
    int StoredChoice(const std::string& key, int c) const;
    // A stored colour index checked against the colours there are (0 when out of range).
    int StoredColour(const std::string& key, int fallback, int colours) const;
    void ReadMarks(bool seen);
    void WriteMarks(bool seen, int onlyCategory = -1);
};
