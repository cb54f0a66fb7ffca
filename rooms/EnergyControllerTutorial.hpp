#pragma once
// The tutorial's need model. For now only its flag: the shared room, pet and bubble
// components switch to their tutorial behaviour while it is set.
class EnergyControllerTutorial {
public:
    static bool isTutorial;
};
