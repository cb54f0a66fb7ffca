/*
 * Turns a tap on the object named "Install" into a request to the hub for one of five games. The
 * picture and texts are pushed in from outside through the Ucitaj methods, while the game is
 * settled at the moment of the tap. Update remembers the name under the press and acts when the
 * release lands on the same one.
 */
#include "services/NativeAdKontroler4OurGames.hpp"

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "services/Comunication.hpp"

NativeAdKontroler4OurGames::NativeAdKontroler4OurGames() {
    Expose("KliknutoDugmeInstall", &NativeAdKontroler4OurGames::KliknutoDugmeInstall);
    Expose("Iskljuci", &NativeAdKontroler4OurGames::Iskljuci);
}

// Room 2 gives "bubble_bathroom"; an index outside 0 to 3 gives "bubble_", so the table is never
// read out of range.
std::string NativeAdKontroler4OurGames::Source(int room) {
    static const char* suffix[] = {"_livingroom", "_kitchen", "_bathroom", "_bedroom"};
    return std::string("bubble") + (room >= 0 && room <= 3 ? suffix[room] : "_");
}

void NativeAdKontroler4OurGames::UcitajSliku(const std::string& image) {
    if (ad_image) ad_image->sprite = image;
}
void NativeAdKontroler4OurGames::UcitajTitle(const std::string& text) {
    if (title_text) title_text->text = text;
}
void NativeAdKontroler4OurGames::UcitajCallToActionText(const std::string& text) {
    if (calltoaction_text) calltoaction_text->text = text;
}

void NativeAdKontroler4OurGames::KliknutoDugmeInstall() {
    // The holder's choice counts only from 0 to 4; otherwise the type set on this bubble stands.
    // With TrenutniOglas at Oskil, a currentPromotion of 3 gives Pirra and -1 gives Oskil. The
    // names below must keep the order of the enum.
    int game = int(TrenutniOglas);
    if (bubbles && bubbles->currentPromotion >= 0 && bubbles->currentPromotion <= 4) game = bubbles->currentPromotion;
    static const char* names[] = {"Oskil", "Lunabel", "Vinsy", "Pirra", "Dablo"};
    // Games 0 to 2 go through the cross-promotion call, which also carries the room as its source;
    // 3 and 4 are sent by name as an OtvoriIgru message, without the room.
    if (game <= 2) {
        if (Comunication::cs) Comunication::cs->AppsFlyerCrossPromo(names[game], Source(ConstSet::activeRoomIndex));
    } else if (engine().FindNeeded("Comunication", "OtvoriIgru")) {
        engine().SendMessageTo("Comunication", "OtvoriIgru", std::string(names[game]));
    }
}

void NativeAdKontroler4OurGames::Iskljuci(std::string) {
    if (auto* off = gameObject().GetComponent<TurnOffBubble>()) off->TurnOffNow();
    else gameObject().SetActive(false);
}

void NativeAdKontroler4OurGames::Update() {
    auto hit = [](engine::Vec3 screen) -> std::string {
        engine::Camera* cam = engine::Camera::main();
        engine::RaycastHit h;
        if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(screen.xy()), h, 30)) return {};
        return h.gameObject() ? h.gameObject()->name() : std::string();
    };
    auto& in = engine().input();
    if (in.GetMouseButtonDown(0)) rez2dKamera = hit(in.mousePosition());
    if (!in.GetMouseButtonUp(0)) return;
    std::string name = hit(in.mousePosition());
    std::string pressed = std::move(rez2dKamera);
    rez2dKamera.clear();
    if (!name.empty() && name == pressed && name == "Install") KliknutoDugmeInstall();
}
