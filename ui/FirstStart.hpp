#pragma once
// Counts the runs of the app that reach the house and, on the right runs, asks
// for a rating (three stages) or shows the hint to turn the sound up.
#include "engine/Component.hpp"

class FirstStart : public engine::Component {
public:
    static constexpr const char* kSessionKey = "sessionindex";
    static constexpr const char* kRateKey = "rateDialogShown";

    // The rating stage for counted run `session` (0: none), from the stored stage.
    static int RatingStage(int session, bool newerRatingFlow);

    void Start() override;
};
