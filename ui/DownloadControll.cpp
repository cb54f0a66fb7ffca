/*
 * Asks the hub object about installed games whenever the component is enabled, and swaps each
 * game's download and play icons when SetIcons is called with the answer.
 */
#include "ui/DownloadControll.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

DownloadControll::DownloadControll() { Expose("SetIcons", &DownloadControll::SetIcons); }

void DownloadControll::OnEnable() {
    if (engine::GameObject* hub = engine().FindNeeded("Comunication", "ProveriDownload")) hub->SendMessage("ProveriDownload");
}

void DownloadControll::SetIcons(std::string message) {
    // Positions missing from either list are left out. With five icons in each and the answer
    // "ini", games 0 and 2 show play, game 1 shows download, and games 3 and 4 don't change.
    const std::size_t n = std::min(downloadIcons.size(), playIcons.size());
    // A short answer says nothing about the games it leaves out: their icons stay as they are.
    if (message.size() < n)
        engine::Log::Warning("mini-games: installed-games answer has ", message.size(), " letters for ", n, " games");
    for (std::size_t i = 0; i < n && i < message.size(); ++i) {
        const bool installed = message[i] == 'i';
        if (playIcons[i]) playIcons[i]->SetActive(installed);
        if (downloadIcons[i]) downloadIcons[i]->SetActive(!installed);
    }
}
