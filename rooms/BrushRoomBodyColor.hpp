#pragma once
// The colour of the pet's teeth in the brushing room: while the whitening runs,
// every child sprite moves toward white by a share of what is left each frame,
// and the first child to come close is the signal to make them all white at once.
#include "engine/Component.hpp"

class BrushRoomBodyColor : public engine::Component {
public:
    BrushRoomBodyColor();

    float lerpColorFloat3 = 0.00045f;
    bool boolF = false;      // the whitening runs
    bool boolfixed = false;  // the teeth have been made white

    void Fix() { boolF = true; }
    void Fixed3();
    void Update() override;
};
