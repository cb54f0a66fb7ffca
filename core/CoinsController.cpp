/*
 * Holds the coin balance in ConstSet::coinsCount and lets the on-screen number chase it. Increases
 * and spending go through SetBalance, which clamps, stores and flushes; Update notices the
 * difference and moves the shown number in steps. Start and a resume set the shown number straight
 * to the balance instead.
 */
#include "core/CoinsController.hpp"

#include <algorithm>
#include <string>

#include "core/ConstSet.hpp"
#include "core/Languages.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"

using engine::PlayerPrefs;

namespace {
constexpr float kCountInterval = 0.01f;
}

CoinsController::CoinsController() {
    Expose("IncreaseCoins", &CoinsController::IncreaseCoins);
    Expose("SmanjiBrojKoina", &CoinsController::SmanjiBrojKoina);
    Expose("RefreshCoinsCount", &CoinsController::RefreshCoinsCount);
}

int CoinsController::DigitCount(int value) {
    int digits = 1;
    for (value = std::max(value, 0); value >= 10; value /= 10) ++digits;
    return digits;
}

// Step size shrinks with the gap. A rise of 1,000 takes two steps of 400, ten of 10, eighteen of 5
// and ten of 1, 40 in all; each rising step is smaller than the gap that selects it, so a rise
// never overshoots.
int CoinsController::NextShownCount(int shown, int balance) {
    if (shown < balance) {
        const int d = balance - shown;
        return shown + (d > 500 ? 400 : d > 100 ? 10 : d > 10 ? 5 : 1);
    }
    if (shown > balance) {
        // The last step may overshoot by one; the rise on a later frame makes it good.
        const int d = shown - balance;
        return shown - (d > 500 ? 51 : d > 100 ? 11 : d > 10 ? 6 : 2);
    }
    return shown;
}

int CoinsController::ReadStoredBalance() {
    const int raw = PlayerPrefs::GetInt("coinsCount", kResumeDefault);
    const int v = std::clamp(raw, 0, kMaxCoins);
    if (v != raw) engine::Log::Warning("CoinsController: stored \"coinsCount\" = ", raw, " is out of range, using ", v);
    return v;
}

// Callers add or subtract in 64 bits, so the result reaches the clamp without overflowing.
void CoinsController::SetBalance(long long value) {
    ConstSet::coinsCount = int(std::clamp<long long>(value, 0, kMaxCoins));
    PlayerPrefs::SetInt("coinsCount", ConstSet::coinsCount);
    // Coins are bought with money: a change must survive the process being killed.
    PlayerPrefs::Save();
}

// The digit count is taken from the clamped balance, not from the number still shown, so the frame
// has room before the labels count up. Spending does not call the hook.
void CoinsController::IncreaseCoins(int noCoins) {
    SetBalance((long long)ConstSet::coinsCount + noCoins);
    if (onDigitsChanged) onDigitsChanged(DigitCount(ConstSet::coinsCount));
}

// A cost above the balance leaves 0 rather than being refused; CheckIsEnoughCoins is the one that
// refuses.
void CoinsController::SmanjiBrojKoina(int broj) {
    if (broj < 0) {
        engine::Log::Warning("CoinsController: refusing to spend a negative amount ", broj);
        return;
    }
    SetBalance((long long)ConstSet::coinsCount - broj);
}

// This also takes the coins when it returns true, so a caller that then calls SmanjiBrojKoina
// charges twice.
bool CoinsController::CheckIsEnoughCoins(int broj) {
    if (broj < 0) {
        engine::Log::Warning("CoinsController: refusing to spend a negative amount ", broj);
        return false;
    }
    if (ConstSet::coinsCount < broj) return false;
    SetBalance((long long)ConstSet::coinsCount - broj);
    return true;
}

// Only the balance changes here; the labels count towards it in later updates.
void CoinsController::RefreshCoinsCount() { ConstSet::coinsCount = ReadStoredBalance(); }

void CoinsController::WriteLabels() {
    const std::string text = std::to_string(currentlyShownCoinsCount);
    // Remembered with every write so that Update can tell when the language has changed since.
    labelsLanguage_ = Languages::Current();
    // Through the text service, so Arabic counts in the digits the rest of the screen uses.
    for (engine::TextMesh* t : coinsTexts)
        if (t) Localization::ShowOn(*t, text);
}

void CoinsController::Start() {
    ConstSet::coinsCount = std::clamp(ConstSet::coinsCount, 0, kMaxCoins);
    currentlyShownCoinsCount = ConstSet::coinsCount;
    WriteLabels();
    // Marks that Start has run; a resume before that is ignored by OnApplicationPause.
    pauza = true;
}

void CoinsController::CheckDeveloperButton() {
    if (!HudCamera || !engine::Input::GetMouseButtonUp(0)) return;
    const engine::Vec3 p = engine::Input::mousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(HudCamera->ScreenPointToRay({p.x, p.y}), hit, kDeveloperButtonReach)) return;
    // The button is recognised by its object name alone, so renaming that object disables it.
    if (hit.gameObject() && hit.gameObject()->name() == "PareDugme") IncreaseCoins(kDeveloperButtonCoins);
}

void CoinsController::Update() {
    CheckDeveloperButton();
    // A language change rewrites the count in the new language's digits.
    if (Languages::Current() != labelsLanguage_) WriteLabels();
    // Comparing on each update catches a balance written by any code, not just by this class.
    const int balance = ConstSet::coinsCount;
    if (currentlyShownCoinsCount == balance) return;
    const float now = engine::Time::time();
    // At most one step per frame, and more than 0.01 s apart: at 60 frames a second each frame
    // steps, so a gain of 1,000 takes about 0.7 s.
    if (now - changeStep <= kCountInterval) return;
    changeStep = now;
    currentlyShownCoinsCount = NextShownCount(currentlyShownCoinsCount, balance);
    WriteLabels();
}

void CoinsController::OnApplicationPause(bool paused) {
    if (paused || !pauza) return;
    // Another part of the app (a restored save, a purchase) may have written the
    // store while we were away.
    ConstSet::coinsCount = ReadStoredBalance();
    // The shown number jumps with the balance, so a change made while away is not counted out on
    // screen.
    currentlyShownCoinsCount = ConstSet::coinsCount;
    WriteLabels();
}
