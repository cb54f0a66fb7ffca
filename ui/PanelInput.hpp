#pragma once
// The input of a full screen, the same for every screen of the house: the back key
// goes to the advert overlay while one is up, else to the screen's own back action
// when it may leave; a dialog over the screen has the taps; a tap acts on release over
// the button it went down on. Which screen the back key reaches at all is the engine's
// choice (the one in front), so a screen never sees the release that opened it, nor the
// one its dialog took.
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class Engine;
}

namespace ui {

class PanelInput {
public:
    // Forgets a press from before the screen was shown.
    void Shown() { picker_.Clear(); }

    // Call once a frame. Runs `back` on the screen's back key when `mayLeave`, and
    // returns the object tapped this frame among those `accepts` takes (null when none,
    // and always null in the frame the back key acted). With `overDialogs` the screen
    // keeps its taps under a dialog too.
    template <class Back, class Accepts>
    engine::GameObject* Poll(engine::Engine& e, bool mayLeave, Back&& back, Accepts&& accepts,
                             const engine::Camera* cam = nullptr, bool overDialogs = false) {
        if (BackKeyActs(e, mayLeave)) {
            picker_.Clear();
            back();
            return nullptr;
        }
        if (!overDialogs && DialogUp()) {
            picker_.Clear();
            return nullptr;
        }
        return picker_.Poll(accepts, cam);
    }

    engine::GameObject* pressed() const { return picker_.pressed(); }
    void Clear() { picker_.Clear(); }

private:
    // The back key released this frame: true when the screen's back action is to run.
    static bool BackKeyActs(engine::Engine& e, bool mayLeave);
    static bool DialogUp();
    TapPicker picker_;
};

}  // namespace ui
