/*
 * Fills, turns and settles an endless wheel of colour swatches. Setuj_Vrednosti has to run first,
 * as Update does nothing while indeksiBoja is empty. Update turns a drag or tap into rotation;
 * CheckAndSetElements then moves swatches from one end of the arc to the other and shifts
 * indeksiBoja, whose entry 4 is the colour at the top. NormalizujKrug ends a movement by snapping
 * and handing that colour to the screen. Rotate turns objekat_koji_se_rotira while the other steps
 * read parent_od_dugmica, so both must name the same transform.
 */
#include "dressup/SliderClickerRotational.hpp"

#include <algorithm>
#include <cmath>

#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "services/CallByName.hpp"

using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265358979f;
Quat RotZ(float deg) { return Quat::Euler({0, 0, deg}); }
}  // namespace

// The scale follows half a sine wave: 1 at the start, 1.25 at 0.175 s and 1 again at the end.
// Capping k at 1 makes a late last frame land on the normal size.
void SwatchPulse::Update() {
    if (!playing) return;
    t += engine::Time::deltaTime();
    const float k = std::min(t / kSeconds, 1.0f);
    const float s = 1 + 0.25f * std::sin(kPi * k);
    if (transform().childCount() > 0) transform().GetChild(0)->SetLocalScale({s, s, 1});
    if (k >= 1) playing = false;
}

SliderClickerRotational::SliderClickerRotational() {
    Expose("NormalizujKrug", &SliderClickerRotational::NormalizujKrug);
}

// The absolute dot is used because q and -q are the same rotation; the result is unsigned, 0 to
// 180 degrees. The early return treats turns below about 0.16 degrees as none.
float SliderClickerRotational::AngleBetween(const Quat& a, const Quat& b) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    if (dot > 0.999999f) return 0;
    return 2 * std::acos(std::min(dot, 1.0f)) * 57.2958f;
}

float SliderClickerRotational::ZAngle(const Quat& q) {
    float z = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) * 57.2958f;
    if (z < 0) z += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360, so bring it back to 0.
    if (z >= 360) z -= 360;
    return z;
}

void SliderClickerRotational::PoredjajDugmicePocetak() {
    if (!parent_od_dugmica) return;
    for (int i = 0; i < parent_od_dugmica->childCount(); ++i) {
        // Child 4 gets 90 degrees, the top of the circle; lower children fan out to the left,
        // higher ones to the right. Child 0 sits at 4 * 6.5 + 90 = 116 degrees with a local turn
        // of 26, child 6 at 77 with -13.
        const float theta = float(4 - i) * kStep + 90;
        engine::Transform* s = parent_od_dugmica->GetChild(i);
        s->SetLocalPosition({kRadius * std::cos(theta / 57.2958f), kRadius * std::sin(theta / 57.2958f), 0});
        s->SetLocalRotation(RotZ(theta - 90));
    }
}

void SliderClickerRotational::ResetujSveDugmiceNaPocetniPolozaj() {
    if (!parent_od_dugmica) return;
    for (int i = 0; i < parent_od_dugmica->childCount(); ++i) {
        engine::Transform* s = parent_od_dugmica->GetChild(i);
        // A pulse stopped halfway leaves its picture enlarged, hence the scale reset that follows.
        if (auto* p = s->gameObject().GetComponent<SwatchPulse>()) p->Stop();
        if (s->childCount() > 0) {
            s->GetChild(0)->SetLocalScale({1, 1, 1});
            s->GetChild(0)->SetLocalPosition({0, 0, 0});
        }
    }
}

// The tinted sprite sits two levels below the swatch. The colour is an index into colours_, which
// therefore has to be filled first.
void SliderClickerRotational::SetSwatchColour(int swatch, int colour) {
    if (!parent_od_dugmica || swatch < 0 || swatch >= parent_od_dugmica->childCount()) return;
    if (colour < 0 || std::size_t(colour) >= colours_.size()) return;
    engine::Transform* s = parent_od_dugmica->GetChild(swatch);
    if (s->childCount() == 0 || s->GetChild(0)->childCount() == 0) return;
    if (auto* r = s->GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>())
        r->color = colours_[std::size_t(colour)];
}

void SliderClickerRotational::PlaySelection(int swatch) {
    if (!parent_od_dugmica || swatch < 0 || swatch >= parent_od_dugmica->childCount()) return;
    if (auto* p = parent_od_dugmica->GetChild(swatch)->gameObject().GetComponent<SwatchPulse>()) {
        p->Play();
        p->plays++;
    }
}

