#include "ui/CentrirajSpinAgainDugme.hpp"

#include <algorithm>

#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "services/TextWrap.hpp"

float CentrirajSpinAgainDugme::LabelWidth(const std::string& text, int fontSize) {
    // Half an em per column is the advance of the game's faces for Latin letters;
    // wide scripts take two columns.
    return std::min(kMaxWidth, float(ui::TextColumns(text)) * float(fontSize) * 0.5f);
}

void CentrirajSpinAgainDugme::Update() {
    // A fitted label changes its size a frame after its text: place the pair again then.
    if (!spinAgainText || (spinAgainText->text == s && spinAgainText->characterSize == seenSize_)) return;
    s = spinAgainText->text;
    seenSize_ = spinAgainText->characterSize;
    engine::Transform& label = spinAgainText->transform();
    if (prviput) {
        pocetnaPoz = label.localPosition();
        prviput = false;
    } else {
        label.SetLocalPosition(pocetnaPoz);
    }
    // At the size the label is drawn at once it has been fitted to its button.
    const float w = std::min(kMaxWidth, LabelWidth(s, spinAgainText->fontSize) * spinAgainText->characterSize / 0.1f);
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
