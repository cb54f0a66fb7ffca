#pragma once
// The device back key for a screen under the dialogs. A release counts only when
// it is the screen's own: not in the frame the screen appeared in (that release
// belongs to the screen before, whose back action opened this one), and not in a
// frame that began with a dialog open (the dialog took it and closed).
#include <cstdint>

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"

namespace ui {

class BackKey {
public:
    void Shown() {
        shownFrame_ = engine::Time::frameCount();
        dialogSeen_ = ConstSet::dialogActive;
    }
    // Call once a frame.
    bool Released() {
        const bool dialogBefore = dialogSeen_;
        dialogSeen_ = ConstSet::dialogActive;
        return engine::Input::GetKeyUp(engine::KeyCode::Escape) && engine::Time::frameCount() != shownFrame_ &&
               !dialogBefore;
    }

private:
    std::int64_t shownFrame_ = -1;
    bool dialogSeen_ = false;
};

}  // namespace ui
