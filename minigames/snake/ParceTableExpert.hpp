#pragma once
// One cell of the snake's board: shows one of its pictures, tinted from its palette.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class SpriteRenderer;
}

class ParceTableExpert : public engine::Component {
public:
    std::vector<std::string> Deca;        // the pictures by index
    std::vector<engine::Color> bojeSve;   // 0..9 food and body, 10 heads, ends and specials
    engine::SpriteRenderer* slika = nullptr;
    int prethodnoUkljuceno = -1;

    void UkljuciDete(int picture, int colour);
    void IskljuciSve();
};
