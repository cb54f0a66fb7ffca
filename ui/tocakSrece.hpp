#pragma once
// The wheel of fortune screen: the eight field amounts, the button groups, the
// prize, the spin-again video and the way out. The prize is read from the angle
// the wheel comes to rest at, so nothing is decided before it stops.
#include <array>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class wheeloffortune;

class tocakSrece : public engine::Component {
public:
    static constexpr int kFields = 8;
    static constexpr int kMinAmount = 100;
    static constexpr int kMaxAmount = 199;
    static constexpr int kPointerSound = 98;
    static constexpr int kPrizeSound = 96;
    static constexpr int kCollectSound = 95;

    tocakSrece();

    engine::Transform* ControlCoins = nullptr;
    std::array<engine::Transform*, kFields> polja{};
    engine::Transform* pivotTocak = nullptr;
    wheeloffortune* tocak = nullptr;
    std::vector<engine::GameObject*> sviDugmici;
    std::vector<engine::Transform*> holderNagrada;
    engine::GameObject* nagrade = nullptr;
    bool mozeDaIzadje = false;
    bool applicationFocused = true;
    int redniBrojDobitneNagrade = 0;
    // The care room the screen was opened from, where Close returns to.
    int sobaOtvaranja = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void ResetujSve();
    void PodesiPolja();
    void PodesiDugmice(int stanje);
    void StaoJeTocak();
    int OdrediNagradu() const;
    // The field under the pointer for a local z angle of the wheel, in degrees.
    static int FieldAt(float degrees);
    void SakupiNagradu();
    void IzadjiIzEkrana();
    void ProveriVideoReklame();
    void OdgledaoJeVideo();
    void ProverioVideoReklame(bool imaVideo);
    void KliknuoStop();
    void ResetujPoljaZaPonovnoOkretanje();
    void ZvukZaPokazivac();
    void PustiZvukOkidanje();

private:
    engine::Task DrawFields();
};
