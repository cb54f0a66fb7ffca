/*
 * Compares a summary of the plate, its child count and the first child's id and active flag, with
 * the last one and sends a message when they differ.
 */
#include "rooms/PlateContentsWatch.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

PlateContentsWatch::Contents PlateContentsWatch::Now() const {
    Contents c;
    if (!tanjir) return c;
    c.count = tanjir->childCount();
    if (c.count > 0) {
        engine::GameObject& first = tanjir->GetChild(0)->gameObject();
        c.first = first.id();
        c.firstShown = first.activeSelf();
    }
    return c;
}

void PlateContentsWatch::OnEnable() {
    // Coming into view the plate is checked once, whatever it held before.
    last_ = {};
    // The reset count of -1 differs from any real count, even 0, so a plate is reported here;
    // without tanjir both sides are equal and nothing is sent.
    LateUpdate();
}

void PlateContentsWatch::LateUpdate() {
    const Contents now = Now();
    if (now == last_) return;
    // Stored before the message goes out, so changes made by its handler still show as a
    // difference at the next check.
    last_ = now;
    gameObject().SendMessage("ProveriTanjire");
}
