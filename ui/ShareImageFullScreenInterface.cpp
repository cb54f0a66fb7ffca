/*
 * Pages through photo files numbered 0 to brojka, where numbers may be missing, using two picture
 * objects that take turns: a slide loads into the one prikazanPrimarni does not mark, flips the
 * flag and triggers both animators. Update turns a press and release on the same object into
 * KlikNa2DObjekat, which branches on the object's name. Arrows and delete move to another photo,
 * while shares run as delayed tasks that send a file path to the "Comunication" object. Slides set
 * trenutnoPrikazan; delete, the shares and the shownPhoto callback read it.
 */
#include "ui/ShareImageFullScreenInterface.hpp"

#include <filesystem>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Texture2D.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/ScreenShotController.hpp"
#include "services/TapPicker.hpp"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

ShareImageFullScreenInterface::ShareImageFullScreenInterface() {
    Expose("PomeriLevo", &ShareImageFullScreenInterface::PomeriLevo);
    Expose("PomeriDesno", &ShareImageFullScreenInterface::PomeriDesno);
    Expose("ProveriKolikoSlikaIma", &ShareImageFullScreenInterface::ProveriKolikoSlikaIma);
    Expose("KlikNa2DObjekat", &ShareImageFullScreenInterface::KlikNa2DObjekat);
    Expose("ButtonClicked", &ShareImageFullScreenInterface::ButtonClicked);
}

// The error_code overload makes a failed lookup count as no photo instead of throwing.
bool ShareImageFullScreenInterface::PhotoExists(int n) {
    std::error_code ec;
    return fs::is_regular_file(ScreenShotController::PhotoFile(n), ec);
}

std::string ShareImageFullScreenInterface::IgoFile(const std::string& png) {
    return fs::path(png).replace_extension(".igo").string();
}

void ShareImageFullScreenInterface::RemoveLeftoverCopies() {
    if (ConstSet::path.empty() || engine::Application::persistentDataPath().empty()) return;
    std::error_code ec;
    for (fs::directory_iterator it(ConstSet::path, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".igo" || p.filename().string().rfind("Photo0", 0) != 0) continue;
        // A separate error code, because the loop condition tests ec: a copy that cannot be
        // removed must not end the sweep.
        std::error_code rm;
        fs::remove(p, rm);
    }
}

void ShareImageFullScreenInterface::OnEnable() {
    // The callback captures this, so OnDisable has to clear it again.
    Comunication::shownPhoto = [this] { return trenutnoPrikazan; };
    engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("ScreenShotEkran"));
    Opening();
}

void ShareImageFullScreenInterface::OnDisable() {
    Comunication::shownPhoto = nullptr;
    pressed_ = nullptr;
}

void ShareImageFullScreenInterface::Opening() {
    // No share is under way while the screen was hidden: any copy is a leftover.
    RemoveLeftoverCopies();
    prikazanPrimarni = true;
    brojka = PlayerPrefs::GetInt("brojka", 0);
    trenutnoPrikazan = brojka;
    // Deleted photos leave gaps in the numbering, so the search steps down until a file exists:
    // with brojka 5 and no file 4, it loads file 3.
    for (int n = brojka - 1; n >= 0; --n) {
        if (!PhotoExists(n)) continue;
        PromeniMaterijal(ScreenShotController::PhotoFile(n), false);
        ShowArrows(true);
        return;
    }
    ShowArrows(false);
}

void ShareImageFullScreenInterface::ShowArrows(bool on) {
    if (StrelicaLevo) StrelicaLevo->SetActive(on);
    if (StrelicaDesno) StrelicaDesno->SetActive(on);
}

void ShareImageFullScreenInterface::PromeniMaterijal(const std::string& path, bool primarni) {
    engine::GameObject* picture = primarni ? slika : slika2;
    engine::SpriteRenderer* drawn = primarni ? matGlavni : matGlavni2;
    if (drawn) drawn->texture = engine::Texture2D::LoadPng(path);
    const float ratio = ScreenShotController::odnosShareSlika;
    // The height stays 6 and the width follows the ratio, so a ratio of 1.5 gives 9 by 6.
    if (picture) picture->transform().SetLocalScale({ratio * 6, 6, 0.1f});
}

