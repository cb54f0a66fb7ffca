/*
 * Shows either the download or the open-game icon of a tile, according to the ConstSet flag of its
 * game. It only reads the flags, so they must be up to date before the tile is enabled or the app
 * resumes; a later change needs another CheckIcon.
 */
#include "ui/IfGameIsInstalledIconChange.hpp"

#include "core/ConstSet.hpp"
#include "engine/GameObject.hpp"

IfGameIsInstalledIconChange::IfGameIsInstalledIconChange() {
    Expose("CheckIcon", &IfGameIsInstalledIconChange::CheckIcon);
}

bool IfGameIsInstalledIconChange::Installed(gameFieldType t) {
    switch (t) {
        case gameFieldType::Oskil: return ConstSet::hasOskil;
        case gameFieldType::Lunabel: return ConstSet::hasLunabel;
        case gameFieldType::Vinsy: return ConstSet::hasVinsy;
        case gameFieldType::Pirra: return ConstSet::hasPirra;
        case gameFieldType::Dablo: return ConstSet::hasDablo;
    }
    // Reached only by a value outside the enum, which counts as not installed.
    return false;
}

void IfGameIsInstalledIconChange::OnEnable() { CheckIcon(); }

void IfGameIsInstalledIconChange::OnApplicationPause(bool paused) {
    if (!paused) CheckIcon();
}

void IfGameIsInstalledIconChange::CheckIcon() {
    const bool installed = Installed(type);
    if (_download) _download->SetActive(!installed);
    if (_openGame) _openGame->SetActive(installed);
}
