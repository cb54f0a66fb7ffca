/*
 * Decides whether a released back key belongs to the screen. While the advert overlay is up, the
 * key goes to the hub to remove it and the screen stays, whatever mayLeave says.
 */
#include "ui/PanelInput.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "services/Comunication.hpp"

namespace ui {

bool PanelInput::BackKeyActs(engine::Engine& e, bool mayLeave) {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return false;
    if (Comunication::Chartboost) {
        e.SendMessageTo("Comunication", "SkloniChartboost");
        return false;
    }
    return mayLeave;
}

bool PanelInput::DialogUp() { return ConstSet::dialogActive; }

}  // namespace ui
