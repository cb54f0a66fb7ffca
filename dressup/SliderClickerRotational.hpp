#pragma once
// The colour wheel: an item's colours as round swatches on an arc above a centre
// point. Dragging turns it, a flick makes it coast and slow down, a tap on a swatch
// turns that swatch to the top. When it comes to rest, the colour at the top is
// handed to the owning screen ("ColorStuff"). The wheel is endless: a swatch that
// leaves one end of the arc jumps to the other and takes the next colour round.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The selection animation of one swatch: its picture swells once and settles.
class SwatchPulse : public engine::Component {
public:
    static constexpr float kSeconds = 0.35f;
    void Play() {
        playing = true;
        t = 0;
    }
    void Stop() { playing = false; }
    void Update() override;
    bool playing = false;
    float t = 0;
    int plays = 0;
};

class SliderClickerRotational : public engine::Component {
public:
    // Position 4 of the arc is the top, so fewer colours cannot fill the wheel.
    static constexpr int kMinColours = 4;
    static constexpr float kRadius = 6.8744f;
    static constexpr float kStep = 6.5f;

    SliderClickerRotational();

    // Scene references.
    engine::Transform* objekat_koji_se_rotira = nullptr;
    engine::Transform* parent_od_dugmica = nullptr;
    engine::GameObject* pozadina_za_kliktanje = nullptr;
    engine::GameObject* InterfejsSkripta = nullptr;
    engine::Transform* transform_koji_se_animira = nullptr;
    bool pustena_animacija_dugmeta = false;

    // Tuning.
    float granica_za_klik = 0.3f;
    float koeficijent_smanjenja_brzine = 0.02f;
    float koeficijent_smanjenja_brzine_2 = 0.07f;
    float granicna_vrednost_za_smanjenje_brzine = 4;
    float granicna_brzina_za_snep = 0.5f;
    float angleCheck = 6.5f;
    engine::Vec3 centerPoint{0, -9.45f, 0};
    float radToDegrees = 57.2958f;

    // State.
    std::vector<int> indeksiBoja;
    int indeksChildaLevo = 0, indeksChildaDesno = 0;
    int brojElemenataGlobal = 0;
    engine::Quat temp_granica_donja, temp_granica_gornja, koeficijent_donja, koeficijent_gornja;
    float brzina_kretanja = 0, razlikaUglova = 0, startRotation = 0;
    engine::Vec3 pocetna_pozicija_misa{}, trenutna_pozicija_misa{};
    float razlika_po_x = 0, razlika_po_y = 0;
    bool bool_prst_dole = false, bool_prst_gore = false, potencijalni_klik = false, klik = false;
    bool prosao_kroz_petlju = false;
    int indeksKliknutogDugmeta = -1;
    int reported = -1;  // the last colour handed to the screen

    // Fills the wheel with an item's colours and turns `selected` to the top. Fewer
    // than four colours hide the wheel; a colour index outside them starts at 0.
    void Setuj_Vrednosti(const std::vector<engine::Color>& nizBoja, int selectedColorIndex);
    void Update() override;

    // Parts of the behaviour, public for the screens and tests.
    void PoredjajDugmicePocetak();
    void ResetujSveDugmiceNaPocetniPolozaj();
    void CheckAndSetElements(float direction);
    int VratiIndeksNajviseg() const;
    void NormalizujKrug();
    float PointerAngle(engine::Vec3 world) const;
    int SwatchOf(engine::GameObject* hit) const;
    static float AngleBetween(const engine::Quat& a, const engine::Quat& b);
    static float ZAngle(const engine::Quat& q);  // 0..360

private:
    engine::GameObject* Hit() const;
    engine::Vec3 PointerWorld() const;
    void Rotate(float degrees);
    void PlaySelection(int swatch);
    void SetSwatchColour(int swatch, int colour);
    std::vector<engine::Color> colours_;
};