void SliderClickerRotational::Setuj_Vrednosti(const std::vector<engine::Color>& nizBoja, int selected) {
    const int n = int(nizBoja.size());
    const int swatches = parent_od_dugmica ? parent_od_dugmica->childCount() : 0;
    // One swatch more than colours is needed, because the last repeats colour 0. A null parent
    // counts as no swatches and is caught here too. A refused call leaves the previous colours and
    // indices in place.
    if (n < kMinColours || swatches < n + 1) {
        if (n >= kMinColours)
            engine::Log::Warning("colour wheel: ", swatches, " swatches cannot show ", n, " colours");
        gameObject().SetActive(false);
        return;
    }
    if (selected < 0 || selected >= n) {
        engine::Log::Warning("colour wheel: colour ", selected, " is not one of the ", n, "; colour 0 is shown");
        selected = 0;
    }
    colours_ = nizBoja;
    indeksiBoja.clear();
    for (int idx = 0; idx <= n; ++idx) {
        engine::Transform* s = parent_od_dugmica->GetChild(idx);
        s->gameObject().SetActive(true);
        // Six colours give the list 0 1 2 3 4 5 0; CheckAndSetElements relies on the two ends
        // being equal.
        const int colour = idx == n ? 0 : idx;
        SetSwatchColour(idx, colour);
        indeksiBoja.push_back(colour);
    }
    for (int idx = n + 1; idx < swatches; ++idx) parent_od_dugmica->GetChild(idx)->gameObject().SetActive(false);
    // Earlier swaps leave the swatches out of child order, so they are laid out afresh. The ends,
    // rotation and bounds set below fit only this starting layout.
    ResetujSveDugmiceNaPocetniPolozaj();
    PoredjajDugmicePocetak();
    indeksChildaLevo = 0;
    indeksChildaDesno = n;
    brojElemenataGlobal = n;
    if (objekat_koji_se_rotira) objekat_koji_se_rotira->SetLocalRotation(Quat::Identity());
    temp_granica_donja = RotZ(-kStep / 2);
    temp_granica_gornja = RotZ(kStep / 2);
    koeficijent_donja = RotZ(-kStep);
    koeficijent_gornja = RotZ(kStep);
    bool_prst_dole = bool_prst_gore = klik = false;
    // Each step moves the top colour by one, so n steps always reach it.
    for (int guard = 0; indeksiBoja[4] != selected && guard <= n; ++guard) {
        // A turn of -kStep lowers the top colour by one, kStep raises it. With six colours the top
        // starts at 4, so selected 2 takes two turns of -6.5 degrees.
        if (selected < indeksiBoja[4]) {
            Rotate(-kStep);
            CheckAndSetElements(1);
        } else {
            Rotate(kStep);
            CheckAndSetElements(-1);
        }
    }
    PlaySelection(selected);
}

void SliderClickerRotational::Rotate(float degrees) {
    if (objekat_koji_se_rotira) objekat_koji_se_rotira->SetLocalRotation(objekat_koji_se_rotira->localRotation() * RotZ(degrees));
}

