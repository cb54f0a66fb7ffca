/*
 * Gives scene objects small timed and drawing behaviours that work on their own object or its
 * first child. The delayed hide and show run as named tasks, stopped before each start so that
 * showing the object again begins a new wait. The drawing ones turn a layer name into a number
 * through SortingLayerId and write it to the components they find. The camera ones share one
 * measured screen size through statics.
 */
#include "ui/SmallBehaviours.hpp"

#include <array>
#include <utility>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

// The id is the name's position in kLayers, so "Pet" gives 3, and reordering the table renumbers
// the layers. The match is exact, including case; the warning quotes at most 64 characters of the
// name.
int SortingLayerId(std::string_view name) {
    static constexpr std::array<std::string_view, 8> kLayers = {"Default", "Background", "Room",       "Pet",
                                                                "Bubbles", "Interface",  "FullScreen", "Dialog"};
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return int(i);
    engine::Log::Warning("no sorting layer named \"", name.substr(0, 64), "\"; drawing it as Default");
    return 0;
}

TurnOffObjectAfter::TurnOffObjectAfter() { Expose("TurnOffNow", &TurnOffObjectAfter::TurnOffNow); }

void TurnOffObjectAfter::OnEnable() {
    StopTask("TurnOff");
    StartTask("TurnOff", TurnOff());
}

engine::Task TurnOffObjectAfter::TurnOff() {
    co_await engine::WaitSeconds(time);
    gameObject().SetActive(false);
}

// Stops the pending task first, so that an old wait cannot hide the object after it has been shown
// again.
void TurnOffObjectAfter::TurnOffNow() {
    StopTask("TurnOff");
    gameObject().SetActive(false);
}

void ActivateChildAfter::OnEnable() {
    if (transform().childCount() == 0) return;
    transform().GetChild(0)->gameObject().SetActive(false);
    float s = activateChildAfter;
    // A delay of 0.5 becomes a value between 0.4 and 0.6.
    if (randomizator) s = std::uniform_real_distribution<float>(s - 0.1f, s + 0.1f)(rng_);
    StopTask("Wait");
    StartTask("Wait", Wait(s));
}

engine::Task ActivateChildAfter::Wait(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The child is looked up again, since it may have gone during the wait.
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
}

void DestroyAfter::Start() { engine().Destroy(&gameObject(), destroyAfter); }
void DestroyAfter2s::Start() { engine().Destroy(&gameObject(), 2); }

void ParticlesSortingLayers::OnEnable() {
    layer_ = SortingLayerId(ime_lejera);
    auto* ps = gameObject().GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    ps->sortingLayer = layer_;
    ps->sortingOrder = rb_u_lejeru;
    // Both bounds are inclusive, so 0 to 6 covers the seven entries of kColours.
    if (random_pocetna_boja) ps->startColor = kColours[std::uniform_int_distribution<int>(0, 6)(rng_)];
}

void LayerForParticle::Start() {
    const int id = SortingLayerId(layer);
    if (auto* s = gameObject().GetComponent<engine::SpriteRenderer>()) {
        s->sortingLayer = id;
        s->sortingOrder = order;
    }
    if (auto* ps = gameObject().GetComponent<engine::ParticleSystem>()) {
        ps->sortingLayer = id;
        ps->sortingOrder = order;
    }
}

TextLayer::TextLayer() { Expose("RefreshText", &TextLayer::RefreshText); }

void TextLayer::RefreshText() {
    if (auto* t = gameObject().GetComponent<engine::TextMesh>()) {
        t->sortingLayer = SortingLayerId(layerName);
        t->sortingOrder = sortingOrder;
    }
}

void ParticleCollisionSc::OnParticleCollision() {
    // The test comes before the count: with a limit of 3, three collisions raise kocnica to 3 and
    // the fourth destroys the object.
    if (kocnica >= ConstSet::collisionCountForSoap) {
        engine().Destroy(&gameObject());
        return;
    }
    kocnica++;
}

bool FixIphoneXCamera::pomerioKameru = false;
int FixIphoneXCamera::width = 0;
int FixIphoneXCamera::height = 0;

// The band has the full width and a centred part of the height. A 1000 by 2000 screen has aspect
// 0.5, so the factor is about 0.889 and the band starts about 0.056 from the edge. Aspects above
// 0.55, 9:16 itself among them, return false and leave the viewport untouched, as do sizes of zero
// or less.
bool FixIphoneXCamera::BandFor(int w, int h, engine::Rect& viewport) {
    if (w <= 0 || h <= 0) return false;
    const float aspect = float(w) / float(h);
    if (aspect > kTallestAspect) return false;
    const float factor = aspect / kBandAspect;
    viewport = {0, (1 - factor) / 2, 1, factor};
    return true;
}

void FixIphoneXCamera::Awake() {
    if (!enableFix) return;
    // Once a band has been needed, later cameras reuse the stored size instead of reading the
    // screen again.
    if (!pomerioKameru) {
        width = engine().screenWidth();
        height = engine().screenHeight();
    }
    engine::Rect band;
    if (!BandFor(width, height, band)) return;
    if (auto* cam = gameObject().GetComponent<engine::Camera>()) cam->viewport = band;
    pomerioKameru = true;
    engine::Log::Info("letterbox");
}

#ifndef NDEBUG
void TestSkripta::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Space)) return;
    if (Animator1) Animator1->SetBool("nekibool1", true);
    // Releasing Space again within the two seconds restarts the wait.
    StopTask("Later");
    StartTask("Later", Later());
}

engine::Task TestSkripta::Later() {
    co_await engine::WaitSeconds(2);
    if (Animator2) Animator2->SetBool("NekiBool", true);
}
#endif
