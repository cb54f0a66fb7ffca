/*
 * Moves a column of rows along y between levo_kraj and desno_kraj and tells taps from drags.
 * Update refits the ends, then runs one step per frame: Press records the start, Hold follows the
 * finger, Release either reports a tap or sets a coasting target, and Coast eases the content to
 * it. bool_prst_dole marks a held finger and bool_prst_gore a coasting list, while
 * potencijalni_klik stays set until the finger travels too far. Setuj_Vrednosti must run before
 * the ends and the row count mean anything, which Start sees to.
 */
#include "ui/SliderClicker.hpp"

#include <algorithm>
#include <cmath>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "services/TapPicker.hpp"

using engine::Vec3;

namespace {

// Covers a share of the remaining gap, so repeated calls slow down near the goal: from 0 to 10
// with share 0.4 gives 4, then 6.4.
Vec3 MoveToward(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }

}  // namespace

SliderClicker::SliderClicker() = default;

void SliderClicker::Start() {
    if (!setUp_) Setuj_Vrednosti(brojElemenata);
}

void SliderClicker::OnDisable() {
    bool_prst_dole = false;
    potencijalni_klik = false;
}

// The first call wins, so a call made before Start overrides brojElemenata. With 13 rows, step 1
// and top end 0 the bottom end is 4; with 9 rows or fewer both ends are equal and Scrolls() is
// false.
void SliderClicker::Setuj_Vrednosti(int rows) {
    if (setUp_) return;
    setUp_ = true;
    korak = c_korak;
    rows_ = rows;
    levo_kraj = TopEnd();
    // A list whose rows fit has nothing to scroll: both ends are the top end.
    desno_kraj = std::max(levo_kraj, levo_kraj + float(rows - 9) * korak);
    if (MovesToTopAtSetUp()) {
        Vec3 p = ContentPos();
        p.y = levo_kraj;
        SetContentPos(p);
    }
    trenutna_pozicija_objekta_koji_se_pomera = ContentPos();
    pocetna_pozicija_objekta_koji_se_pomera = ContentPos();
    krajnja_pozicija_objekta_koji_se_pomera = ContentPos();
    FitEnds();
}

Vec3 SliderClicker::ContentPos() const {
    return objekat_koji_se_pomera ? objekat_koji_se_pomera->transform().localPosition() : Vec3{};
}

float SliderClicker::ContentY() const { return ContentPos().y; }

void SliderClicker::SetContentPos(Vec3 p) {
    if (objekat_koji_se_pomera) objekat_koji_se_pomera->transform().SetLocalPosition(p);
}

Vec3 SliderClicker::PointerWorld(const engine::Camera* cam) const {
    const Vec3 screen = engine::Input::mousePosition();
    return cam->ScreenToWorldPoint({screen.x, screen.y, 10});
}

// The content moves in its parent's units; a scaled list still moves with the finger.
float SliderClicker::ToContentUnits(float worldDy) const {
    // World travel is divided by the parent's scale: a drag of 1 under a scale of 2 moves the
    // content 0.5. A scale near zero is left out to avoid the division.
    if (!objekat_koji_se_pomera) return worldDy;
    engine::Transform* parent = objekat_koji_se_pomera->transform().parent();
    if (!parent) return worldDy;
    const float s = parent->lossyScale().y;
    return std::fabs(s) > 1e-6f ? worldDy / s : worldDy;
}

int SliderClicker::ShownRows() const {
    if (!parent_od_dugmica) return rows_;
    int rows = 0;
    const engine::Transform& parent = parent_od_dugmica->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        const engine::Transform* row = parent.GetChild(i);
        if (!row->gameObject().activeSelf()) continue;
        // Rows lie downwards, so y -5 at step 1 is place 5 and makes six rows. A hidden row above
        // a shown one therefore still takes up length.
        const int place = int(std::lround(-row->localPosition().y / korak));
        rows = std::max(rows, place + 1);
    }
    return rows;
}

void SliderClicker::FitEnds() {
    if (!MeasuresShownRows()) return;
    // Capped by the count from set-up, so showing rows again can restore the length but not exceed
    // it.
    const int rows = std::min(rows_, ShownRows());
    const float bottom = std::max(levo_kraj, levo_kraj + float(rows - 9) * korak);
    if (bottom == desno_kraj) return;
    desno_kraj = bottom;
    // Rows hidden while the list lay scrolled past its new end: it goes back to that end.
    if (!bool_prst_dole && ContentY() > desno_kraj) {
        Vec3 p = ContentPos();
        p.y = desno_kraj;
        SetContentPos(p);
        trenutna_pozicija_objekta_koji_se_pomera = p;
        pocetna_pozicija_objekta_koji_se_pomera = p;
        krajnja_pozicija_objekta_koji_se_pomera = p;
        bool_prst_gore = false;
        brzina_kretanja = 0;
    }
}

