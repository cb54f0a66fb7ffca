#pragma once
// The scene's screens (statistics, the game, themes), shown one at a time.
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class GlavnaSve : public engine::Component {
public:
    static constexpr int kIgra = 1;
    std::vector<engine::GameObject*> Ekrani;

    GlavnaSve();
    void Start() override;
    void UkljuciEkran(std::string broj);
    int prikazan() const { return prikazan_; }

private:
    void Prikazi(int n);
    int prikazan_ = -1;
};
