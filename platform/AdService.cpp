/*
 * Provides the current advert service and two implementations that need no advert network. The
 * fake one records loads and lets a test decide when native requests are answered. The desktop one
 * acts out a whole advert: Load queues an entry, Tick counts it down and reports the outcome, Show
 * builds an overlay in the scene, and Tick closes that by time or by its button. Its handles, its
 * driver component and its queue meet in one shared State. The desktop service's callbacks go
 * through PostCall to the engine's main thread instead of being called on the spot.
 */
#include "platform/AdService.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "platform/AppCover.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"

namespace platform {

using Slot = ServiceSlot<AdService, FakeAdService>;
AdService& AdService::Current() { return Slot::Get(); }
void AdService::SetCurrent(std::shared_ptr<AdService> s) { Slot::Set(std::move(s)); }

namespace {
// With no engine running there is no thread to post to, and the function is dropped without being
// called.
void Post(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post(std::move(fn));
}
// Copies the callback and its arguments into the posted function, so they outlive the advert or
// handle they came from. An empty callback posts nothing.
template <class F, class... A> void PostCall(const F& f, A... a) {
    if (f) Post([f, a...] { f(a...); });
}
}  // namespace

// ------------------------------------------------------------------ test double

namespace {
// Shares its record with the service's loads list, so a test can read there how often the advert
// was shown and whether it was destroyed. Show counts every call, also one made before the load
// was answered.
class FakeHandle : public AdHandle {
public:
    explicit FakeHandle(std::shared_ptr<FakeAdService::Pending> p) : p_(std::move(p)) {}
    void Show() override { ++p_->shows; }
    void Destroy() override { p_->destroyed = true; }
    bool CanShow() const override { return p_->answered && !p_->destroyed; }
    std::string MediationAdapter() const override { return "FakeAdapter"; }

private:
    std::shared_ptr<FakeAdService::Pending> p_;
};

class TestNativeAd : public NativeAd {
public:
    TestNativeAd(NativeAdContent c, bool succeed) : c_(std::move(c)), succeed_(succeed) {}
    const NativeAdContent& Content() const override { return c_; }
    // An object id of 0 is refused even when registrations are set to succeed.
    bool Register(NativeAsset, std::uint64_t objectId) override { return succeed_ && objectId != 0; }
    void Destroy() override { destroyed = true; }
    bool destroyed = false;

private:
    NativeAdContent c_;
    bool succeed_;
};
}  // namespace

void FakeAdService::Initialize(const std::vector<std::string>&, std::function<void()> done) {
    initialized = true;
    PostCall(done);
}

// Nothing is answered here. The listener waits in the record, which a test finds through loads or
// Last.
std::shared_ptr<AdHandle> FakeAdService::Load(AdKind kind, const std::string& unitId, AdListener listener) {
    auto p = std::make_shared<Pending>(Pending{kind, unitId, std::move(listener)});
    loads.push_back(p);
    return std::make_shared<FakeHandle>(p);
}

void FakeAdService::LoadNative(const std::string& unitId,
                               std::function<void(std::shared_ptr<NativeAd>, const std::string&)> done) {
    // This list keeps every request made, while nativeDone shrinks as AnswerNative works through
    // it.
    nativeRequests.push_back(unitId);
    nativeDone.push_back(std::move(done));
}

// Searches from the newest load back, so a unit loaded twice gives its second record; a unit not
// loaded gives null.
std::shared_ptr<FakeAdService::Pending> FakeAdService::Last(const std::string& unitId) const {
    for (auto it = loads.rbegin(); it != loads.rend(); ++it)
        if ((*it)->unitId == unitId) return *it;
    return nullptr;
}

int FakeAdService::LoadCount(const std::string& unitId) const {
    return int(std::count_if(loads.begin(), loads.end(), [&](const auto& p) { return p->unitId == unitId; }));
}

// Answers the oldest waiting request, directly and not through Post. No content means a null
// advert with the reason "No fill."
void FakeAdService::AnswerNative(std::optional<NativeAdContent> content) {
    if (nativeDone.empty()) return;
    // Taken off the queue before it is called, so a callback that asks for another advert adds a
    // new entry and leaves this one alone.
    auto done = std::move(nativeDone.front());
    nativeDone.erase(nativeDone.begin());
    if (!done) return;
    if (content) done(std::make_shared<TestNativeAd>(*content, registrationsSucceed), "");
    else done(nullptr, "No fill.");
}

// ------------------------------------------------------------------ desktop test service

namespace {
constexpr int kOverlayLayer = 50;

const char* KindName(AdKind k) {
    switch (k) {
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded video";
        case AdKind::AppOpen: return "App-open advert";
        case AdKind::Banner: return "Banner";
    }
    // Reached only by a value outside the enum's names.
    return "Advert";
}
}  // namespace

struct DesktopAdService::State {
    // One advert, held by its handle and, while on screen, by playing. loaded turns true when the
    // load succeeds and false again when the overlay ends, so each load allows one showing.
    struct Ad {
        AdKind kind;
        std::string unitId;
        AdListener listener;
        bool loaded = false;
        bool destroyed = false;
        bool showing = false;
    };
    // A load waiting for its time. The link to the advert is weak, so a caller that lets go of its
    // handle before the load is done gets no answer.
    struct PendingLoad {
        double remaining;
        std::weak_ptr<Ad> ad;
        std::function<void()> answerNative;  // set for a native load
    };
    std::vector<PendingLoad> pending;
    long long loadsSeen = 0;
    // The advert on screen and its overlay.
    std::shared_ptr<Ad> playing;
    double playLeft = 0;
    // The overlay's objects are kept as ids and looked up at each use, because the engine may have
    // destroyed them in between. 0 means none.
    std::uint64_t overlay = 0;
    std::uint64_t closeButton = 0;
    std::uint64_t countdown = 0;
    std::string pressed;
    engine::Engine* engine = nullptr;
    std::uint64_t driver = 0;

