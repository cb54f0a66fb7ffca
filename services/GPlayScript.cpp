#include "services/GPlayScript.hpp"

#include "engine/Log.hpp"

GPlayScript::GPlayScript() { Expose("AutoSave", &GPlayScript::AutoSave); }

void GPlayScript::AutoSave() {
    if (!signedIn) return;
    autoSaves++;
    engine::Log::Info("games service: auto-save requested");
}

void GPlayScript::PodesiProgress(int ach, int steps) {
    if (!signedIn) return;
    progressSent.emplace_back(ach, steps);
}

void GPlayScript::OtkljucajAch(int ach) {
    if (!signedIn) return;
    unlocked.push_back(ach);
}
