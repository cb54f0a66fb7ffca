#pragma once
// The pet's animation driver, reached through AnimCtrl. This first form only keeps
// the requests the need model makes of it; the clips and their table come with the
// living pet.
#include "engine/Component.hpp"

class AnimController : public engine::Component {
public:
    static AnimController* AnimCtrl;

    void Awake() override;
    void OnDestroy() override;
    // Plays the animation the pet's needs call for.
    void PlayDefaultAnimation();
    int defaultAnimationRequests = 0;
};
