#include "ui/DialogController.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"

DialogController::DialogController() { Expose("DialogsOff", &DialogController::DialogsOff); }

void DialogController::DialogsOff() {
    requests.push_back("DialogsOff");
    ConstSet::dialogActive = false;
    engine::Time::SetTimeScale(1);
}