// The target file must exist. The new photo goes into the picture the flag does not mark before
// the flag flips, so the marked one keeps its texture for the animation. The closing count hides
// the arrows when the target is the only photo left.
void ShareImageFullScreenInterface::Slide(int target, const char* trigger) {
    trenutnoPrikazan = target;
    PromeniMaterijal(ScreenShotController::PhotoFile(target), !prikazanPrimarni);
    prikazanPrimarni = !prikazanPrimarni;
    if (anim1Slika) anim1Slika->SetTrigger(trigger);
    if (anim2Slika) anim2Slika->SetTrigger(trigger);
    ProveriKolikoSlikaIma();
}

// Takes the nearest lower number that has a file, then wraps round and searches down from brojka.
// With files 1, 3 and 4 and brojka 4, going left from 3 gives 1, and from 1 gives 4.
void ShareImageFullScreenInterface::PomeriLevo() {
    engine::Resources::UnloadUnusedAssets();
    int target = -1;
    for (int n = trenutnoPrikazan - 1; n >= 0 && target < 0; --n)
        if (PhotoExists(n)) target = n;
    // The current number is skipped, so a lone photo never slides to itself and target stays -1.
    for (int n = brojka; n >= 0 && target < 0; --n)
        if (n != trenutnoPrikazan && PhotoExists(n)) target = n;
    // No other photo exists. The count below then decides: if the current file is still there the
    // screen stays, and if it was just deleted the screen closes.
    if (target < 0) {
        ShowArrows(false);
        ProveriKolikoSlikaIma();
        return;
    }
    Slide(target, "idiLevo");
}

// The mirror of PomeriLevo: nearest higher number first, then up from 0.
void ShareImageFullScreenInterface::PomeriDesno() {
    engine::Resources::UnloadUnusedAssets();
    int target = -1;
    for (int n = trenutnoPrikazan + 1; n <= brojka && target < 0; ++n)
        if (PhotoExists(n)) target = n;
    for (int n = 0; n <= brojka && target < 0; ++n)
        if (n != trenutnoPrikazan && PhotoExists(n)) target = n;
    if (target < 0) {
        ShowArrows(false);
        ProveriKolikoSlikaIma();
        return;
    }
    Slide(target, "idiDesno");
}

// Counting stops at two, because only none, one and more than one lead to different results.
void ShareImageFullScreenInterface::ProveriKolikoSlikaIma() {
    int count = 0;
    for (int n = brojka; n >= 0 && count < 2; --n)
        if (PhotoExists(n)) ++count;
    if (count > 1) return;
    ShowArrows(false);
    if (count == 0 && ctrlFlow) ctrlFlow->ActivateAppropriateRoom();
}

void ShareImageFullScreenInterface::Update() {
    if (ConstSet::dialogActive) {
        pressed_ = nullptr;
        return;
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        pressed_ = nullptr;
        if (SoundController::sc) SoundController::sc->PlaySound(0);
        // While Chartboost is set, Escape only asks for it to be dismissed and this screen stays
        // open.
        if (Comunication::Chartboost) engine().SendMessageTo("Comunication", "SkloniChartboost");
        else if (ctrlFlow) ctrlFlow->ActivateAppropriateRoom();
        return;
    }
    auto flag = [](engine::GameObject* g, bool on) {
        if (g)
            if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", on);
    };
    if (engine::Input::GetMouseButtonDown(0)) {
        // A press still held from before loses its highlight before the new one is recorded.
        flag(pressed_, false);
        pressed_ = ui::ObjectUnderPointer(HudCamera);
        pom = pressed_ ? pressed_->name() : std::string();
        flag(pressed_, true);
    }
    if (engine::Input::GetMouseButtonUp(0) && pressed_) {
        engine::GameObject* was = pressed_;
        // Cleared before the click is handled, because the handler may leave this screen. The name
        // was saved in pom at the press, and the click counts only if the pointer is still over
        // the same object.
        pressed_ = nullptr;
        flag(was, false);
        if (ui::ObjectUnderPointer(HudCamera) == was) KlikNa2DObjekat(pom);
    }
}

