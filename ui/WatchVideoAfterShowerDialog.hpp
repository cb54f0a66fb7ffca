#pragma once
// After a shower or a meal: a bonus for a rewarded video. The hub calls
// VideoWatched once the video has paid out.
#include "ui/DialogBase.hpp"

class CoinsController;
namespace engine {
class TextMesh;
}

class WatchVideoAfterShowerDialog : public DialogBase {
public:
    WatchVideoAfterShowerDialog();
    engine::Transform* watchButton = nullptr;
    CoinsController* coinsController = nullptr;
    int reward = 200;
    engine::GameObject* niceAndCleanTXT = nullptr;
    engine::GameObject* completelyFullTXT = nullptr;
    engine::TextMesh* rewardText = nullptr;  // "+" and the reward, in the shown language's digits

    void OnEnable() override;
    void WatchClicked();
    void VideoWatched();
    void XButtonClicked() override;

protected:
    std::vector<engine::Transform*> Buttons() const override { return {watchButton}; }
    void ButtonClicked(engine::Transform*) override { WatchClicked(); }
};
