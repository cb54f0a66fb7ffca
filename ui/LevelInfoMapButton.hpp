#pragma once
// A level's button on the map: its first child holds the three looks (child 1
// passed, 4 current, 6 locked); its child 2 holds the two texts of the number.
#include "engine/Component.hpp"

class LevelInfoMapButton : public engine::Component {
public:
    enum class Look { Passed, Current, Locked, LockedTapped };

    void SetActiveButton() { Show(Look::Passed); }
    void SetCurrentButton() { Show(Look::Current); }
    void SetInactiveButton() { Show(Look::Locked); }
    void SetClickedInactiveButton() { Show(Look::LockedTapped); }
    void SetNumber(int level);
    // The look shown now, read back from the children.
    Look Shown() const;

private:
    void Show(Look look);
};
