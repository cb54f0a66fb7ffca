#pragma once
// The statistics screen: each time it opens it shows the stored totals of both
// boards (wins of X, wins of O, draws).
#include <array>

#include "engine/Component.hpp"

namespace engine {
class TextMesh;
}

class IksOksStatistika : public engine::Component {
public:
    std::array<engine::TextMesh*, 3> protivKompjutera{};
    std::array<engine::TextMesh*, 3> dvaIgraca{};
    void OnEnable() override;
};