    bool Fills() {
        long long p = Settings::Current().GetInt("desktop_ad_fill_percent", 100, 0, 100);
        ++loadsSeen;
        // Spreads the fills evenly: p of every 100 loads fill, in a fixed order.
        return (loadsSeen * p) / 100 > ((loadsSeen - 1) * p) / 100;
    }
    void EnsureDriver();
    void Tick(double dt);
    void StartOverlay(const std::shared_ptr<Ad>& ad);
    void EndOverlay(bool rewarded);
    std::string NameUnder(engine::Vec3 screen) const;
};

namespace {
// Runs the test service on the engine's frames (loads by real time, the overlay).
class TestAdvertDriver : public engine::Component {
public:
    // Weak, so the component, which outlives scene changes, does not keep the state of a service
    // that is gone.
    std::weak_ptr<DesktopAdService::State> state;
    void Update() override {
        // Unscaled time keeps loads and the countdown going while the game's own time is stopped.
        if (auto s = state.lock()) s->Tick(engine::Time::unscaledDeltaTime());
    }
};

class DesktopHandle : public AdHandle {
public:
    DesktopHandle(std::shared_ptr<DesktopAdService::State> s, std::shared_ptr<DesktopAdService::State::Ad> ad)
        : s_(std::move(s)), ad_(std::move(ad)) {}
    void Show() override {
        // Refuses when any advert is playing, this one included, and names that reason before the
        // unready one.
        if (!ad_->loaded || ad_->destroyed || s_->playing) {
            PostCall(ad_->listener.failedToShow, std::string(s_->playing ? "Another advert is on screen." : "The advert is not ready."));
            return;
        }
        if (ad_->kind == AdKind::Banner) return;
        s_->StartOverlay(ad_);
    }
    void Destroy() override {
        ad_->destroyed = true;
        // Destroying the advert on screen closes it without a reward, and its closed callback is
        // still posted. An advert only waiting to load is dropped later by Tick, with no callback.
        if (s_->playing == ad_) s_->EndOverlay(false);
    }
    bool CanShow() const override { return ad_->loaded && !ad_->destroyed; }
    std::string MediationAdapter() const override { return "DesktopTestAdapter"; }

private:
    std::shared_ptr<DesktopAdService::State> s_;
    std::shared_ptr<DesktopAdService::State::Ad> ad_;
};

class DesktopNativeAd : public NativeAd {
public:
    explicit DesktopNativeAd(NativeAdContent c) : c_(std::move(c)) {}
    const NativeAdContent& Content() const override { return c_; }
    bool Register(NativeAsset, std::uint64_t objectId) override {
        // The setting makes registration fail on purpose, so the game's handling of that can be
        // tried out.
        return objectId != 0 && !Settings::Current().GetBool("desktop_native_register_fails", false);
    }
    void Destroy() override {}

private:
    NativeAdContent c_;
};
}  // namespace

// Makes the object that carries the service through scene changes, once per engine. It is made
// again if the engine was replaced or the object is gone. It stays bare until a load adds the
// component that calls Tick.
void DesktopAdService::State::EnsureDriver() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    if (engine == e && driver && e->Lookup(driver)) return;
    engine = e;
    engine::GameObject* g = e->CreateObject("TestAdverts");
    e->DontDestroyOnLoad(g);
    driver = g->id();
    // An old id would belong to the previous engine or object.
    overlay = 0;
}