// Names outside this list do nothing and make no sound, so renaming a button object in the scene
// disconnects it here.
void ShareImageFullScreenInterface::KlikNa2DObjekat(const std::string& name) {
    auto click = [] {
        if (SoundController::sc) SoundController::sc->PlaySound(0);
    };
    if (name == "LeftArrow") {
        click();
        PomeriLevo();
    } else if (name == "RightArrow") {
        click();
        PomeriDesno();
    } else if (name == "ExitButton") {
        click();
        if (ctrlFlow) ctrlFlow->ActivateAppropriateRoom();
    } else if (name == "DeleteDugme") {
        click();
        const std::string file = ScreenShotController::PhotoFile(trenutnoPrikazan);
        std::error_code ec;
        fs::remove(file, ec);
        // A failed deletion is only logged and the move to another photo still happens. A file
        // that was already gone sets no error.
        if (ec) engine::Log::Warning("photos: cannot delete Photo0", trenutnoPrikazan, ".png: ", ec.message());
        // Its copy for a photo app goes with it.
        fs::remove(IgoFile(file), ec);
        // Moving on after the deletion also covers the last photo: no target is found, the count
        // is 0 and the screen closes.
        PomeriLevo();
    } else if (name == "InstagramDugme") {
        click();
        engine::Resources::UnloadUnusedAssets();
        StartTask("ShareInstagram", ShareInstagram());
    } else if (name == "TwitterDugme") {
        click();
        engine::Resources::UnloadUnusedAssets();
        StartTask("ShareTwitter", ShareLater("TwitterShareSlike"));
    } else if (name == "FaceDugme") {
        click();
        engine::Resources::UnloadUnusedAssets();
        StartTask("ShareFace", ShareLater("FaceShareSlike"));
    } else if (name == "TumblrDugme") {
        click();
        engine::Resources::UnloadUnusedAssets();
        StartTask("ShareTumblr", ShareTumblr());
    } else if (name == "DefaultDugme") {
        click();
        engine::Resources::UnloadUnusedAssets();
        StartTask("ShareDefault", ShareLater("DefaultShareSlike"));
    }
}

// The message is sent only when the lookup finds the receiver.
void ShareImageFullScreenInterface::Hand(const char* message, const std::string& path) {
    if (engine().FindNeeded("Comunication", "share")) engine().SendMessageTo("Comunication", message, path);
}

engine::Task ShareImageFullScreenInterface::ShareInstagram() {
    putanjaZaSerovanje = ScreenShotController::PhotoFile(trenutnoPrikazan);
    // The path is fixed before the wait in a local, since another share or an arrow tap during the
    // delay can change putanjaZaSerovanje and trenutnoPrikazan.
    const std::string png = putanjaZaSerovanje;
    const std::string copy = IgoFile(png);
    std::error_code ec;
    // Made like every file of the data folder: from the photo itself, never through a planted name.
    if (!fs::exists(fs::symlink_status(copy, ec)))
        if (const auto bytes = engine::Texture2D::ReadPngFile(png, false)) engine::WriteFileAtomically(copy, *bytes);
    co_await engine::WaitSeconds(kShareDelay);
    Hand("InstagramShareSlike", png);
    // The share sheet has taken its own copy of the photo by now: this one is litter.
    fs::remove(copy, ec);
}

// Unlike the other two shares, this reads trenutnoPrikazan after the wait, so an arrow tap within
// the 0.5 s changes which photo is sent. The message pointer must outlive the wait; the callers
// pass string literals.
engine::Task ShareImageFullScreenInterface::ShareLater(const char* message) {
    co_await engine::WaitSeconds(kShareDelay);
    putanjaZaSerovanje = ScreenShotController::PhotoFile(trenutnoPrikazan);
    Hand(message, putanjaZaSerovanje);
}

engine::Task ShareImageFullScreenInterface::ShareTumblr() {
    putanjaZaSerovanje = ScreenShotController::PhotoFile(trenutnoPrikazan);
    // Kept in a local across the wait, so the photo current at the tap is the one sent.
    const std::string path = putanjaZaSerovanje;
    co_await engine::WaitSeconds(kShareDelay);
    Hand("TumbrlShareSlike", path);
}
