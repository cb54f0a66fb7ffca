/*
 * Fills, sizes and closes the full-screen native advert's panel, pausing the game and covering the
 * main camera with a collider meanwhile. OnEnable copies the advert's data from Comunication,
 * queues the pause and places the box. Update sizes the picture once `setBounds` asks for it and
 * moves the box when the main camera changes. Closing goes through NativeInterstitialController
 * when there is one, otherwise by deactivating the object; OnDisable removes the box and lets time
 * run again.
 */
#include "services/native_ad_calculations.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Resources.hpp"
#include "services/Comunication.hpp"
#include "services/NativeInterstitialController.hpp"

native_ad_calculations::native_ad_calculations() {
    Expose("PodesiTimeSkale", &native_ad_calculations::PodesiTimeSkale);
    Expose("SkloniNativeAD", &native_ad_calculations::SkloniNativeAD);
    Expose("OtvoriNativeAD", &native_ad_calculations::OtvoriNativeAD);
    Expose("OtvoriAdChoice", &native_ad_calculations::OtvoriAdChoice);
    Expose("CloseAfterBack", &native_ad_calculations::CloseAfterBack);
}

// Fits a picture of aspect `a`, width over height, inside the box and cuts the derived side to
// whole units. A picture narrower than the box takes its full height: a 1000 by 500 box and a = 1
// would give 500 by 500.
engine::Vec2 native_ad_calculations::FullScreenImageSize(float a) {
    // Written as a negation so that NaN, as well as zero and negatives, falls back to a square.
    if (!(a > 0)) a = 1;
    if (a < kBoxWidth / kBoxHeight) return {std::trunc(a * kBoxHeight), kBoxHeight};
    return {kBoxWidth, std::trunc(kBoxWidth / a)};
}

// The height is capped at 500: a canvas 1000 wide gives 250 for an aspect of 4, but 500 instead of
// 625 for 1.6.
float native_ad_calculations::DialogImageHeight(float canvasWidth, float a) {
    if (!(a > 0)) a = 1;
    return std::min(canvasWidth / a, 500.0f);
}

// Breaks at spaces only and counts bytes, not letters. Wrap("aaa bb cc", 6) keeps "aaa bb", since
// 3 + 1 + 2 is 6, and moves "cc" to the next line. A word longer than `width` stays whole.
std::string native_ad_calculations::Wrap(const std::string& text, std::size_t width) {
    std::string out, line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t space = text.find(' ', start);
        if (space == std::string::npos) space = text.size();
        std::string word = text.substr(start, space - start);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = space + 1;
    }
    return out + line;
}

// Tries the SVG's width and height attributes, then the PNG header, and settles for 1. A file that
// is absent, unreadable or has a side of 0 passes on to the next choice, so the result is above 0.
float native_ad_calculations::PictureAspect(const std::string& resource) {
    if (resource.empty()) return 1;
    if (auto svg = engine::Resources::LoadText(resource + ".svg")) {
        pugi::xml_document doc;
        if (doc.load_buffer(svg->data(), svg->size())) {
            pugi::xml_node root = doc.child("svg");
            float w = root.attribute("width").as_float(0), h = root.attribute("height").as_float(0);
            if (w > 0 && h > 0) return w / h;
        }
    }
    // A PNG keeps its width in bytes 16 to 19 and its height in 20 to 23, both big-endian, hence
    // at least 24 bytes. The bytes 00 00 04 00 read as 1024.
    if (auto png = engine::Resources::LoadBytes(resource + ".png"); png && png->size() >= 24) {
        auto be = [&](std::size_t i) {
            return float((std::uint32_t((*png)[i]) << 24) | (std::uint32_t((*png)[i + 1]) << 16) |
                         (std::uint32_t((*png)[i + 2]) << 8) | std::uint32_t((*png)[i + 3]));
        };
        float w = be(16), h = be(20);
        if (w > 0 && h > 0) return w / h;
    }
    return 1;
}

void native_ad_calculations::OnEnable() {
    PodesiNativeAd();
    // A repeated showing replaces a pending pause.
    CancelInvoke("PodesiTimeSkale");
    // PodesiNativeAd may already have closed the panel, and a closed panel must not queue a pause.
    if (gameObject().activeInHierarchy()) Invoke("PodesiTimeSkale", kPauseDelay);
    PlaceCameraBox();
}

void native_ad_calculations::OnDisable() {
    CancelInvoke("PodesiTimeSkale");
    CancelInvoke("CloseAfterBack");
    engine::Log::Debug("Unistava Box Collider sa main camere");
    RemoveCameraBox();
    // Runs whichever way the panel was closed, so a pause does not outlive it.
    engine::Time::SetTimeScale(1);
}

