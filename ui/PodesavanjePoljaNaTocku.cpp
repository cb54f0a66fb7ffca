/*
 * Sets the amount a wheel field pays. For coins it also shows child 0, hides child 1 and writes
 * the amount with a plus sign, so 50 reads "+50"; missing children or a missing label are skipped.
 */
#include "ui/PodesavanjePoljaNaTocku.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "ui/Localization.hpp"

void PodesavanjePoljaNaTocku::PodesiStanjePolja(TipPoljaNagrade tip, int kolicina) {
    if (tip == TipPoljaNagrade::Koini) {
        engine::Transform& t = transform();
        if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(true);
        if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(false);
        if (nagradeKoini) Localization::ShowOn(*nagradeKoini, "+" + std::to_string(kolicina));
        trenutniTip = TipPoljaNagrade::Koini;
    }
    dobitak = kolicina;
}
