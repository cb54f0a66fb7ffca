#pragma once
// Draw state of a sprite: which art, its tint and where it sorts. The backend
// draws it; a sprite without art is drawn as a placeholder shape of its colour.
#include <string>

#include "engine/Texture2D.hpp"

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;       // resource name under resources/, without extension
    Color color = Color::White();
    int sortingOrder = 0;
    int sortingLayer = 0;     // drawn before sortingOrder is compared
    bool flipX = false;
    bool flipY = false;
    // Size in world units; zero takes the art's size at pixelsPerUnit.
    Vec2 size{};
    float pixelsPerUnit = 100;
    // A picture made at run time (a photo), drawn in place of the art when set.
    TexturePtr texture;
};

}  // namespace engine
