#include "ui/CentrirajSpinAgainDugme.hpp"

#include <algorithm>

#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "ui/TextWrap.hpp"

float CentrirajSpinAgainDugme::LabelWidth(const std::string& text, int fontSize) {
    // Half an em per column is the advance of the game's faces for Latin letters;
    // wide scripts take two columns.
    return std::min(kMaxWidth, float(ui::TextColumns(text)) * float(fontSize) * 0.5f);
}

void CentrirajSpinAgainDugme::Update() {
    if (!spinAgainText || spinAgainText->text == s) return;
    s = spinAgainText->text;
    engine::Transform& label = spinAgainText->transform();
    if (prviput) {
        pocetnaPoz = label.localPosition();
        prviput = false;
    } else {
        label.SetLocalPosition(pocetnaPoz);
    }
    const float w = LabelWidth(s, spinAgainText->fontSize);
    const float shift = (w + kIconSize + kGap) / 2 - w / 2;
    engine::Vec3 p = pocetnaPoz;
    p.x -= shift / kUnitsPerWorld;
    label.SetLocalPosition(p);
    if (videoIcon) {
        engine::Vec3 ip = videoIcon->localPosition();
        ip.x = p.x + (w / 2 + kGap + kIconSize / 2) / kUnitsPerWorld;
        videoIcon->SetLocalPosition(ip);
    }
}
