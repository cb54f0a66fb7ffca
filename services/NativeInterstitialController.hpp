#pragma once
// The native full-screen advert's controller (object "NativeInterstitial"): opens
// the panel, answers taps on its parts and closes it. While it is up (`aktivan`)
// the watch-out and monkey games ignore taps.
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class NativeInterstitialController : public engine::Component {
public:
    static bool aktivan;
    static constexpr double kOpenDelay = 1.0;

    engine::Camera* HudCamera = nullptr;
    std::vector<engine::GameObject*> dijalozi;  // the first is the advert panel
    std::string rez2dKamera;
    std::string pom;

    NativeInterstitialController();
    void Update() override;
    void OnDisable() override;

    void Ukljuci();
    void UgasiDijaloge();
    void Iskljuci(std::string);
    void OtvoriNativeAd();
    void OtvaraNativeAd(std::string) { OtvoriNativeAd(); }
    void KlikNaAdchoice();
    void ZatvoriSve() { UgasiDijaloge(); }
    void AktivirajObjekatNativeInterstitial(bool on);
    void ObrisiListu() {}
    void TestirajImplementaciju() {}

private:
    engine::Task OpenLater();
    engine::Task ClearFlagLater();
    std::string NameUnder() const;
    void Act(const std::string& name);
    bool closing_ = false;
};
