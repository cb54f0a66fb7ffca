/*
 * Turns the touch of a tool into progress on one spot and passes the result to DentistController.
 * CollisionD and ExitCollisionD set and clear a flag per tool type, and Update does the work
 * behind the flags while dentistMouseDown is true; scraping alone happens at once, inside
 * CollisionD. When the finger lifts, Update clears the flags, so a half-faded spot keeps its
 * colour and goes on from there at the next touch.
 */
#include "rooms/DCaries.hpp"

#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "rooms/DentistController.hpp"

namespace {
// Fifty steps of 0.02 bring the scale from 1 to 0.02 in about half a second; the part is then
// switched off.
constexpr int kShrinkSteps = 50;
constexpr float kShrinkStep = 0.02f;
constexpr double kShrinkTick = 0.01;
}  // namespace

DCaries::DCaries() {
    Expose("CollisionD", &DCaries::CollisionD);
    Expose("ExitCollisionD", &DCaries::ExitCollisionD);
    Expose("StartCaries1", &DCaries::StartCaries1);
    Expose("StartCaries2", &DCaries::StartCaries2);
    Expose("StartCaries3", &DCaries::StartCaries3);
    Expose("StartCaries4", &DCaries::StartCaries4);
    Expose("EndCaries1", &DCaries::EndCaries1);
    Expose("EndCaries2", &DCaries::EndCaries2);
    Expose("EndCaries3", &DCaries::EndCaries3);
    Expose("EndCaries4", &DCaries::EndCaries4);
    Expose("Fixed1", &DCaries::Fixed1);
    Expose("Fixed2", &DCaries::Fixed2);
    Expose("Fixed3", &DCaries::Fixed3);
    Expose("Fixed4", &DCaries::Fixed4);
}

void DCaries::CollisionD(int index) {
    switch (index) {
        case 0:
            if (Ctype == CariesType::type0) bool1 = true;
            break;
        // The scaler scrapes a plaque on first touch; it need not stay.
        case 1:
            if (Ctype == CariesType::type1) Fixed2();
            break;
        case 2:
            if (Ctype == CariesType::type2) bool3 = true;
            break;
        case 3:
            if (Ctype == CariesType::type3) bool4 = true;
            break;
        default:
            break;
    }
}

void DCaries::ExitCollisionD(int index) {
    switch (index) {
        case 0: bool1 = false; break;
        case 1: bool2 = false; break;
        case 2: bool3 = false; break;
        case 3: bool4 = false; break;
        default: break;
    }
}

void DCaries::StartCaries2() {
    bool2 = true;
    Fixed2();
}

// Each call covers a share of what is left, so the colour nears the target without quite landing,
// and callers pass a threshold. With amount 0.033, an alpha of 1 falls below 0.1 after 69 calls.
template <class Done> bool DCaries::Fade(float amount, float toAlpha, Done&& done) {
    const engine::Color target{1, 1, 1, toAlpha};
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* s = t.GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>();
        if (!s) continue;
        s->color = engine::Color::Lerp(s->color, target, amount);
        // Children after this one are not moved in this call; Fixed1 and Fixed3 then give all of
        // them the final colour.
        if (done(s->color)) return true;
    }
    return false;
}

void DCaries::SetChildColours(float alpha) {
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* s = t.GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>()) s->color = {1, 1, 1, alpha};
}

void DCaries::Update() {
    if (!DentistController::dentistMouseDown) {
        if (SoundController::sc)
            for (int id : {38, 39, 40}) SoundController::sc->StopLoopSound(id);
        // One spot tells the controller the finger is up, once after each release.
        if (DentistController::oneEndFix) {
            DentistController::oneEndFix = false;
            if (dentistController) dentistController->EndFix();
        }
        bool1 = bool2 = bool3 = bool4 = false;
        return;
    }
    DentistController::oneEndFix = true;
    if (bool1) {
        if (Fade(lerpColorFloat1, 0, [](const engine::Color& c) { return c.a < 0.1f; })) Fixed1();
        if (dentistController) dentistController->Fixxx();
    }
    if (bool3 && Fade(lerpColorFloat3, 1, [](const engine::Color& c) { return c.g > 0.98f; })) Fixed3();
    if (bool4) Fixed4();
}

void DCaries::Fixed1() {
    SetChildColours(0);
    // A faded spot still under the drill passes the fade test again each frame; this keeps it from
    // being counted twice.
    if (sentFixed1) return;
    sentFixed1 = true;
    if (dentistController) dentistController->Finished1();
}

void DCaries::Fixed2() {
    bool2 = false;
    auto* anim = gameObject().GetComponent<engine::Animator>();
    // The animator's parameter remembers that the plaque is gone, so a second touch makes no sound
    // and no report.
    if (anim && anim->GetBool("scaleoff")) return;
    if (SoundController::sc) SoundController::sc->PlaySound(kScrapeSound);
    if (anim) anim->SetBool("scaleoff", true);
    // The sibling index is the plaque's number in the controller's checkedPlaque, so the order of
    // plaques under their parent matters.
    if (dentistController) dentistController->FinishedOnePlaque(transform().GetSiblingIndex());
}

void DCaries::Fixed3() {
    SetChildColours(1);
    if (dentistController) dentistController->Finished3();
}

// Update calls this on each frame of contact; the flag keeps one Shrink running instead of
// starting it over.
void DCaries::Fixed4() {
    if (fixedCorStarted) return;
    fixedCorStarted = true;
    StartTask("Shrink", Shrink());
}

engine::Task DCaries::Shrink() {
    engine::Transform* part = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    for (int i = 0; i < kShrinkSteps; ++i) {
        const float s = 1 - kShrinkStep * float(i);
        if (part) part->SetLocalScale({s, s, 1});
        co_await engine::WaitSeconds(kShrinkTick);
    }
    if (part) part->gameObject().SetActive(false);
    ReportDrop();
    fixedCorStarted = false;
}

// Shrink and OnDisable both end here, and fixed4 lets only the first report through.
void DCaries::ReportDrop() {
    if (fixed4) return;
    fixed4 = true;
    if (dentistController) dentistController->Finished4();
}

void DCaries::OnDisable() {
    if (!fixedCorStarted) return;
    // The shrink ends with the object; the drop still counts.
    StopTask("Shrink");
    fixedCorStarted = false;
    if (transform().childCount() > 0) {
        engine::Transform* part = transform().GetChild(0);
        part->SetLocalScale({0, 0, 0});
        part->gameObject().SetActive(false);
    }
    ReportDrop();
}
