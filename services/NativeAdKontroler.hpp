#pragma once
// The native advert bubble (object "NativeAdBubble"): fills itself from the hub's
// loaded native advert when shown, hands its parts to the advert service, and
// counts a tap on its install button, title or icon as a click.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class NativeAdKontroler : public engine::Component {
public:
    static constexpr std::size_t kTitleLine = 14;
    static constexpr int kTitleSize = 16;
    static bool ad_loaded;
    static std::string title_text_str, ad_text_str, calltoaction_text_str, ad_choises_url;

    engine::TextMesh* title_text = nullptr;
    engine::TextMesh* ad_text = nullptr;
    engine::TextMesh* calltoaction_text = nullptr;
    engine::SpriteRenderer* ad_image = nullptr;
    engine::GameObject* ctaButton = nullptr;
    engine::GameObject* adchoiceButton = nullptr;
    std::string rez2dKamera;

    NativeAdKontroler();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Ukljuci(std::string);
    void Iskljuci(std::string);
    void KliknutoDugmeInstall();
    void UcitajTitle();
    void UcitajText();
    void UcitajCallToActionText();
    void UcitajSliku();
    void KliknutoDugmeAdChoises() {}
    void KliknutCeoOglas() {}
    void TestirajImplementaciju() {}

    static void ResetStatics();
};
