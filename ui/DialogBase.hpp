#pragma once
// What every modal dialog of the house shares: the back key, press-and-release
// taps on its own buttons, and closing through the dialog controller. Each dialog
// names its buttons and what they do.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Message.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DialogBase : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Dialog; }
    DialogBase();

    engine::Transform* ControlDialogs = nullptr;  // carries the DialogController
    engine::Transform* xButton = nullptr;
    engine::Transform* tempTransform = nullptr;  // the button under the current press

    void Update() override;
    // Closes the dialog (with the dialog's own steps before it).
    virtual void XButtonClicked();

protected:
    // The dialog's buttons besides the X.
    virtual std::vector<engine::Transform*> Buttons() const { return {}; }
    virtual void ButtonClicked(engine::Transform* /*button*/) {}
    // What the back key does when no outside advert is up.
    virtual void BackAction() { XButtonClicked(); }
    // Whether the click sounds before a button's or the back key's action.
    virtual bool ClickFirst() const { return true; }
    // Whether the back key acts while an outside full-screen advert is up.
    virtual bool BackDuringOutsideAdvert() const { return false; }
    virtual bool IgnoresBackKey() const { return false; }

    // Closes through the dialog controller; a dialog outside the house hides itself.
    virtual void Close();
    static void Click();
    // A message to the hub; skipped when there is no hub.
    bool ToHub(std::string_view method, const engine::MessageArg& arg = {});
    bool HubExists() const;
    void LogEvent(const std::string& name);
    // An operation of another part of the scene by its name; a warning when it has none.
    bool CallOn(engine::Transform* target, std::string_view method, const engine::MessageArg& arg = {});

private:
    bool IsMine(engine::GameObject* g) const;
};
