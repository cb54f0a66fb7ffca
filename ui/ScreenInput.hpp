#pragma once
// The start of a full screen's frame, the same for every screen under the dialogs: the
// back key goes to the advert overlay while one is up, else to the screen's own back
// action when it may leave; a dialog over the screen has the input.
#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "services/Comunication.hpp"
#include "ui/BackKey.hpp"
#include "services/TapPicker.hpp"

namespace ui {

// Returns whether the screen takes taps this frame.
template <class Back>
bool ScreenInputOpen(engine::Engine& e, BackKey& key, TapPicker& picker, bool mayLeave, Back&& back) {
    if (key.Released()) {
        if (Comunication::Chartboost) {
            e.SendMessageTo("Comunication", "SkloniChartboost");
        } else if (mayLeave) {
            back();
            return false;
        }
    }
    if (ConstSet::dialogActive) {
        picker.Clear();
        return false;
    }
    return true;
}

}  // namespace ui
