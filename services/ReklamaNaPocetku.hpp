#pragma once
// The entry advert screen (object "ReklamaNaPocetku" in the entry scene). It marks a
// first-time player the first time it is ever shown and hands over to the hub's
// start-up set-up. Until the advert layer answers it, the screen ends as it does
// when the entry advert fails to load: at once, on its first frame.
#include "engine/Component.hpp"

class ReklamaNaPocetku : public engine::Component {
public:
    ReklamaNaPocetku();
    void OnEnable() override;
    void Start() override;

    void ImaReklame();
    void NemaReklame();
    void ContinueButtonClicked();
};
