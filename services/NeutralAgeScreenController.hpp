#pragma once
// The year-of-birth picker: a short column of years around a "----" placeholder,
// stepped by two arrows (held, they keep stepping, faster and faster) and
// confirmed once a real year is chosen. It hands over an age in whole years,
// counted as if this year's birthday had not come yet.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
}
class GateButton;

class NeutralAgeScreenController : public engine::Component {
public:
    static constexpr const char* kPlaceholder = "----";

    // ---- scene data ----
    std::vector<engine::GameObject*> TransformsArray;  // labels in slot order; odd count, middle selected
    GateButton* confirmBtn = nullptr;
    int startYear = 1900;
    int endYear = 0;  // 0: the current year when the picker is created
    int initilAge = 18;
    float initialLerpTime = 2;
    float scaleFactor = 0.8f, alphaFactor = 0.55f;
    std::function<void(int)> acceptBtnAction;

    bool LerpYearsUp = false, LerpYearDown = false;

    // ---- list maths ----
    // The list position k shows, wrapped into 0..range-1 from either end.
    static int Wrap(int k, int yearRange);
    // The text of list position k: a year or the placeholder.
    static std::string LabelAt(int k, int startYear, int yearRange, int initialIndex);
    // The age for the list position confirmed; never below 0.
    static int AgeFor(int index, int startYear, int endYear, int initialIndex);

    void Awake() override;
    void Start() override;
    void Update() override;

    void ActivateScreen();
    void DeactivateScreen();
    void DownArrowPressed();
    void DownArrowReleased();
    void UpArrowPressed();
    void UpArrowReleased();
    void ConfirmBtnClicked();

    int yearRange() const { return yearRange_; }
    int initialIndex() const { return initialIndex_; }
    int currentIndex() const { return currentIndex_; }
    // The text slot i shows now.
    std::string SlotText(int i) const;
    float lerpTime() const { return lerpTime_; }

private:
    void Init();
    void Refresh();
    void MoveToward(int label, int slot);
    void ResetLabels();
    void ShiftUp();
    void ShiftDown();
    void Show(int label, bool on);

    bool ready_ = false;
    int yearRange_ = 0, initialIndex_ = 0, currentIndex_ = 0, size_ = 0, middle_ = 0;
    std::vector<engine::Vec3> initialPositions_, initialScales_;
    std::vector<float> initialAlphas_;
    float lerpTime_ = 2, currentLerpTime_ = 0;
    bool continueLerpDown_ = false, continueLerpUp_ = false;
};