// The sign of direction is the opposite of the turn just made; its size does not matter.
void SliderClickerRotational::CheckAndSetElements(float direction) {
    if (!parent_od_dugmica || direction == 0 || indeksiBoja.empty()) return;
    const Quat q = parent_od_dugmica->localRotation();
    const int n = brojElemenataGlobal;
    const bool right = direction > 0;
    // The bounds frame a window one step wide, at first -3.25 to 3.25 degrees. The angle is
    // measured to the bound behind the movement, so it reaches 6.5 as the wheel crosses the bound
    // ahead. A turn to -14 measures 17.25, which gives two swaps and a window centred on -13.
    const float alpha = AngleBetween(q, right ? temp_granica_gornja : temp_granica_donja);
    if (alpha < kStep) return;
    const int k = int(std::floor(alpha / kStep));
    for (int step = 0; step < k; ++step) {
        if (right) {
            temp_granica_donja = temp_granica_donja * RotZ(-kStep);
            temp_granica_gornja = temp_granica_gornja * RotZ(-kStep);
            // The swatch at the right end goes one step beyond the left end: next to one at 26
            // degrees it gets 32.5 and sits at 122.5 on the circle.
            engine::Transform* moved = parent_od_dugmica->GetChild(indeksChildaDesno);
            const Quat rot = parent_od_dugmica->GetChild(indeksChildaLevo)->localRotation() * RotZ(kStep);
            moved->SetLocalRotation(rot);
            const float z = ZAngle(rot);
            moved->SetLocalPosition({kRadius * std::cos((z + 90) / 57.2958f), kRadius * std::sin((z + 90) / 57.2958f), 0});
            indeksChildaLevo = indeksChildaDesno;
            // The ends walk round the ring of children 0 to n: with n = 6, left 0 and right 6
            // become 6 and 5.
            indeksChildaDesno = indeksChildaDesno - 1 < 0 ? n : indeksChildaDesno - 1;
            // Dropping the repeated last entry exposes the colour that belongs in front: 0 1 2 3 4
            // 5 0 becomes 5 0 1 2 3 4 5, and entry 4 goes from 4 to 3.
            indeksiBoja.pop_back();
            indeksiBoja.insert(indeksiBoja.begin(), indeksiBoja.back());
            SetSwatchColour(indeksChildaLevo, indeksiBoja.front());
        } else {
            temp_granica_donja = temp_granica_donja * RotZ(kStep);
            temp_granica_gornja = temp_granica_gornja * RotZ(kStep);
            engine::Transform* moved = parent_od_dugmica->GetChild(indeksChildaLevo);
            const Quat rot = parent_od_dugmica->GetChild(indeksChildaDesno)->localRotation() * RotZ(-kStep);
            moved->SetLocalRotation(rot);
            const float z = ZAngle(rot);
            moved->SetLocalPosition({kRadius * std::cos((z + 90) / 57.2958f), kRadius * std::sin((z + 90) / 57.2958f), 0});
            indeksChildaDesno = indeksChildaLevo;
            indeksChildaLevo = indeksChildaLevo + 1 > n ? 0 : indeksChildaLevo + 1;
            // Mirrored: 0 1 2 3 4 5 0 becomes 1 2 3 4 5 0 1, and entry 4 goes from 4 to 5.
            indeksiBoja.erase(indeksiBoja.begin());
            indeksiBoja.push_back(indeksiBoja.front());
            SetSwatchColour(indeksChildaDesno, indeksiBoja.back());
        }
    }
}

int SliderClickerRotational::VratiIndeksNajviseg() const {
    if (!parent_od_dugmica) return -1;
    int best = -1;
    float y = 0;
    for (int i = 0; i < parent_od_dugmica->childCount(); ++i) {
        engine::Transform* s = parent_od_dugmica->GetChild(i);
        // Spare swatches are hidden but still have a place on the circle, so they must not compete
        // for the top.
        if (!s->gameObject().activeSelf()) continue;
        const float sy = s->position().y;
        if (best < 0 || sy > y) {
            best = i;
            y = sy;
        }
    }
    return best;
}

void SliderClickerRotational::NormalizujKrug() {
    const int top = VratiIndeksNajviseg();
    if (top < 0 || !parent_od_dugmica) return;
    const float z = ZAngle(parent_od_dugmica->GetChild(top)->localRotation());
    // Cancelling the swatch's own angle puts it exactly at the top: a swatch at 13 degrees sets
    // the wheel to -13.
    parent_od_dugmica->SetLocalRotation(RotZ(-z));
    if (indeksiBoja.size() > 4) {
        // Recorded before the call, so it changes even when the screen has no receiver.
        reported = indeksiBoja[4];
        // The kitchen and the bedroom take no colours: their screens have no receiver.
        if (!ui::CallByName(InterfejsSkripta, "ColorStuff", indeksiBoja[4]))
            engine::Log::Info("colour wheel: the screen takes no colours");
    }
    PlaySelection(top);
}

float SliderClickerRotational::PointerAngle(Vec3 p) const {
    return std::atan2(p.y - centerPoint.y, p.x - centerPoint.x) * radToDegrees;
}

int SliderClickerRotational::SwatchOf(engine::GameObject* hit) const {
    if (!hit || !parent_od_dugmica) return -1;
    // Climb to the direct child of parent_od_dugmica, so a hit on a nested picture counts for its
    // swatch.
    for (engine::Transform* t = &hit->transform(); t; t = t->parent())
        if (t->parent() == parent_od_dugmica) return t->GetSiblingIndex();
    return -1;
}

engine::GameObject* SliderClickerRotational::Hit() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit)) return nullptr;
    return hit.gameObject();
}

Vec3 SliderClickerRotational::PointerWorld() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    Vec3 p = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    p.z = 0;
    return p;
}

