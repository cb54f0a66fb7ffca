#pragma once
// The native full-screen advert's panel: fills itself from the hub's advert, hands
// its parts to the advert service, lays the large picture out, pauses the game
// behind it and blocks taps to the scene with a box on the main camera.
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class BoxCollider;
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class native_ad_calculations : public engine::Component {
public:
    static constexpr double kPauseDelay = 0.1;
    static constexpr float kBoxWidth = 1536, kBoxHeight = 642;

    bool nativeDialog = false;
    engine::Vec2 canvasSize{1080, 1920};  // the canvas in layout units
    float worldPerUnit = 4.4f / 1536;     // world units per layout unit
    float screenMaxHeight = 0;
    engine::SpriteRenderer* native_ad_largeImage = nullptr;
    engine::SpriteRenderer* native_ad_logoImage = nullptr;
    engine::TextMesh* native_ad_headline = nullptr;
    engine::TextMesh* native_ad_description = nullptr;
    engine::TextMesh* native_ad_callToAction = nullptr;
    engine::GameObject* ctaButton = nullptr;
    engine::GameObject* adChoiceBtn = nullptr;
    engine::GameObject* nativeInterstitialKontroler = nullptr;
    // The laid-out size of the large picture, in layout units.
    engine::Vec2 largeImageSize{};
    float largeImageAspect = 1;  // width / height of the large picture
    bool setBounds = false;

    native_ad_calculations();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The panel is over everything while it is open (it is shown only then).
    int KeyLayer() const override { return engine::KeyLayers::Overlay; }

    void PodesiNativeAd();
    void PodesiTimeSkale();
    void setNativeAdBounds();
    void SkloniNativeAD(std::string);
    void OtvoriNativeAD(std::string);
    void OtvoriAdChoice(std::string);
    void CloseAfterBack();

    // Breaks a text at spaces into lines of at most `width` bytes (a longer word keeps its line).
    static std::string Wrap(const std::string& text, std::size_t width);
    // Width over height of a picture resource (SVG or PNG); 1 when it cannot be read.
    static float PictureAspect(const std::string& resource);
    // The large picture's size in the full-screen box of 1536 by 642.
    static engine::Vec2 FullScreenImageSize(float aspect);
    // Its height in the dialog layout: at most 500.
    static float DialogImageHeight(float canvasWidth, float aspect);

private:
    void PlaceCameraBox();
    void RemoveCameraBox();
    std::uint64_t boxOwner_ = 0;
    engine::BoxCollider* temp = nullptr;
};