// Climbs from the object until the parent is the row container. Hidden siblings count in the
// index, so a row keeps its number when others are hidden.
int SliderClicker::RowOf(const engine::GameObject* g) const {
    if (!g || !parent_od_dugmica) return 0;
    const engine::Transform* rowsParent = &parent_od_dugmica->transform();
    for (const engine::Transform* t = &g->transform(); t; t = t->parent())
        if (t->parent() == rowsParent) return t->GetSiblingIndex() + 1;
    return 0;
}

// The ends are refitted first, so every step below works with the rows shown now. A dialog blocks
// only new presses; a drag already begun carries on.
void SliderClicker::Update() {
    if (!objekat_koji_se_pomera) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    FitEnds();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (!(underDialogs && ConstSet::dialogActive)) Press(cam);
    }
    else if (engine::Input::GetMouseButtonUp(0) && bool_prst_dole) Release(cam);
    else if (bool_prst_dole) Hold(cam);
    else if (bool_prst_gore && Scrolls()) Coast();
}

void SliderClicker::Press(const engine::Camera* cam) {
    engine::GameObject* hit = ui::ObjectUnderPointer(cam);
    const bool onRow = RowOf(hit) > 0;
    const bool onBackground = hit && pozadina_za_kliktanje && hit == pozadina_za_kliktanje;
    if (!onRow && !onBackground) return;
    // A press that stops a coasting list is a catch, not a tap.
    if (onRow || !bool_prst_gore) potencijalni_klik = true;
    // A press on a row may become a tap even while the list coasts; a background press sets the
    // flag only when nothing coasts.
    bool_prst_dole = true;
    bool_prst_gore = false;
    pocetna_pozicija_misa = PointerWorld(cam);
    trenutna_pozicija_objekta_koji_se_pomera = ContentPos();
    pocetna_pozicija_objekta_koji_se_pomera = ContentPos();
    // A background press keeps the old target, and a tap there resumes coasting towards it.
    if (onRow) krajnja_pozicija_objekta_koji_se_pomera = ContentPos();
}

void SliderClicker::Release(const engine::Camera* cam) {
    if (potencijalni_klik) {
        bool_prst_dole = false;
        bool_prst_gore = true;
        // The row is looked up where the finger lifts, not where it went down.
        const int row = RowOf(ui::ObjectUnderPointer(cam));
        if (row > 0) {
            bool_prst_gore = false;
            if (transformSaSkriptom) transformSaSkriptom->SendMessage("ButtonClicked", row);
            else engine::Log::Warning("swipe list \"", gameObject().name(), "\": no owner for row ", row);
        } else {
            BackgroundTapped();
        }
        return;
    }
    // A drag on a list that does not scroll moved nothing, and leaves nothing to coast.
    if (!Scrolls()) {
        bool_prst_dole = false;
        return;
    }
    prosao_kroz_petlju = false;
    float dt = engine::Time::deltaTime();
    // Falls back to unscaled time when the scaled step is zero; if both are zero the speed is 0
    // and nothing is divided.
    if (dt <= 0) dt = engine::Time::unscaledDeltaTime();
    // Hold leaves the content lagging behind the finger, and that lag measures the flick: 0.12
    // units behind with a step of 0.02 s gives 0.25 * 0.12 / 0.02 = 1.5, so the target lies 1.5
    // further on.
    brzina_kretanja = dt > 0 ? koeficijent_za_brzinu_kretanja_swipea *
                                   (trenutna_pozicija_objekta_koji_se_pomera.y - ContentY()) / dt
                             : 0;
    bool_prst_dole = false;
    bool_prst_gore = true;
    const float y = ContentY();
    if (y < levo_kraj) {
        krajnja_pozicija_objekta_koji_se_pomera.y = levo_kraj;
        // Below 0.15 in size, so Coast goes straight to its settling checks and returns the
        // content to the end.
        brzina_kretanja = 0.1f;
        prethodno_isao_na_desno = false;
    } else if (y > desno_kraj) {
        krajnja_pozicija_objekta_koji_se_pomera.y = desno_kraj;
        brzina_kretanja = -0.1f;
        prethodno_isao_na_desno = true;
    } else {
        krajnja_pozicija_objekta_koji_se_pomera.y = y + brzina_kretanja;
        if (brzina_kretanja > 0) prethodno_isao_na_desno = false;
        else if (brzina_kretanja < 0) prethodno_isao_na_desno = true;
    }
}

