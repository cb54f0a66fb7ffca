#pragma once
// The growth level-up screen (full screen 16): first a copy of the pet, placed
// exactly over the room's pet, grows under the name of its new stage; 2.1 seconds
// later the level-up part follows with the star, the reward and the items, as on
// the level-up screen.
#include <vector>

#include "ui/LevelUpFullScreenInterface.hpp"

namespace engine {
class Animator;
}

class LevelUpGrowFullScreenInterface : public LevelUpFullScreenInterface {
public:
    static constexpr float kGrowSeconds = 2.1f;
    static constexpr float kBlockAfterGrowth = 5;
    static constexpr float kFirstSoundDelay = 2.2f;

    LevelUpGrowFullScreenInterface();

    // ---- scene data ----
    engine::GameObject* colliderForbid2 = nullptr;
    engine::GameObject* BckGrndColl = nullptr;
    std::vector<engine::TextMesh*> sizeTexts;
    engine::GameObject* mainAvatar = nullptr;
    engine::GameObject* levelUpAvatar = nullptr;
    engine::GameObject* sheetAndPillow = nullptr;
    engine::GameObject* table = nullptr;
    engine::GameObject* LevelUp = nullptr;
    engine::GameObject* Grow = nullptr;
    engine::Animator* growAnimator = nullptr;
    engine::GameObject* sizeObj = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void XButtonClicked() override;
    void BackButtonClicked() override { XButtonClicked(); }
    void ButtonClicked(int) override {}
    void SetAvatar(bool start);
    void CheckSizeText();
    // The stage name of a growth size as the texts of the current language give it.
    static std::string StageName(int size);

protected:
    engine::Task PlaySounds() override;

private:
    engine::Task StandardAnim();
    void ShowDecorations(bool on);
    bool standingIn_ = false;  // the copy stands in for the room's pet
};
