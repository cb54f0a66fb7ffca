#include "core/ControlBubbles.hpp"

ControlBubbles::ControlBubbles() {
    Expose("ShowBubble", &ControlBubbles::ShowBubble);
    Expose("HideAllBubbles", &ControlBubbles::HideAllBubbles);
    Expose("ClickedBubble", &ControlBubbles::ClickedBubble);
}

void ControlBubbles::ShowBubble(int) {}
void ControlBubbles::HideAllBubbles() {}
void ControlBubbles::ClickedBubble(int) {}
