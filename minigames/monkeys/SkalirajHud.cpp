/*
 * Pins HUD pieces to the left and right screen edges as GlavnaKamera sees them, then scales some
 * of them by the factor Skala returns for the screen size. This happens on enable, not each frame.
 */
#include "minigames/monkeys/SkalirajHud.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Transform.hpp"

void SkalirajHud::OnEnable() {
    if (!GlavnaKamera) return;
    const engine::Vec2 screen{float(engine().screenWidth()), float(engine().screenHeight())};
    if (screen.x <= 0 || screen.y <= 0) return;
    const float levo = GlavnaKamera->ScreenToWorldPoint({0, 0, 0}).x;
    const float desno = GlavnaKamera->ScreenToWorldPoint({screen.x, 0, 0}).x;
    // Only x changes, so each piece keeps its own height and depth; an unset piece is skipped.
    auto pin = [](engine::Transform* t, float x) {
        if (!t) return;
        engine::Vec3 p = t->position();
        t->SetPosition({x, p.y, p.z});
    };
    pin(ZalepiDesno, desno);
    pin(ZalepiLevoCoins, levo);
    pin(ZalepiLevoScore, levo);
    const float s = Skala(screen.x, screen.y);
    // ZalepiDesno is moved but not scaled, while PauzaSkale is scaled but not moved.
    for (engine::Transform* t : {PauzaSkale, ZalepiLevoCoins, ZalepiLevoScore})
        if (t) t->SetLocalScale({s, s, 1});
}