void native_ad_calculations::PodesiNativeAd() {
    if (native_ad_headline) native_ad_headline->text = Wrap(Comunication::adtitleFaceInterstitial, 26);
    if (native_ad_callToAction) native_ad_callToAction->text = Comunication::adCalltoActionFaceInterstitial;
    if (native_ad_description) native_ad_description->text = Wrap(Comunication::adDescriptionInterstitial, 36);
    Comunication* hub = Comunication::cs;
    if (hub) largeImageAspect = PictureAspect(hub->textureNativeInterstitialFullscreen);
    if (native_ad_logoImage) {
        native_ad_logoImage->gameObject().SetActive(Comunication::imaNativeAdInterstitial);
        if (hub) native_ad_logoImage->sprite = hub->logoNativeInterstitialFullscreen;
    }
    if (native_ad_largeImage && hub) native_ad_largeImage->sprite = hub->textureNativeInterstitialFullscreen;
    // The new picture may have another aspect, so Update has to size it again.
    setBounds = true;
    auto obj = [](engine::Component* c) { return c ? &c->gameObject() : nullptr; };
    // Parts that are not set are passed as null. Without a hub the result is false and the panel
    // closes.
    bool ok = hub && hub->RegisterAssetsNativeInterstitialFullscreen(ctaButton, obj(native_ad_logoImage), obj(native_ad_headline),
                                                                     obj(native_ad_description), obj(native_ad_largeImage),
                                                                     adChoiceBtn);
    if (!ok) {
        engine::Log::Info("native full-screen advert: its parts could not be registered; closed");
        // The pause queued for this showing must not freeze a game whose panel is gone.
        CancelInvoke("PodesiTimeSkale");
        SkloniNativeAD("");
    }
}

void native_ad_calculations::PodesiTimeSkale() { engine::Time::SetTimeScale(0); }

void native_ad_calculations::SkloniNativeAD(std::string) {
    // Dropped before either way of closing, because the controller's route returns early.
    CancelInvoke("PodesiTimeSkale");
    if (nativeInterstitialKontroler)
        if (auto* c = nativeInterstitialKontroler->GetComponent<NativeInterstitialController>()) {
            c->UgasiDijaloge();
            return;
        }
    gameObject().SetActive(false);
}

void native_ad_calculations::OtvoriNativeAD(std::string) {
    if (nativeInterstitialKontroler)
        if (auto* c = nativeInterstitialKontroler->GetComponent<NativeInterstitialController>()) c->OtvoriNativeAd();
}

void native_ad_calculations::OtvoriAdChoice(std::string) {
    if (nativeInterstitialKontroler)
        if (auto* c = nativeInterstitialKontroler->GetComponent<NativeInterstitialController>()) c->KlikNaAdchoice();
}

void native_ad_calculations::CloseAfterBack() { SkloniNativeAD(""); }

void native_ad_calculations::setNativeAdBounds() {
    if (nativeDialog) {
        screenMaxHeight = 500;
        float h = DialogImageHeight(canvasSize.x, largeImageAspect);
        largeImageSize = {canvasSize.x - 40, h};
    } else {
        largeImageSize = FullScreenImageSize(largeImageAspect);
    }
    // Both branches above work in canvas units; the sprite takes world units.
    if (native_ad_largeImage) native_ad_largeImage->size = {largeImageSize.x * worldPerUnit, largeImageSize.y * worldPerUnit};
    setBounds = false;
}

void native_ad_calculations::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        engine::Time::SetTimeScale(1);
        // A pause still pending could otherwise stop time again before the delayed close.
        CancelInvoke("PodesiTimeSkale");
        Invoke("CloseAfterBack", 0.1);
    }
    // With a large picture flagged, sizing waits for the canvas size: a width of 0 would make the
    // dialog's picture 0 - 40 = -40 wide. setNativeAdBounds clears the flag, so this runs once per
    // filling.
    if (setBounds && (!Comunication::imaVelikuSlikuNativeIntersititial || (canvasSize.x != 0 && canvasSize.y != 0)))
        setNativeAdBounds();
    // A new scene brings a new main camera: the box follows it.
    engine::Camera* cam = engine::Camera::main();
    // boxOwner_ is 0 while there is no box, so a panel opened without a camera gets one on the
    // first frame that has it.
    if (cam && cam->gameObject().id() != boxOwner_) PlaceCameraBox();
}

void native_ad_calculations::PlaceCameraBox() {
    // Removing the old box first keeps this panel to one box at a time.
    RemoveCameraBox();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    temp = cam->gameObject().AddComponent<engine::BoxCollider>();
    const float s = 2 * cam->orthographicSize;
    temp->size = {s, s, 0.1f};
    // With a depth of 0.1 the box spans 0.05 to 0.15 beyond the near plane, so picking rays meet
    // it ahead of objects further away.
    temp->center = {0, 0, cam->nearClipPlane + 0.1f};
    // The panel's own parts are picked past the box.
    temp->letsThrough = gameObject().id();
    boxOwner_ = cam->gameObject().id();
}

void native_ad_calculations::RemoveCameraBox() {
    // The box belongs to the camera's object and goes with it when a scene unloads. `temp` would
    // then dangle, so the owner's id is looked up before the pointer is used.
    if (temp && boxOwner_ && engine().Lookup(boxOwner_)) engine().Destroy(temp);
    temp = nullptr;
    boxOwner_ = 0;
}