void SliderClickerRotational::Update() {
    if (indeksiBoja.empty()) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::GameObject* hit = Hit();
        const bool onSwatch = SwatchOf(hit) >= 0;
        const bool onBackground = hit && hit == pozadina_za_kliktanje;
        if (!onSwatch && !onBackground) return;
        if (onSwatch || !bool_prst_gore) potencijalni_klik = true;
        bool_prst_dole = true;
        // Stops a wheel that is still coasting or turning towards a tapped swatch.
        bool_prst_gore = false;
        pocetna_pozicija_misa = trenutna_pozicija_misa = PointerWorld();
        startRotation = PointerAngle(pocetna_pozicija_misa);
        razlika_po_x = razlika_po_y = 0;
        ResetujSveDugmiceNaPocetniPolozaj();
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        if (pustena_animacija_dugmeta && transform_koji_se_animira) {
            if (auto* p = transform_koji_se_animira->gameObject().GetComponent<SwatchPulse>()) p->Play();
            pustena_animacija_dugmeta = false;
        }
        klik = false;
        prosao_kroz_petlju = false;
        indeksKliknutogDugmeta = -1;
        if (bool_prst_dole) {
            bool_prst_dole = false;
            bool_prst_gore = true;
        }
        if (potencijalni_klik) {
            const int i = SwatchOf(Hit());
            if (i >= 0) {
                indeksKliknutogDugmeta = i;
                if (SoundController::sc) SoundController::sc->PlaySound(0);
                const float x = parent_od_dugmica->GetChild(i)->position().x;
                // A swatch left of x = 0 rises with a negative, clockwise turn, one on the right
                // with a positive turn, here one degree a frame.
                brzina_kretanja = razlikaUglova = x < 0 ? -1.0f : 1.0f;
                bool_prst_gore = true;
                klik = true;
            }
        }
        return;
    }
    if (bool_prst_dole) {
        trenutna_pozicija_misa = PointerWorld();
        razlika_po_x = trenutna_pozicija_misa.x - pocetna_pozicija_misa.x;
        razlika_po_y = trenutna_pozicija_misa.y - pocetna_pozicija_misa.y;
        if (potencijalni_klik) {
            // Within this distance on both axes the press may still be a tap and the wheel is not
            // turned; beyond it, it is a drag until release.
            if (std::fabs(razlika_po_x) > granica_za_klik || std::fabs(razlika_po_y) > granica_za_klik) {
                potencijalni_klik = false;
            } else {
                CheckAndSetElements(-razlikaUglova);
                return;
            }
        }
        const float a = PointerAngle(trenutna_pozicija_misa);
        // Measured from the previous frame's angle; the first drag frame also makes up the travel
        // held back by the tap test.
        razlikaUglova = a - startRotation;
        // This is the coasting speed in degrees a frame after release: 3 degrees in a 0.02 s frame
        // give 6.
        brzina_kretanja = razlikaUglova * 100 * engine::Time::deltaTime();
        Rotate(razlikaUglova);
        startRotation = a;
        CheckAndSetElements(-razlikaUglova);
        return;
    }
    if (bool_prst_gore && klik) {
        Rotate(brzina_kretanja);
        CheckAndSetElements(-razlikaUglova);
        // The tapped swatch becomes highest within half a step of the top and the snap covers the
        // rest: from 13 degrees, ten frames of turning and a snap of 3.
        if (VratiIndeksNajviseg() == indeksKliknutogDugmeta) {
            bool_prst_gore = false;
            NormalizujKrug();
        }
        return;
    }
    if (bool_prst_gore) {
        // With the default values the speed loses 2 percent a frame above 4 and 7 percent
        // otherwise; from 4 it takes 29 frames to fall below the snap speed of 0.5.
        float factor = std::fabs(brzina_kretanja) > granicna_vrednost_za_smanjenje_brzine ? koeficijent_smanjenja_brzine
                                                                                        : koeficijent_smanjenja_brzine_2;
        // Keeps a tuning value from reversing the wheel or speeding it up.
        factor = std::clamp(factor, 0.0f, 1.0f);
        brzina_kretanja -= brzina_kretanja * factor;
        Rotate(brzina_kretanja);
        // The last drag's delta still gives the direction, since the coasting speed was derived
        // from it and keeps its sign.
        CheckAndSetElements(-razlikaUglova);
        if (std::fabs(brzina_kretanja) < granicna_brzina_za_snep && !prosao_kroz_petlju) {
            NormalizujKrug();
            prosao_kroz_petlju = true;
            bool_prst_gore = false;
        }
    }
}
