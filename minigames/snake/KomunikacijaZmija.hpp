#pragma once
// The snake scene's bridge: the run's coins and points as the board left them at
// its death, and the entry points a phone build may call (vibration, a watched video).
#include <string>

#include "engine/Component.hpp"

class KomunikacijaZmija : public engine::Component {
public:
    static int trenutanSkor;
    static int brojKoina;
    KomunikacijaZmija();
    void Vibriraj() {}
    void VibrirajGameOver() {}
    void OdgledaoCeoVideo(std::string);
};
