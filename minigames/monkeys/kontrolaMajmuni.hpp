#pragma once
// The monkeys game in play: the turning launcher, a tap throws the loaded shot
// where it points, the projectile flies until it meets an edge of the field or a
// monkey, and the two monkeys walk their rows between the patrol limits.
#include <array>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"
#include "minigames/monkeys/MajmuniIgra.hpp"

namespace engine {
class BoxCollider2D;
class Camera;
class Transform;
class GameObject;
class TextMesh;
}
class KretanjeMajmuna;
class kontrolaEkrana;
class kontrolaZvukaMajmuni;

class kontrolaMajmuni : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    // Carried over a reload: the next load is a restart straight into play.
    static bool restart;

    static constexpr float kBrzinaHica = 8;
    static constexpr float kNormalan = 1.6f, kMali = 0.9f, kVisina = 0.35f;
    static constexpr float kKorekcijaMali = 1.1590909f;

    engine::GameObject* sfera = nullptr;      // the launcher, turning about z
    engine::GameObject* pozNisana = nullptr;  // the muzzle
    std::array<engine::GameObject*, 3> sabloni{};  // banana, shrink banana, bomb
    engine::GameObject* grafikaKuglaObicna = nullptr;
    engine::GameObject* grafikaKuglaBomba = nullptr;
    engine::GameObject* MajmunGore = nullptr;
    engine::GameObject* MajmunDole = nullptr;
    // Each monkey's trigger boxes, normal and small (one is on), and the part that
    // shows its size.
    std::array<engine::BoxCollider2D*, 2> kolMajmun{}, kolMajmunMali{};
    std::array<engine::Transform*, 2> velicinaMajmuna{};
    std::array<engine::GameObject*, 2> efekat{};  // hit, top and bottom
    std::array<engine::GameObject*, 2> dim{};     // smoke
    engine::GameObject* shakeCamera = nullptr;
    // Its animation runs while the monkeys walk.
    engine::GameObject* MajmuniAnimacija = nullptr;
    kontrolaZvukaMajmuni* pustiZvuk = nullptr;
    engine::GameObject* Hud = nullptr;
    engine::TextMesh* HudScoreTXT = nullptr;
    engine::TextMesh* HudCoinsTXT = nullptr;
    engine::Camera* HudCamera = nullptr;
    kontrolaEkrana* upaliEkran = nullptr;
    bool testmod = false;
    // Each monkey's walk along its row.
    std::array<KretanjeMajmuna*, 2> kretanje{};
    // A monkey has reached a side since the top one last crossed the middle.
    bool prviUdario = false;
    float smer = -1;
    float ugaoSfere = 90;  // degrees; 90 points up
    bool stani = false;

    MajmuniIgra::Slucajno slucajno;
    std::unique_ptr<MajmuniIgra> igra;

    kontrolaMajmuni();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // A projectile's trigger contact with the named object (the field's edges, the
    // monkeys, anything else in its way).
    void Dodir(const std::string& ime);
    void Baci();
    void PustiSe();
    // After the end of a run the monkeys run off the field.
    void PobegniMajmuni() { animacijaZaKraj_ = true; }
    bool animacijaZaKrajIgre() const { return animacijaZaKraj_; }
    bool projektilULetu() const { return projektil_ != nullptr; }
    float ugaoProjektila() const { return ugao_; }
    engine::GameObject* projektil() const { return projektil_; }

    // The monkey's named animation ("MajmunEfekat", "MajmunPromasen", ...).
    void Animiraj(int i, const char* stanje) const;
    void Hodaju(bool on) const;

private:
    void Zvuk(int id) const;
    void Stani(int id) const;
    void PrikaziNapunjen() const;
    void Velicina(int i, bool mali);
    void Efekat(engine::GameObject* g) const;
    ScreenPicker dodir_;
    engine::GameObject* projektil_ = nullptr;
    MajmuniIgra::Hitac hitac_ = MajmuniIgra::Hitac::Banana;
    float ugao_ = 0;
    bool animacijaZaKraj_ = false;
};