// Gives the name of the object the ray from the camera meets, or an empty string when there is no
// camera or no hit.
std::string DesktopAdService::State::NameUnder(engine::Vec3 screen) const {
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(screen.xy()), hit, 100)) return {};
    return hit.gameObject() ? hit.gameObject()->name() : std::string();
}

// Builds the advert as objects under the driver, so it stays up when the scene beneath changes.
// Sizes follow the camera's view, with fixed ones when there is no camera. Without an engine
// nothing is shown and no callback is posted.
void DesktopAdService::State::StartOverlay(const std::shared_ptr<Ad>& ad) {
    EnsureDriver();
    if (!engine) return;
    playing = ad;
    playLeft = Settings::Current().GetSeconds("desktop_ad_play_seconds", 5, 1, 60);
    engine::Camera* cam = engine::Camera::main();
    engine::Vec3 at{0, 0, -9};
    float h = 9.6f, w = 5.4f;
    if (cam) {
        engine::Vec3 p = cam->transform().position();
        at = {p.x, p.y, p.z + 1};
        // orthographicSize is half the view's height. A size of 4.8 on a 1080 by 1920 screen gives
        // 9.6 by 5.4.
        h = 2 * cam->orthographicSize;
        w = h * float(engine->screenWidth()) / float(std::max(1, engine->screenHeight()));
    }
    engine::GameObject* root = engine->CreateObject("TestAdvert", engine->Lookup(driver));
    root->transform().SetPosition(at);
    overlay = root->id();
    // Sprites and texts share one layer and are stacked by order: backdrop 0, card 1, texts 3,
    // close button 4.
    auto sprite = [&](engine::GameObject* g, const char* art, engine::Vec2 size, int order) {
        auto* s = g->AddComponent<engine::SpriteRenderer>();
        s->sprite = art;
        s->size = size;
        s->sortingLayer = kOverlayLayer;
        s->sortingOrder = order;
    };
    auto text = [&](engine::GameObject* g, const std::string& t, int size, engine::Color c, int order) {
        auto* m = g->AddComponent<engine::TextMesh>();
        m->text = t;
        m->fontSize = size;
        m->color = c;
        m->sortingLayer = kOverlayLayer;
        m->sortingOrder = order;
        return m;
    };
    auto child = [&](const char* name, engine::Vec3 pos) {
        engine::GameObject* g = engine->CreateObject(name, root);
        g->transform().SetLocalPosition(pos);
        return g;
    };
    engine::GameObject* backdrop = child("TestAdvertBackdrop", {0, 0, 0});
    sprite(backdrop, "Ads/test_backdrop", {w, h}, 0);
    // Covers the whole view, so a ray from a touch beside the card meets the backdrop before the
    // game's objects behind it.
    auto* box = backdrop->AddComponent<engine::BoxCollider>();
    box->size = {w, h, 0.1f};
    // An advert is an activity of its own on a phone: the game pauses beneath it, and it
    // keeps to the camera of the scene it is over, also the next one after a restart.
    auto* cover = root->AddComponent<AppCover>();
    cover->depth = 1;
    cover->SetBackdrop(backdrop);
    engine::GameObject* card = child("TestAdvertCard", {0, 0.3f, -0.01f});
    sprite(card, "Ads/test_card", {4.4f, 5.2f}, 1);
    const engine::Color ink{0.24f, 0.16f, 0.12f, 1};
    text(child("TestAdvertTitle", {0, 2.42f, -0.02f}), "TEST ADVERT", 44, ink, 3);
    text(child("TestAdvertKind", {0, 1.35f, -0.02f}), KindName(ad->kind), 30, ink, 3);
    text(child("TestAdvertNote", {0, 0.55f, -0.02f}), "This advert is shown by the\ndesktop test advert service.", 22, ink, 3);
    engine::GameObject* counter = child("TestAdvertCountdown", {0, -0.3f, -0.02f});
    text(counter, "", 40, {0.85f, 0.35f, 0.2f, 1}, 3);
    countdown = counter->id();
    engine::GameObject* close = child("TestAdvertClose", {1.9f, 2.6f, -0.03f});
    sprite(close, "Ads/close", {0.6f, 0.6f}, 4);
    auto* closeBox = close->AddComponent<engine::BoxCollider>();
    // Sits 0.03 nearer the camera than the backdrop's box of equal depth, so a ray at the button
    // meets this one first.
    closeBox->size = {0.6f, 0.6f, 0.1f};
    closeButton = close->id();
    // Forgets a press left over from an earlier overlay, so that only a press made on this one can
    // close it.
    pressed.clear();
    // Writes the countdown text at once; it would otherwise be blank until the next frame.
    Tick(0);
    PostCall(ad->listener.opened);
    PostCall(ad->listener.impression);
    PostCall(ad->listener.paid, AdValue{ad->kind == AdKind::Rewarded ? 12000 : 8000, "USD"});
}

