#pragma once
// What the dialog and wheel tests need around the house: a stand-in that records
// the requests parts not built yet receive by name (the hub's video and
// permission calls, the mini-games menu, the bedroom), the coins in the wallet,
// and the analytics events sent.
#include <memory>
#include <string>
#include <vector>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "platform/Analytics.hpp"
#include "tests/ui/HouseFixture.hpp"

namespace dialogtest {

// Takes the requests that parts still to be built receive by name and notes them.
class Requests : public engine::Component {
public:
    Requests() {
        Expose("PustiVideoReklame", &Requests::PustiVideoReklame);
        Expose("ProveriVideoReklame", &Requests::ProveriVideoReklame);
        Expose("PozoviPermisijuMicrophone", &Requests::PozoviPermisijuMicrophone);
        Expose("GoToSettingsMicrophone", &Requests::GoToSettingsMicrophone);
        Expose("Reklame", &Requests::Reklame);
        Expose("Rate", &Requests::Rate);
        Expose("CallAppRate", &Requests::CallAppRate);
        Expose("DrinkedEnergyPotion", &Requests::DrinkedEnergyPotion);
        Expose("ActivateSkipSleepDialog", &Requests::ActivateSkipSleepDialog);
        Expose("DeaktivirajKovceg", &Requests::DeaktivirajKovceg);
        Expose("ContinueButtonClicked", &Requests::ContinueButtonClicked);
        Expose("NemaReklame", &Requests::NemaReklame);
    }
    std::vector<std::string> got;
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& g : got) n += g == what;
        return n;
    }

private:
    void PustiVideoReklame() { got.push_back("PustiVideoReklame"); }
    void ProveriVideoReklame(std::string s) { got.push_back("ProveriVideoReklame " + s); }
    void PozoviPermisijuMicrophone() { got.push_back("PozoviPermisijuMicrophone"); }
    void GoToSettingsMicrophone() { got.push_back("GoToSettingsMicrophone"); }
    void Reklame(std::string s) { got.push_back("Reklame " + s); }
    void Rate() { got.push_back("Rate"); }
    void CallAppRate(bool fromSettings) { got.push_back(fromSettings ? "CallAppRate true" : "CallAppRate false"); }
    void DrinkedEnergyPotion() { got.push_back("DrinkedEnergyPotion"); }
    void ActivateSkipSleepDialog(bool on) { got.push_back(on ? "ActivateSkipSleepDialog true" : "ActivateSkipSleepDialog false"); }
    void DeaktivirajKovceg() { got.push_back("DeaktivirajKovceg"); }
    void ContinueButtonClicked() { got.push_back("ContinueButtonClicked"); }
    void NemaReklame() { got.push_back("NemaReklame"); }
};

struct HouseWithHub : housetest::House {
    std::shared_ptr<platform::AnalyticsRecorder> events = std::make_shared<platform::AnalyticsRecorder>();
    HouseWithHub() { platform::Analytics::SetCurrent(events); }
    ~HouseWithHub() { platform::Analytics::SetCurrent(nullptr); }

    // A recorder of these requests on a shown object.
    Requests& Record(engine::GameObject* g) { return *g->AddComponent<Requests>(); }
    Requests& Record(const std::string& shownObject) {
        engine::GameObject* g = e.Find(shownObject);
        EXPECT_NE(g, nullptr) << shownObject;
        return Record(g);
    }
    int SoundsPlayed(int id) const {
        int n = 0;
        for (const auto& p : SoundController::sc->history()) n += p.id == id;
        return n;
    }
    int Coins() const { return ConstSet::coinsCount; }
    bool Logged(const std::string& name) {
        for (const auto& n : events->Names())
            if (n == name) return true;
        return false;
    }
    template <class T> T& Dialog(int slot) {
        engine::GameObject* d = dialogs().dialogs[std::size_t(slot)];
        return *d->GetComponent<T>();
    }
};

}  // namespace dialogtest
