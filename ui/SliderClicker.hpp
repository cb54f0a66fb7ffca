#pragma once
// A swipe list: a column of row buttons the player drags, flicks and taps. The
// content follows the finger, coasts after a flick and settles on the row grid;
// a tap on a row reaches the owner screen as "ButtonClicked" with the row's
// 1-based number. The two variants (slot screens, level map) change only the
// step, the ends, the snapping and what a tap on the background does.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
class Camera;
}  // namespace engine

class SliderClicker : public engine::Component {
public:
    SliderClicker();

    // ---- scene data ----
    engine::GameObject* objekat_koji_se_pomera = nullptr;  // the content that moves (local position)
    engine::GameObject* parent_od_dugmica = nullptr;       // child i is row i + 1, with a collider
    engine::GameObject* pozadina_za_kliktanje = nullptr;   // behind the rows; a press on it can drag
    engine::GameObject* transformSaSkriptom = nullptr;     // the owner screen
    bool dozvoljenSwipe = true;
    int brojElemenata = 13;  // read once, when the list first starts
    // The list sits on a panel, under any modal dialog: while one is open it takes no press.
    bool underDialogs = true;

    float c_korak = 1;
    float granica_za_klik = 0.3f;
    float koeficijent_pracenja_prsta = 0.4f;
    float koeficijent_za_brzinu_kretanja_swipea = 0.25f;
    float koeficijent_za_usporavanje_swipe_a = 0.1f;
    float granicna_vrednost_za_smanjenje_brzine = 2;
    float koeficijent_smanjenja_brzine = 0.1f;
    float koeficijent_smanjenja_brzine_2 = 0.15f;
    float granicna_brzina = 1;

    // ---- running state ----
    float levo_kraj = 0;   // top end: the first rows show
    float desno_kraj = 0;  // bottom end: the last shown row at the window's foot (never above the top end)
    float korak = 1;
    bool bool_prst_dole = false;
    bool bool_prst_gore = false;
    bool potencijalni_klik = false;
    bool prosao_kroz_petlju = false;
    bool prethodno_isao_na_desno = true;
    float brzina_kretanja = 0;
    engine::Vec3 pocetna_pozicija_misa;
    engine::Vec3 pocetna_pozicija_objekta_koji_se_pomera;
    engine::Vec3 trenutna_pozicija_objekta_koji_se_pomera;
    engine::Vec3 krajnja_pozicija_objekta_koji_se_pomera;

    void Start() override;
    void Update() override;
    // A finger lifted while the list was hidden is not held when it shows again.
    void OnDisable() override;

    // Ends, step and starting position for `rows` rows; runs once, at the first start.
    void Setuj_Vrednosti(int rows);
    bool setUp() const { return setUp_; }

    // The 1-based row an object belongs to (the row itself or anything on it), or 0.
    int RowOf(const engine::GameObject* g) const;
    // Whether the content is longer than the window: only then does a drag move it.
    bool Scrolls() const { return dozvoljenSwipe && desno_kraj > levo_kraj; }

protected:
    // What the variants change.
    virtual float TopEnd() const { return 0; }
    virtual bool MovesToTopAtSetUp() const { return true; }
    virtual bool Snaps() const { return true; }
    // A tap released over no row.
    virtual void BackgroundTapped() {}
    // The content is a column of rows on the grid, so its length is where its last
    // shown row lies (the level map's is the row count the scene gives).
    virtual bool MeasuresShownRows() const { return true; }

private:
    float ContentY() const;
    engine::Vec3 ContentPos() const;
    void SetContentPos(engine::Vec3 p);
    // The pointer in world units, and in the content's parent's units.
    engine::Vec3 PointerWorld(const engine::Camera* cam) const;
    float ToContentUnits(float worldDy) const;
    void Press(const engine::Camera* cam);
    void Release(const engine::Camera* cam);
    void Hold(const engine::Camera* cam);
    void Coast();
    // Rows on the grid down to the last one shown.
    int ShownRows() const;
    // The bottom end for what is shown now; a content left past it is put back on it.
    void FitEnds();
    bool setUp_ = false;
    int rows_ = 0;  // the row count at set-up
};
