#pragma once
// One text of the start-up gate: shows entry `indexInXml` of the gate's table in
// the gate language, with that language's font and direction.
#include "engine/Component.hpp"
#include "services/LocalizationManager.hpp"

namespace engine {
class TextMesh;
}

class LocalizationObjectController : public engine::Component {
public:
    int indexInXml = 0;
    // Lines are broken at this many columns (0: never); the gate's long texts need it.
    int wrapColumns = 0;
    LocalizationManager::LaguageEnums lastTextLocalizationLanguage = LocalizationManager::LaguageEnums::NotDefined;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateText();

private:
    engine::TextMesh* text_ = nullptr;
};
