#pragma once
// A hand that points at the wheel's Stop button now and then; sooner the very
// first time the wheel is ever shown.
#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class AktivirajRukuNaStopDugme : public engine::Component {
public:
    static constexpr const char* kShownKey = "PrikazivaoRukuNaTocakSrece";
    static constexpr int kLastShowing = 100;

    engine::GameObject* ruka = nullptr;

    void OnEnable() override;

private:
    engine::Task PokaziRuku();
};
