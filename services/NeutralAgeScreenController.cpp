/*
 * Lets the player pick a birth year from a looping wheel of labels and hands the resulting age to
 * acceptBtnAction. The wheel holds the years plus one placeholder, which is where it starts and
 * which cannot be confirmed. An arrow press sets a direction flag, Update glides the labels one
 * slot per step, and ShiftUp or ShiftDown then rotates the label array, moves currentIndex_ and
 * rewrites the texts. Init must run before all this, because it records the slot layout that the
 * steps return to.
 */
#include "services/NeutralAgeScreenController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/TextMesh.hpp"
#include "services/GateButton.hpp"

namespace {
constexpr float kFastestStep = 0.6f;
constexpr float kStepEasing = 0.015f;

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

// The % operator keeps the sign of k, so a step below zero needs the correction: with 72 entries,
// -1 becomes 71 and 72 becomes 0. An empty range gives 0 instead of dividing by zero.
int NeutralAgeScreenController::Wrap(int k, int yearRange) {
    if (yearRange <= 0) return 0;
    const int m = k % yearRange;
    return m < 0 ? m + yearRange : m;
}

// The placeholder takes up one index, so the years after it sit one place later. From 1950 with
// the placeholder at 50, index 49 reads 1999 and index 51 reads 2000.
std::string NeutralAgeScreenController::LabelAt(int k, int startYear, int yearRange, int initialIndex) {
    const int m = Wrap(k, yearRange);
    if (m == initialIndex) return kPlaceholder;
    return std::to_string(m < initialIndex ? startYear + m : startYear + m - 1);
}

// Both sides of the placeholder give endYear minus the chosen year minus 1, the age before that
// year's birthday. For 1950 to 2020 with the placeholder at 50, index 49 (1999) gives 20 and index
// 51 (2000) gives 19.
int NeutralAgeScreenController::AgeFor(int index, int startYear, int endYear, int initialIndex) {
    int age = endYear - index - startYear;
    if (index < initialIndex) age -= 1;
    // The year itself was chosen: someone born this year is 0, not -1.
    return std::max(0, age);
}

void NeutralAgeScreenController::Awake() {
    if (endYear == 0) endYear = engine::Clock::Now().Year();
    Expose("DownArrowPressed", &NeutralAgeScreenController::DownArrowPressed);
    Expose("DownArrowReleased", &NeutralAgeScreenController::DownArrowReleased);
    Expose("UpArrowPressed", &NeutralAgeScreenController::UpArrowPressed);
    Expose("UpArrowReleased", &NeutralAgeScreenController::UpArrowReleased);
    Expose("ConfirmBtnClicked", &NeutralAgeScreenController::ConfirmBtnClicked);
}

void NeutralAgeScreenController::Start() { Init(); }

void NeutralAgeScreenController::Init() {
    // Start and ActivateScreen both call this; a second run would record positions in mid-glide as
    // the slots and lose the player's choice.
    if (ready_) return;
    ready_ = true;
    if (endYear < startYear) {
        engine::Log::Warning("age picker: the last year ", endYear, " is before the first ", startYear, "; offering only ",
                             startYear);
        endYear = startYear;
    }
    // Both end years count, plus one entry for the placeholder: 1950 to 2020 gives 71 years and 72
    // entries.
    yearRange_ = endYear - startYear + 2;
    // The placeholder stands where the starting age would be: 2020 - 1950 - 20 is index 50. The
    // clamp keeps it on the wheel when that age does not fit the range.
    initialIndex_ = std::clamp(endYear - startYear - initilAge, 0, yearRange_ - 1);
    currentIndex_ = initialIndex_;
    size_ = int(TransformsArray.size());
    middle_ = size_ / 2;
    lerpTime_ = initialLerpTime;
    initialPositions_.clear();
    initialScales_.clear();
    initialAlphas_.clear();
    for (int i = 0; i < size_; ++i) {
        // Size and opacity fall off with the distance from the middle: five labels and a
        // scaleFactor of 0.8 give 0.64, 0.8, 1, 0.8, 0.64. These values belong to the slots, not
        // to the labels, which change slots later.
        const int away = std::abs(middle_ - i);
        const float scale = std::pow(scaleFactor, float(away));
        const float alpha = std::pow(alphaFactor, float(away));
        engine::GameObject* label = TransformsArray[std::size_t(i)];
        initialPositions_.push_back(label->transform().localPosition());
        initialScales_.push_back({scale, scale, 0});
        initialAlphas_.push_back(alpha);
    }
    ResetLabels();
    Refresh();
    if (confirmBtn) confirmBtn->onClick = [this] { ConfirmBtnClicked(); };
    if (size_ % 2 == 0) engine::Log::Error("Scroller has to have odd number of elements!!!");
}

// Slot 0 holds the latest year and the middle slot the current one: with five labels and
// currentIndex_ 50, the slots read indexes 52, 51, 50, 49, 48.
std::string NeutralAgeScreenController::SlotText(int i) const {
    return LabelAt(currentIndex_ + middle_ - i, startYear, yearRange_, initialIndex_);
}

void NeutralAgeScreenController::Refresh() {
    for (int i = 0; i < size_; ++i)
        if (auto* t = TransformsArray[std::size_t(i)]->GetComponent<engine::TextMesh>()) t->text = SlotText(i);
    if (confirmBtn) confirmBtn->SetInteractable(currentIndex_ != initialIndex_);
}

void NeutralAgeScreenController::Show(int label, bool on) {
    // With no labels the callers' size_ - 1 is -1, which the range check turns into no action.
    if (label >= 0 && label < size_) TransformsArray[std::size_t(label)]->SetActive(on);
}

void NeutralAgeScreenController::ResetLabels() {
    for (int i = 0; i < size_; ++i) {
        engine::GameObject* label = TransformsArray[std::size_t(i)];
        label->transform().SetLocalPosition(initialPositions_[std::size_t(i)]);
        label->transform().SetLocalScale(initialScales_[std::size_t(i)]);
        if (auto* t = label->GetComponent<engine::TextMesh>()) t->color.a = initialAlphas_[std::size_t(i)];
        label->SetActive(true);
    }
}

// Init needs the endYear that Awake fills in when it is 0, so the object is switched on first.
void NeutralAgeScreenController::ActivateScreen() {
    gameObject().SetActive(true);
    Init();
}

void NeutralAgeScreenController::DeactivateScreen() { gameObject().SetActive(false); }

void NeutralAgeScreenController::DownArrowPressed() {
    continueLerpDown_ = continueLerpUp_ = false;
    currentLerpTime_ = 0;
    lerpTime_ = initialLerpTime;
    // The label in slot 0 has to cross to the far end during this step, so it is hidden while it
    // travels.
    Show(0, false);
    LerpYearsUp = true;
}

void NeutralAgeScreenController::DownArrowReleased() {
    // Lets the step under way finish after the release, so a quick tap still moves a full year.
    continueLerpDown_ = true;
    LerpYearsUp = false;
}

void NeutralAgeScreenController::UpArrowPressed() {
    continueLerpDown_ = continueLerpUp_ = false;
    currentLerpTime_ = 0;
    lerpTime_ = initialLerpTime;
    Show(size_ - 1, false);
    LerpYearDown = true;
}

void NeutralAgeScreenController::UpArrowReleased() {
    continueLerpUp_ = true;
    LerpYearDown = false;
}

// Each call starts from where the label stands now, not from its old slot, so the glide eases and
// a press in mid-step causes no jump. Five labels at 0.02 seconds a frame advance the clock by
// 0.1, so a step of 0.6 is used up in about six frames.
void NeutralAgeScreenController::MoveToward(int label, int slot) {
    // The clock runs once per label moved, as the step was always tuned.
    currentLerpTime_ += engine::Time::deltaTime();
    const float t = std::clamp(lerpTime_ > 0 ? currentLerpTime_ / lerpTime_ : 1.0f, 0.0f, 1.0f);
    engine::GameObject* g = TransformsArray[std::size_t(label)];
    engine::Transform& tr = g->transform();
    tr.SetLocalPosition(Lerp(tr.localPosition(), initialPositions_[std::size_t(slot)], t));
    engine::Vec3 s = Lerp(tr.localScale(), initialScales_[std::size_t(slot)], t);
    tr.SetLocalScale({s.x, s.y, 0});
    if (auto* text = g->GetComponent<engine::TextMesh>())
        text->color.a += (initialAlphas_[std::size_t(slot)] - text->color.a) * t;
}

void NeutralAgeScreenController::Update() {
    // Without labels the % size_ below would divide by zero.
    if (!ready_ || size_ == 0) return;
    if (LerpYearsUp || continueLerpDown_) {
        // Each frame closes 1.5 percent of the gap to kFastestStep: 1.0 becomes 0.994. A held
        // arrow keeps this value from step to step, and a new press resets it.
        lerpTime_ += (kFastestStep - lerpTime_) * kStepEasing;
        if (currentLerpTime_ >= lerpTime_) {
            // This ends the step kept alive by a release; if the arrow is still held, LerpYearsUp
            // starts the next one.
            continueLerpDown_ = false;
            currentLerpTime_ = lerpTime_;
            ShiftUp();
        } else {
            for (int i = 0; i < size_; ++i) MoveToward((i + 1) % size_, i);
        }
    } else if (LerpYearDown || continueLerpUp_) {
        lerpTime_ += (kFastestStep - lerpTime_) * kStepEasing;
        if (currentLerpTime_ >= lerpTime_) {
            continueLerpUp_ = false;
            currentLerpTime_ = lerpTime_;
            ShiftDown();
        } else {
            for (int i = 0; i < size_; ++i) MoveToward(i, (i + 1) % size_);
        }
    }
}

void NeutralAgeScreenController::ShiftUp() {
    // The order matters: the labels change places in the array first, then snap to their new
    // slots, then get their texts. The index falls by one along with the rotation, so the labels
    // that glided keep their year and the one that crossed over gets a new one.
    std::rotate(TransformsArray.begin(), TransformsArray.begin() + 1, TransformsArray.end());
    ResetLabels();
    Show(0, false);
    currentLerpTime_ = 0;
    currentIndex_ = Wrap(currentIndex_ - 1, yearRange_);
    Refresh();
}

void NeutralAgeScreenController::ShiftDown() {
    // Rotating through the reverse iterators brings the last label to the front, the mirror of
    // ShiftUp.
    std::rotate(TransformsArray.rbegin(), TransformsArray.rbegin() + 1, TransformsArray.rend());
    ResetLabels();
    Show(size_ - 1, false);
    currentLerpTime_ = 0;
    currentIndex_ = Wrap(currentIndex_ + 1, yearRange_);
    Refresh();
}

void NeutralAgeScreenController::ConfirmBtnClicked() {
    // Checked again although the button is disabled on the placeholder, because this method is
    // also exposed by name.
    if (!ready_ || currentIndex_ == initialIndex_) return;
    const int age = AgeFor(currentIndex_, startYear, endYear, initialIndex_);
    // The age is the player's personal data: the log says only that one was chosen.
    engine::Log::Info("age picker: an age was confirmed");
    if (acceptBtnAction) acceptBtnAction(age);
}