void DesktopAdService::State::EndOverlay(bool rewarded) {
    // The slot is emptied before any callback is posted, so a listener told of the close can show
    // the next advert.
    auto ad = std::move(playing);
    playing = nullptr;
    if (engine && overlay)
        if (engine::GameObject* g = engine->Lookup(overlay)) engine->Destroy(g);
    overlay = closeButton = countdown = 0;
    // With no advert playing there is nobody to tell.
    if (!ad) return;
    // The load is used up, and a new one is needed before the next showing.
    ad->loaded = false;
    // The reward is posted ahead of closed, so a listener that settles up on closing is told of it
    // first. Closed follows every ending: full play, early close and Destroy.
    if (rewarded) PostCall(ad->listener.rewardEarned);
    PostCall(ad->listener.closed);
}

// Advances the waiting loads first, then the advert on screen, so loads go on while one plays.
void DesktopAdService::State::Tick(double dt) {
    for (std::size_t i = 0; i < pending.size();) {
        pending[i].remaining -= dt;
        if (pending[i].remaining > 0) {
            ++i;
            continue;
        }
        // Moved out and erased before it is answered, so the answer may add loads without
        // upsetting the entry in use. The index stays put because the next entry has slid into its
        // place.
        PendingLoad done = std::move(pending[i]);
        pending.erase(pending.begin() + std::ptrdiff_t(i));
        if (done.answerNative) {
            done.answerNative();
            continue;
        }
        auto ad = done.ad.lock();
        // The handle was let go or destroyed during the wait, so nobody hears of this load and it
        // does not count towards the fills.
        if (!ad || ad->destroyed) continue;
        bool fails = Settings::Current().GetBool("desktop_ad_fails", false);
        // With failures switched on Fills is not asked, so the failed loads do not shift the fill
        // pattern.
        bool ok = !fails && Fills();
        ad->loaded = ok;
        PostCall(ad->listener.loadCompleted, ok, std::string(ok ? "" : fails ? "Internal error." : "No fill."));
    }
    if (!playing || !engine) return;
    playLeft -= dt;
    if (engine::GameObject* c = engine->Lookup(countdown))
        if (auto* m = c->GetComponent<engine::TextMesh>()) {
            // Rounds up, so 4.2 s left reads 5 and 0 appears only when the time is up. The max
            // stops a late frame from giving a negative number.
            int secs = int(std::ceil(std::max(0.0, playLeft)));
            m->text = std::string(playing->kind == AdKind::Rewarded ? "Reward in " : "Closes in ") + std::to_string(secs);
        }
    auto& in = engine->input();
    if (in.GetMouseButtonDown(0)) pressed = NameUnder(in.mousePosition());
    if (in.GetMouseButtonUp(0)) {
        // The button must be both pressed and released. Sliding on or off it does nothing, and any
        // release clears the press.
        bool onClose = !pressed.empty() && pressed == "TestAdvertClose" && NameUnder(in.mousePosition()) == pressed;
        pressed.clear();
        if (onClose) {
            engine::Log::Info("test advert: closed early, no reward");
            EndOverlay(false);
            return;
        }
    }
    // Only a rewarded advert played to its end earns the reward; the early close above passes
    // false.
    if (playLeft <= 0) EndOverlay(playing->kind == AdKind::Rewarded);
}

