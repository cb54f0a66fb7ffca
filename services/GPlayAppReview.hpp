#pragma once
// The store's in-app review, asked for when the player agrees to rate the game in
// a rate dialog; afterwards the game's store page opens. One instance lives for
// the whole run (later copies destroy their objects).
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Task.hpp"

class GPlayAppReview : public engine::Component {
public:
    static constexpr double kQuickAnswer = 1.5;  // seconds: the review card was not shown
    static GPlayAppReview* _instance;

    GPlayAppReview();
    void Awake() override;
    void OnDestroy() override;

    float rateTime = 0;
    bool hasTicket() const { return !_playReviewInfo.empty(); }

    void CallAppRate(bool fromSettings);
    // The store app on the game's page, else the same address by the system.
    static void RateFunct();

private:
    engine::Task CallAppRateCor();
    std::string _playReviewInfo;
};