void SliderClicker::Hold(const engine::Camera* cam) {
    const Vec3 travel = PointerWorld(cam) - pocetna_pozicija_misa;
    if (potencijalni_klik) {
        // Until the finger has moved more than granica_za_klik in world units the content stays
        // still. Beyond that the press is a drag, even on a list that cannot scroll, so no row is
        // reported.
        if (std::fabs(travel.x) > granica_za_klik || std::fabs(travel.y) > granica_za_klik) potencijalni_klik = false;
        else return;
    }
    if (!Scrolls()) return;
    float target = pocetna_pozicija_objekta_koji_se_pomera.y + ToContentUnits(travel.y);
    // The finger may pull up to 1.25 past an end; further than that the target is held at 1 past
    // it.
    if (target < levo_kraj - 1.25f) target = levo_kraj - 1;
    else if (target > desno_kraj + 1.25f) target = desno_kraj + 1;
    trenutna_pozicija_objekta_koji_se_pomera = {pocetna_pozicija_objekta_koji_se_pomera.x, target,
                                                pocetna_pozicija_objekta_koji_se_pomera.z};
    SetContentPos(MoveToward(ContentPos(), trenutna_pozicija_objekta_koji_se_pomera, koeficijent_pracenja_prsta));
}

// The speed does not move the content directly. It decays each frame, 10% above the limit and 15%
// below it, and its size and sign decide when and which way to snap, while the position closes a
// fixed share of the gap to the target.
void SliderClicker::Coast() {
    if (std::fabs(brzina_kretanja) > granicna_vrednost_za_smanjenje_brzine)
        brzina_kretanja -= brzina_kretanja * koeficijent_smanjenja_brzine;
    else
        brzina_kretanja -= brzina_kretanja * koeficijent_smanjenja_brzine_2;

    Vec3& target = krajnja_pozicija_objekta_koji_se_pomera;
    SetContentPos(MoveToward(ContentPos(), target, koeficijent_za_usporavanje_swipe_a));

    bool snapped = false;
    if (Snaps() && std::fabs(brzina_kretanja) < granicna_brzina && !prosao_kroz_petlju && target.y > levo_kraj &&
        target.y < desno_kraj) {
        // The grid is counted from the end the list was moving away from.
        if (brzina_kretanja > 0 || (brzina_kretanja == 0 && !prethodno_isao_na_desno)) {
            // With ends 0 and 4, step 1 and target 2.3, a positive speed gives ceil(1.7) = 2 and a
            // target of 2; a negative one gives ceil(2.3) = 3 and a target of 3. The small 1e-4
            // keeps rounding error from pushing a target already on the grid one row further.
            const float k = std::ceil((desno_kraj - target.y) / korak - 1e-4f);
            target.y = desno_kraj - korak * std::max(0.0f, k);
        } else {
            const float k = std::ceil((target.y - levo_kraj) / korak - 1e-4f);
            target.y = levo_kraj + korak * std::max(0.0f, k);
        }
        // One snap per flick; Release clears the flag.
        prosao_kroz_petlju = true;
        snapped = true;
    }

    if (!snapped && std::fabs(brzina_kretanja) < 0.15f) {
        const float y = ContentY();
        if (y < levo_kraj + 0.01f) {
            target.y = levo_kraj;
        } else if (y > desno_kraj - 0.01f) {
            target.y = desno_kraj;
        } else if (std::fabs(y - target.y) > 0.1f) {
            // Still more than 0.1 from the target, so the speed is lifted again to keep the coast
            // going.
            brzina_kretanja = 0.15f;
        } else {
            brzina_kretanja = 0;
            bool_prst_gore = false;
            // Close enough: the last bit is a jump, so the list rests exactly on its target.
            if (std::fabs(y - target.y) > 0.00001f) SetContentPos(target);
        }
    }

    const float y = ContentY();
    // Overshoot is cut at 2 past an end and the target becomes that end, so later frames draw the
    // content back.
    if (y > desno_kraj + 2) {
        SetContentPos({trenutna_pozicija_objekta_koji_se_pomera.x, desno_kraj + 2,
                       trenutna_pozicija_objekta_koji_se_pomera.z});
        target.y = desno_kraj;
    } else if (y < levo_kraj - 2) {
        SetContentPos({trenutna_pozicija_objekta_koji_se_pomera.x, levo_kraj - 2,
                       trenutna_pozicija_objekta_koji_se_pomera.z});
        target.y = levo_kraj;
    }
}
