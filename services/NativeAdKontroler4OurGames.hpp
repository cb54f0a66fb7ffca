#pragma once
// The promotion bubble: one of the maker's five other games, with its picture,
// title and install button; the button opens or promotes that game through the hub.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine
class ControlBubbles;

class NativeAdKontroler4OurGames : public engine::Component {
public:
    enum class type { Oskil = 0, Lunabel = 1, Vinsy = 2, Pirra = 3, Dablo = 4 };
    type TrenutniOglas = type::Oskil;
    engine::TextMesh* title_text = nullptr;
    engine::TextMesh* calltoaction_text = nullptr;
    engine::SpriteRenderer* ad_image = nullptr;
    // The bubble holder that chose the game (its choice wins when set).
    ControlBubbles* bubbles = nullptr;
    std::string rez2dKamera;

    NativeAdKontroler4OurGames();
    void Update() override;

    void SetCurrentAdType(type t) { TrenutniOglas = t; }
    void UcitajSliku(const std::string& image);
    void UcitajTitle(const std::string& text);
    void UcitajCallToActionText(const std::string& text);
    void UcitajText(const std::string&) {}
    void KliknutoDugmeInstall();
    void Iskljuci(std::string);
    void Ukljuci(std::string) {}
    void KliknutoDugmeAdChoises() {}
    void KliknutCeoOglas() {}

    // "bubble" followed by the room's suffix.
    static std::string Source(int room);
};