DesktopAdService::DesktopAdService() : state_(std::make_shared<State>()) {}
DesktopAdService::~DesktopAdService() = default;

void DesktopAdService::Initialize(const std::vector<std::string>& testDevices, std::function<void()> done) {
    engine::Log::Info("test adverts: ready (", testDevices.size(), " test devices)");
    state_->EnsureDriver();
    PostCall(done);
}

std::shared_ptr<AdHandle> DesktopAdService::Load(AdKind kind, const std::string& unitId, AdListener listener) {
    state_->EnsureDriver();
    // The component is added here and not in EnsureDriver because it needs the shared pointer to
    // the state, which State's own methods do not have. The check keeps it to one, as a second
    // would run Tick twice per frame.
    if (engine::Engine* e = state_->engine)
        if (engine::GameObject* g = e->Lookup(state_->driver); g && !g->GetComponent<TestAdvertDriver>())
            g->AddComponent<TestAdvertDriver>()->state = state_;
    auto ad = std::make_shared<State::Ad>(State::Ad{kind, unitId, std::move(listener)});
    if (kind != AdKind::Banner)
        state_->pending.push_back({Settings::Current().GetSeconds("desktop_ad_load_seconds", 1, 0, 60), ad, nullptr});
    return std::make_shared<DesktopHandle>(state_, ad);
}

void DesktopAdService::LoadNative(const std::string& unitId,
                                  std::function<void(std::shared_ptr<NativeAd>, const std::string&)> done) {
    state_->EnsureDriver();
    if (engine::Engine* e = state_->engine)
        if (engine::GameObject* g = e->Lookup(state_->driver); g && !g->GetComponent<TestAdvertDriver>())
            g->AddComponent<TestAdvertDriver>()->state = state_;
    // Weak: the answer waits in the state's own queue, and a strong copy there
    // would keep the state alive for ever.
    std::weak_ptr<State> weak = state_;
    // Runs from Tick when the wait is over, so the failure and fill settings are those of that
    // moment and not of the request. A failure posts a null advert with the reason, a success the
    // advert with an empty reason.
    auto answer = [weak, done, unitId] {
        auto st = weak.lock();
        if (!st) return;
        bool fails = Settings::Current().GetBool("desktop_ad_fails", false);
        if (fails || !st->Fills()) {
            PostCall(done, std::shared_ptr<NativeAd>(), std::string(fails ? "Internal error." : "No fill."));
            return;
        }
        NativeAdContent c;
        c.headline = "Test: Sunny Garden";
        c.body = "A native test advert from the desktop advert service.";
        c.callToAction = "OPEN";
        c.advertiser = "Test advertiser";
        c.icon = "Ads/native_icon";
        c.images = {"Ads/native_image"};
        PostCall(done, std::shared_ptr<NativeAd>(std::make_shared<DesktopNativeAd>(c)), std::string());
    };
    // No advert is linked, only the answer, which is how Tick tells a native load from the others.
    // There is no handle to drop, so the request is answered as long as the service lives and is
    // ticked.
    state_->pending.push_back({Settings::Current().GetSeconds("desktop_ad_load_seconds", 1, 0, 60), {}, answer});
}

}  // namespace platform
