/*
 * Turns a tap on one of two named objects into a request to the hub and then a delayed hand-over
 * to a loading screen. Update keeps the name of the pressed object in rez until the finger lifts,
 * and OkClicked and XClicked both start AskThenReload, differing only in the request string, which
 * a subclass may replace. The task ends by showing the loader and hiding this object.
 */
#include "ui/MikrofonEkranPrvaScenaAndroid.hpp"

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "services/Comunication.hpp"
#include "ui/Loader.hpp"

MikrofonEkranPrvaScenaAndroid::MikrofonEkranPrvaScenaAndroid() {
    Expose("OkClicked", &MikrofonEkranPrvaScenaAndroid::OkClicked);
    Expose("XClicked", &MikrofonEkranPrvaScenaAndroid::XClicked);
}

std::string MikrofonEkranPrvaScenaAndroid::NameUnderFinger() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    engine::RaycastHit hit;
    // The ray reaches 100 units; a miss gives an empty name, which the callers treat as nothing
    // hit.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit, 100)) return {};
    return hit.gameObject() ? hit.gameObject()->name() : std::string();
}

void MikrofonEkranPrvaScenaAndroid::SetPressed(const std::string& name, bool on) {
    if (name.empty()) return;
    if (auto* g = engine().Find(name))
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", on);
}

void MikrofonEkranPrvaScenaAndroid::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        const std::string hit = NameUnderFinger();
        if (!hit.empty()) {
            rez = hit;
            SetPressed(rez, true);
        }
    }
    // The tap counts only if press and release hit the same name. Sliding off the button runs no
    // action but still lifts its pressed look, so rez must be cleared after SetPressed has used
    // it.
    if (engine::Input::GetMouseButtonUp(0) && !rez.empty()) {
        pom = NameUnderFinger();
        if (pom == rez) {
            if (rez == "OkDugme") OkClicked();
            else if (rez == "xDugme") XClicked();
        }
        SetPressed(rez, false);
        rez.clear();
    }
}

void MikrofonEkranPrvaScenaAndroid::OkClicked() { StartTask("AskThenReload", AskThenReload(OkRequest())); }
void MikrofonEkranPrvaScenaAndroid::XClicked() { StartTask("AskThenReload", AskThenReload(XRequest())); }

// The request is taken by value because the coroutine still reads it after its first wait.
engine::Task MikrofonEkranPrvaScenaAndroid::AskThenReload(std::string request) {
    if (!request.empty()) engine().SendMessageTo("Comunication", request);
    co_await engine::WaitSeconds(0.1);
    // With a request the loader appears after 0.6 s in all, without one after 0.1 s.
    if (!request.empty()) co_await engine::WaitSeconds(0.5);
    ShowLoaderAndHide();
}

void MikrofonEkranPrvaScenaAndroid::ShowLoaderAndHide() {
    // The loader set on this object wins over the hub's.
    engine::GameObject* l = loader;
    if (!l && Comunication::cs) l = Comunication::cs->loader();
    // The prompt outlives the scenes; the current scene's own loading screen is the last resort.
    if (!l)
        if (auto* found = engine().FindObjectOfType<Loader>(true)) l = &found->gameObject();
    if (l) l->SetActive(true);
    else engine::Log::Warning("microphone prompt: no loading screen to reload the house with");
    gameObject().SetActive(false);
}
