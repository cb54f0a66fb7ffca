#pragma once
// The wardrobe: whole costumes, single pieces (clothes, glasses, hats, beards) and
// the eye colour. A worn costume excludes every single piece and the other way
// round; pieces are recoloured by colour combinations that paint each child sprite
// of an item separately; the eye colour is one item whose only choice is its colour.
#include <vector>

#include "dressup/Catalogue.hpp"

class DressCharacter : public Catalogue {
public:
    enum class Type { Costumes = 0, Clothes = 1, Glasses = 2, Hair = 3, Beards = 4, Hats = 5, EyeColor = 6 };
    static constexpr int kCostumes = 0;

    DressCharacter();
    std::vector<std::pair<int, std::vector<int>>> CreationOrder() const override;

    bool costumeSelected = false;
    std::vector<ColoringPalette> palette;  // content label only
    std::vector<engine::GameObject*> costumesParent;
    std::vector<engine::GameObject*> allButCostumesParent;

    std::string SeenKey(int c) const override { return "characterSeen" + std::to_string(c); }
    std::string BoughtKey(int c) const override { return "boughtCharacter" + std::to_string(c); }
    const char* Label() const override { return "wardrobe"; }
    static std::string ColourKey(int c, int e) {
        return "colorActiveCharacterC" + std::to_string(c) + "E" + std::to_string(e);
    }

    int EyeCategory() const { return int(catArray.size()) - 1; }
    bool IsSinglePiece(int c) const { return c >= 1 && c <= int(catArray.size()) - 2; }

    bool IsCurrentElementSelected() const override;
    void SetActiveProp(int categoryIndex, int elementIndex) override;
    void SetActiveDataForCategory(int categoryIndex) override;
    void GetActiveData() override;

    void ColorElement(int categoryIndex, int elementIndex, int palletteColorIndex);
    int getCurrentColorIndex(int categoryIndex, int elementIndex) const;
    void setCurrentColorIndex(int categoryIndex, int elementIndex, int colorIndex);
    std::vector<engine::Color> getColorsForElement(int categoryIndex, int elementIndex) const;
    int getColorPaletteLengthForCurrentElement(int elementIndex) const;
    void ResetElements();
    void ViewResetedElements(int categoryIndex, int elementIndex);
    void ResetCategory(int categoryIndex);
    void ActivateCostumes();
    void DeactivateCostumes();
    void ActivateAllButCostumes();
    void DeactivateAllButCostumes();

    void OnApplicationPause(bool paused) override;

protected:
    bool DisplayElement(int c, int e) override;

private:
    void ShowOnly(int c, int e);
    void ReadColours(int c);
};
