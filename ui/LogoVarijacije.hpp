#pragma once
// The entry logo by language: Arabic, French, Portuguese, Russian, or the common one.
#include <array>
#include <string_view>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class LogoVarijacije : public engine::Component {
public:
    std::array<engine::GameObject*, 5> decaLogo{};
    void OnEnable() override;
    static int IndexFor(std::string_view language);
};
