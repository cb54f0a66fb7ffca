#pragma once
// The pet's thought bubbles (object "ControlBubbles"): need bubbles, the native
// advert bubble and the promotion bubble, spaced in time and placed by room and
// growth stage. Rooms ask for a kind; taps route to the right room or screen.
#include "engine/Component.hpp"

class ControlBubbles : public engine::Component {
public:
    enum class type { Borred = 0, Piss = 1, Sick = 2, Hungry = 3, Tired = 4, NativeAd = 5 };

    ControlBubbles();
    void ShowBubble(int bubbleType);
    void HideAllBubbles();
    void ClickedBubble(int bubbleType);
};
