/*
 * Pushes one bar value into the overlay, the label, the colours and the fill, skipping the parts
 * that are not set. The overlay's own active state tells whether the alarm is already up, so no
 * separate flag is kept here.
 */
#include "ui/RoomButton.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

RoomButton::RoomButton() { Expose("PodesiProgress", &RoomButton::PodesiProgress); }

std::string RoomButton::Label(float prog) {
    if (!std::isfinite(prog)) prog = 0;
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const double r = std::clamp(std::nearbyint(double(prog)), 0.0, 100.0);
    return std::to_string(int(r)) + "%";
}

void RoomButton::PodesiProgress(float prog) {
    // The raw value decides, not the rounded label: 2.9 counts as an alarm although the label
    // reads "3%".
    if (prog < kAlarmBelow) {
        if (allRed && !allRed->activeSelf()) allRed->SetActive(true);
        if (particle) particle->SetActive(false);
    } else if (allRed && allRed->activeSelf()) {
        allRed->SendMessage("TurnOff");
        if (particle) particle->SetActive(true);
    }
    if (energyText) {
        std::string t = Label(prog);
        if (energyText->text != t) energyText->text = t;
    }
    const engine::Color c = gradColor.Evaluate(prog / 100);
    if (colorProgress1) colorProgress1->color = c;
    if (colorProgress2) colorProgress2->color = c;
    // Linear in the value: 0 puts the fill at y = -0.836, 50 at -0.452 and 100 at -0.068.
    if (progressGame) progressGame->SetLocalPosition({0, prog * 0.00768f - 0.836f, 0});
}
