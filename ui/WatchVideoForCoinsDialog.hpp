#pragma once
// Offers coins for a rewarded video (the treasure chest). The tick, left on,
// skips the question next time and starts the video at once.
#include "ui/DialogBase.hpp"

namespace engine {
class TextMesh;
}

class WatchVideoForCoinsDialog : public DialogBase {
public:
    static constexpr const char* kDontShowKey = "cekiranoDontShow";

    WatchVideoForCoinsDialog();
    engine::Transform* watchButton = nullptr;
    engine::Transform* checkmarkBtn = nullptr;
    engine::GameObject* checkmark = nullptr;
    engine::TextMesh* coinsAmount = nullptr;
    bool cekirano = true;

    void OnEnable() override;
    void WatchClicked();
    void CheckmarkClicked();
    void StartVideo();

protected:
    std::vector<engine::Transform*> Buttons() const override { return {watchButton, checkmarkBtn}; }
    void ButtonClicked(engine::Transform* b) override;
};
