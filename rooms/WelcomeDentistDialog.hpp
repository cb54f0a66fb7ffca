#pragma once
// The first page of the dentist's welcome: the back key, or a press and release on
// its X or OK button, plays the click and turns to the second page.
#include <cstdint>

#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
}

class WelcomeDentistDialog : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Dialog; }
    static constexpr int kClickSound = 0;

    WelcomeDentistDialog();

    // ---- scene data ----
    engine::GameObject* xButton = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::GameObject* nextPage = nullptr;  // the second page

    void OnEnable() override;
    void Update() override;
    virtual void XButtonClicked();

private:
    std::int64_t shownFrame_ = -1;
    ui::TapPicker picker_;
};
