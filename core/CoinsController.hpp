#pragma once
#include <string>
// The coin wallet (object "ControlCoins", main scene): the only way the main scene
// changes ConstSet::coinsCount. Every change is stored and flushed at once; the HUD
// counters then count towards the new balance a step at a time.
#include <functional>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

class CoinsController : public engine::Component {
public:
    static constexpr int kMaxCoins = 99999999;
    // Balance read on resume when the store has none.
    static constexpr int kResumeDefault = 500;
    static constexpr int kDeveloperButtonCoins = 1000;
    static constexpr float kDeveloperButtonReach = 30;

    CoinsController();

    // Scene references; missing ones are skipped.
    engine::Camera* HudCamera = nullptr;
    std::vector<engine::TextMesh*> coinsTexts;
    // Resizes the HUD coin frame; called after every increase with the number of
    // decimal digits of the new balance.
    std::function<void(int digits)> onDigitsChanged;

    int currentlyShownCoinsCount = 0;
    float changeStep = 0;
    bool pauza = false;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void IncreaseCoins(int noCoins);
    void SmanjiBrojKoina(int broj);
    // Spends broj when the balance covers it; otherwise changes nothing.
    bool CheckIsEnoughCoins(int broj);
    void RefreshCoinsCount();

    static int DigitCount(int value);
    // The next number the counters show on their way from `shown` to `balance`.
    static int NextShownCount(int shown, int balance);

private:
    void SetBalance(long long value);
    void WriteLabels();
    void CheckDeveloperButton();
    static int ReadStoredBalance();
    std::string labelsLanguage_;  // the language the labels were last written in
};
