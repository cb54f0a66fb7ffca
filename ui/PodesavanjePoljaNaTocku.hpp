#pragma once
// One field of the wheel of fortune: what it pays and how it looks.
#include "engine/Component.hpp"

namespace engine {
class TextMesh;
}

enum class TipPoljaNagrade { Dijamanti = 0, Koini = 1 };

class PodesavanjePoljaNaTocku : public engine::Component {
public:
    engine::TextMesh* nagradeKoini = nullptr;
    TipPoljaNagrade trenutniTip = TipPoljaNagrade::Koini;
    int dobitak = 0;

    // Child 0 is the coin look, child 1 the other one.
    void PodesiStanjePolja(TipPoljaNagrade tip, int kolicina);
    int VratiKolicinuNagrade() const { return dobitak; }
    TipPoljaNagrade VratiTipNagrade() const { return trenutniTip; }
};
