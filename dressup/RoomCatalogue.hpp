#pragma once
// A room's decoration catalogue: items are either objects of the room (shown in
// place of the other items of their category) or surfaces (floor, wall, table,
// sheets) whose texture, named by item position under the category's folder, is
// loaded into the surface's material. The living room and the bathroom also
// recolour their rugs (category position 2).
#include <string>
#include <vector>

#include "dressup/Catalogue.hpp"

class RoomCatalogue : public Catalogue {
public:
    static constexpr int kRugPosition = 2;

    // How items of one category type are displayed.
    struct TypeInfo {
        std::string name;
        std::string folder;  // texture types: the folder the textures are named in
        bool rug = false;
    };
    enum class Palettes { None, PerRug, Shared };

    std::vector<ColoringPalette> palette;
    bool start = true;

    // Catalogue-specific set-up, fixed by each room's class.
    std::vector<TypeInfo> types;  // by category type value
    std::string activeKeyPrefix;  // "livingActive"
    std::string seenKeyPrefix, boughtKeyPrefix;
    std::string colourKeyPrefix;  // "colorActiveLivingC2E"; empty: no colours
    Palettes palettes = Palettes::None;
    const char* label = "room";

    std::string SeenKey(int c) const override { return seenKeyPrefix + std::to_string(c); }
    std::string BoughtKey(int c) const override { return boughtKeyPrefix + std::to_string(c); }
    const char* Label() const override { return label; }
    std::string ActiveKey(int c) const { return activeKeyPrefix + std::to_string(c); }
    std::string ColourKey(int e) const { return colourKeyPrefix + std::to_string(e); }
    bool Recolours() const { return palettes != Palettes::None; }
    // The folder of a category's textures, or empty for an object category.
    std::string TextureFolder(int c) const;
    bool IsRugCategory(int c) const;

    void SetActiveDataForCategory(int categoryIndex) override;
    void GetActiveData() override;
    void SetActiveData();
    void ResetElements();
    void ResetOtherElements(int exceptThisCat);

    // Rugs (living room, bathroom).
    void ColorElement(int categoryIndex, int elementIndex, int palletteColorIndex);
    int getCurrentColorIndex(int categoryIndex, int elementIndex) const;
    void setCurrentColorIndex(int categoryIndex, int elementIndex, int colorIndex);
    std::vector<engine::Color> getColorsForElement(int categoryIndex, int elementIndex) const;
    int getColorPaletteLengthForCurrentElement(int elementIndex) const;
    int getColorPaletteLengthForNextElement(int categoryIndex) const;
    int getColorPaletteLengthForPreviousElement(int categoryIndex) const;

    void OnApplicationPause(bool paused) override;

protected:
    RoomCatalogue();
    bool DisplayElement(int c, int e) override;

private:
    const std::vector<engine::Color>* RugColours(int e) const;
    void ReadRugColours();
};
