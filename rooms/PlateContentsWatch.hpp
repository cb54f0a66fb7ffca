#pragma once
// The kitchen's binding of the empty-plate check: whenever what a plate holds changes (an
// item picked up, eaten, put back, or turned onto or off the plate), its "ProveriTanjire"
// runs, so the empty mark follows the plate.
#include <cstdint>

#include "engine/Component.hpp"

namespace engine {
class Transform;
}

class PlateContentsWatch : public engine::Component {
public:
    engine::Transform* tanjir = nullptr;  // the plate holder watched

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Contents {
        int count = -1;
        std::uint64_t first = 0;
        bool firstShown = false;
        bool operator==(const Contents&) const = default;
    };
    Contents Now() const;
    Contents last_;
};
