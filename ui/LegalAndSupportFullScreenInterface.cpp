/*
 * Carries out a support row's action after a short delay, as a task. Contact, privacy and FAQ go
 * out as messages to "Comunication", while credits and back use the navigator.
 */
#include "ui/LegalAndSupportFullScreenInterface.hpp"

#include "engine/Engine.hpp"
#include "ui/ControlFlow.hpp"

void LegalAndSupportFullScreenInterface::Back() { Flow()->FullScreenSettings(); }

void LegalAndSupportFullScreenInterface::ButtonClicked(int row) {
    // Stops a row still waiting, so of two quick taps only the second acts.
    StopTask(kRowTask);
    StartTask(kRowTask, RowAction(row));
}

engine::Task LegalAndSupportFullScreenInterface::RowAction(int row) {
    co_await engine::WaitSeconds(kRowDelay);
    ClickSound();
    switch (row) {
        case 1: engine().SendMessageTo("Comunication", "ContactUs"); break;
        case 2: engine().SendMessageTo("Comunication", "OpenPrivacy"); break;
        case 3:
            if (Flow()) Flow()->FullScreenCredits();
            break;
        case 4: engine().SendMessageTo("Comunication", "CallFAQ"); break;
        // Other row numbers only click.
        default: break;
    }
}
