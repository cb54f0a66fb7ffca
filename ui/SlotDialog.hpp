#pragma once
// The dialogs of the slot screens and the cloud save (types 12, 13, 14, 16): X,
// no and the back key close; OK does the dialog's work, then closes. Buttons act
// on a release over the pressed button, after the click sound.
#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class DialogController;

class SlotDialog : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Dialog; }
    SlotDialog();

    // ---- scene data ----
    DialogController* ControlDialogs = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::GameObject* noButton = nullptr;  // the confirmations only

    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    void Close();
    void OkClicked();

protected:
    // What OK does before the dialog closes.
    virtual void Ok() {}

private:
    ui::TapPicker picker_;
};
