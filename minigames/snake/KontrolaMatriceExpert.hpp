#pragma once
// The snake's board in its scene: runs the board on the frame's time, draws its
// cells and the HUD, takes the player's input (arrow keys in every layout, the
// on-screen buttons, a tap beside the head, swipes) and reports the death.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Component.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/snake/ParceTableExpert.hpp"
#include "minigames/snake/SnakeBoard.hpp"

class KontrolaMatriceExpert : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    static constexpr float kCell = 0.2445f;
    static constexpr float kLeft = -2.3182502f;
    static constexpr float kBottom = -0.78925f;

    int sirinaMatrice = 20, visinaMatrice = 15;
    engine::Camera* HudCamera = nullptr;
    engine::GameObject* drzacTable = nullptr;
    // The cells' pictures (in the order of the cell codes' table) and palette.
    std::vector<std::string> slikePolja;
    std::vector<engine::Color> paleta;
    int redPolja = 10;  // drawing order of the cells
    engine::Vec2 velicinaPolja{0.26f, 0.26f};
    engine::GameObject* kontrolaSpec = nullptr;      // the special's indicator holder
    engine::SpriteRenderer* kontrolaSpecSlika = nullptr;
    std::vector<std::string> specSlike;              // its pictures, kinds 72 to 76
    engine::TextMesh* vremeSpec = nullptr;
    engine::TextMesh* scoreText = nullptr;
    engine::TextMesh* trenutanbrojCoina = nullptr;
    engine::GameObject* odbrojavanjeGame = nullptr;
    engine::GameObject* objasnjenjePocetak = nullptr;
    engine::GameObject* gameplayPocetak = nullptr;
    engine::GameObject* svajpObjekat = nullptr;
    engine::GameObject* randomObjekat = nullptr;
    bool poginuoJednom = false;
    bool PoceoJeIgru = false;
    std::string rez2dKamera;

    KontrolaMatriceExpert();
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Odbrojavanje();
    void NastaviIzPauze();
    void VratiZmiju();
    void Pause();
    // Turns at once (buttons, arrows, taps) when the run is on.
    void Skreni(SnakeBoard::Smer d);
    // The centre of a cell in world units.
    engine::Vec3 CellCentre(int x, int y) const;
    void Draw();
    // The name of the object hit through a screen point, at most 30 units away ("" for none).
    static std::string Pick(engine::Camera* camera, engine::Vec3 screen);

    SnakeBoard& board() { return *board_; }
    bool krajIgre() const { return board_->krajIgre; }
    // Fixed draws for checks that need a known board.
    void Seed(unsigned seed) { rng_.seed(seed); }

private:
    void Poginuo();
    void Button(const std::string& name);
    std::mt19937 rng_{std::random_device{}()};
    std::unique_ptr<SnakeBoard> board_;
    std::vector<std::vector<ParceTableExpert*>> matricaObjekata;
    engine::Vec3 pocetnaPozicijaMis{};
    bool poceoSvajp = false;
};
