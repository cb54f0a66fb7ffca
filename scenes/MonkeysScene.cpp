// Scene 10, the monkeys: the turning launcher in the middle of the field, a monkey
// walking the row above and one below, the HUD, and the start, pause, revive and
// game-over screens.
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Camera.hpp"
#include "engine/Physics.hpp"
#include "engine/Resources.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/monkeys/CameraShake.hpp"
#include "minigames/monkeys/GranicaDesno.hpp"
#include "minigames/monkeys/GranicaLevo.hpp"
#include "minigames/monkeys/KrajIgreEkran.hpp"
#include "minigames/monkeys/KretanjeBanana.hpp"
#include "minigames/monkeys/PauzaEkranMajmuni.hpp"
#include "minigames/monkeys/SkalirajHud.hpp"
#include "minigames/monkeys/TutorijalEkran.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"
#include "minigames/monkeys/kretanjeMajmunaDole.hpp"
#include "minigames/monkeys/kretanjeMajmunaGore.hpp"
#include "minigames/monkeys/unisti.hpp"
#include "minigames/monkeys/xmlParserMajmuni.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr Color kWood{0.36f, 0.23f, 0.16f, 1};
// The rows lie at plus and minus this height, so 2.55 and -2.55, with the launcher at 0 between
// them.
constexpr float kRowY = 2.55f;

// A button's label over its art (order 60 unless the button says otherwise).
TextMesh* AddLabel(Engine& e, GameObject* button, const std::string& label, int order = 60) {
    // The label is one order above its art (61 over the default 60) and slightly nearer in z, so
    // the art cannot cover it. The text is returned because some callers must register it for
    // translation.
    return Text(Object(e, "Label", {0, 0.02f, -0.05f}, button), label, 26, Color::White(), order + 1);
}

// The art sits on a child, while the tap area goes on the named button object itself and has the
// size of the art. An empty label creates no text object at all, so a caller that wants to fill
// the label later has to call AddLabel itself, as the revive screen does.
GameObject* Button(Engine& e, const std::string& name, Vec3 at, GameObject* parent, const std::string& art, Vec2 size,
                   const std::string& label = "", int order = 60) {
    GameObject* b = Object(e, name, at, parent);
    Sprite(Object(e, "Art", {0, 0, 0}, b), art, size, Color::White(), order);
    if (!label.empty()) AddLabel(e, b, label, order);
    Hit(b, size);
    return b;
}

// A panel over a dimmed field; `title` (when given) receives its title text.
GameObject* Panel(Engine& e, const std::string& name, GameObject* parent, const std::string& title, float height,
                  TextMesh** titleText = nullptr) {
    // The orders used here fix the layering of each screen: dim 55, frame 56, pictures 57, texts
    // 58, and buttons from 60 up. Without titleText no title object is made and the title argument
    // is ignored. The title sits 0.6 below the top edge, so a panel 5.2 high has it at 2.6 - 0.6 =
    // 2.0.
    GameObject* p = Object(e, name, {0, 0, -3}, parent);
    Sprite(Object(e, "Dim", {0, 0, 0.2f}, p), "Ui/dim", {6, 10}, {1, 1, 1, 0.55f}, 55);
    Sprite(Object(e, "Okvir", {0, 0, 0.1f}, p), "Monkeys/panel", {4.4f, height}, Color::White(), 56);
    if (titleText) *titleText = Text(Object(e, "Naslov", {0, height / 2 - 0.6f, 0}, p), title, 34, kWood, 58);
    return p;
}

// The arguments run scale, turn, position, because most keys change just the scale; the stored
// pose begins with the position. Mixing the two up still compiles, since both are Vec3.
Keyframe Key(float t, Vec3 scale, float turn = 0, Vec3 at = {}) { return {t, {at, scale, turn, ""}}; }
// Only x and y are scaled, z stays at 1.
Vec3 S(float s) { return {s, s, 1}; }

// Makes a clip with a single track. The path is looked up from the object that carries the
// animator, so it has to match the child names used when that object is built.
AnimationClip Clip(const char* name, float length, const std::string& path, std::vector<Keyframe> keys,
                   bool loop = false) {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    c.tracks.push_back({path, std::move(keys)});
    return c;
}

// What a monkey shows when something reaches it; each clip ends at rest, the
// lasting size is the "Velicina" part's scale.
std::shared_ptr<AnimationClipSet> MonkeyClips() {
    // All five clips move "Velicina/Art" and nothing else. The walk moves "Slika" one level below
    // and the lasting size sits one level above, so a reaction can play over either without the
    // two writing to the same part.
    auto set = std::make_shared<AnimationClipSet>();
    const std::string art = "Velicina/Art";
    // The ratio of the two box widths gives the starting scales. Were the widths 2 and 1, big
    // would be 2 and small 0.5: the growing clip would start the art at half size and the
    // shrinking clip at double size. Each then overshoots a little (1.15 or 0.85) and settles at
    // 1, so the change of size looks gradual although the lasting scale is kept elsewhere.
    const float big = kontrolaMajmuni::kNormalan / kontrolaMajmuni::kMali;
    const float small = 1 / big;
    for (AnimationClip c : {
             Clip("MajmunEfekat", 0.3f, art, {Key(0, S(1)), Key(0.08f, {1.25f, 0.8f, 1}), Key(0.2f, {0.9f, 1.1f, 1}), Key(0.3f, S(1))}),
             Clip("MajmunEfekatMali", 0.25f, art, {Key(0, S(1)), Key(0.1f, S(1.2f)), Key(0.25f, S(1))}),
             Clip("MajmunPovecanje", 0.35f, art, {Key(0, S(small)), Key(0.2f, S(1.15f)), Key(0.35f, S(1))}),
             Clip("MajmunSmanjivanje", 0.35f, art, {Key(0, S(big)), Key(0.2f, S(0.85f)), Key(0.35f, S(1))}),
             Clip("MajmunPromasen", 0.5f, art,
                  {Key(0, S(1)), Key(0.1f, S(1), 14), Key(0.2f, S(1), -14), Key(0.3f, S(1), 9), Key(0.4f, S(1), -9),
                   Key(0.5f, S(1))}),
         })
        set->byState[c.name] = c;
    return set;
}

// Both monkeys rock on their feet while they walk.
std::shared_ptr<AnimationClipSet> WalkClips() {
    // One clip drives both monkeys through two tracks whose paths begin with the monkeys' object
    // names. The animator must therefore sit on their common parent, and renaming MajmunGore or
    // MajmunDole means changing the list here too.
    auto set = std::make_shared<AnimationClipSet>();
    AnimationClip walk;
    walk.name = "hod";
    walk.length = 0.4f;
    // The last key repeats the first, a turn of -6, so the loop closes without a jump; halfway, at
    // 0.2, the art leans to 6 and is lifted by 0.05.
    walk.loop = true;
    for (const char* m : {"MajmunGore", "MajmunDole"})
        walk.tracks.push_back({std::string(m) + "/Velicina/Art/Slika",
                               {Key(0, S(1), -6), Key(0.2f, S(1), 6, {0, 0.05f, 0}), Key(0.4f, S(1), -6)}});
    set->byState["hod"] = walk;
    return set;
}

// The launcher kicks back as it throws.
std::shared_ptr<AnimationClipSet> LauncherClips() {
    // The track scales just the "Slika" child. The launcher's own angle, the aim point and the
    // loaded ball are outside that path, so the kick does not disturb them.
    auto set = std::make_shared<AnimationClipSet>();
    set->byState["pucanjeAnim"] =
        Clip("pucanjeAnim", 0.25f, "Slika", {Key(0, S(1)), Key(0.05f, S(0.86f)), Key(0.15f, S(1.06f)), Key(0.25f, S(1))});
    return set;
}

// What the scene builder needs from a finished monkey to wire the controller: the object, its two
// alternative boxes and the part whose scale holds the lasting size.
struct MonkeyParts {
    GameObject* root;
    BoxCollider2D *normal, *small;
    Transform* size;
};

// Builds the chain root, Velicina, Art, Slika, where each level takes one kind of change: the walk
// moves the root, Velicina holds the size, the reaction clips use Art and the rocking uses Slika.
// Putting two of these on the same level would make them overwrite each other. The boxes are on
// the root, so scaling Velicina does not change them; that is why there are two of them.
MonkeyParts Monkey(Engine& e, const std::string& name, float y, GameObject* parent,
                   const std::shared_ptr<AnimationClipSet>& clips) {
    MonkeyParts out{};
    GameObject* m = Object(e, name, {0, y, 0}, parent);
    out.root = m;
    GameObject* size = Object(e, "Velicina", {0, 0, 0}, m);
    out.size = &size->transform();
    GameObject* art = Object(e, "Art", {0, 0.25f, 0}, size);
    Sprite(Object(e, "Slika", {0, 0, 0}, art), "Monkeys/monkey", {1.6f, 1.12f}, Color::White(), 20);
    // Only the projectiles meet the monkeys: the boxes are triggers, taps pass through.
    out.normal = m->AddComponent<BoxCollider2D>();
    // The two boxes share one height and differ in width. The small one starts disabled, so
    // exactly one box is active on a fresh monkey.
    out.normal->size = {kontrolaMajmuni::kNormalan, kontrolaMajmuni::kVisina};
    out.normal->isTrigger = true;
    out.small = m->AddComponent<BoxCollider2D>();
    out.small->size = {kontrolaMajmuni::kMali, kontrolaMajmuni::kVisina};
    out.small->isTrigger = true;
    out.small->SetEnabled(false);
    // Moved by its walk; a body of its own lets it meet the patrol limits.
    auto* body = m->AddComponent<Rigidbody2D>();
    // Gravity must not pull the monkey out of its row, and fixed rotation keeps the body upright;
    // the visible rocking happens on the art alone.
    body->gravityScale = 0;
    body->fixedRotation = true;
    m->AddComponent<Animator>()->clips = clips;
    return out;
}

// An edge of the field: a projectile that reaches it is out.
void Edge(Engine& e, const std::string& name, Vec3 at, Vec2 size) {
    auto* box = Object(e, name, at)->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
}

// Every sound becomes one more AudioSource on the same bank object, with the clip name completed
// to a resource path, so "s00_click" is loaded as "Sounds/s00_click".
AudioSource* Sound(GameObject* bank, const char* clip, bool loop = false) {
    auto* s = bank->AddComponent<AudioSource>();
    s->clip = Resources::LoadClip(std::string("Sounds/") + clip);
    s->loop = loop;
    return s;
}

// The effect hangs from the monkey's root, so it travels with the walk but keeps its own size when
// Velicina is scaled. Order 25 puts it over the monkey (20) and the projectiles (22). It is built
// inactive.
GameObject* Effect(Engine& e, const std::string& name, GameObject* parent, const std::string& art, Vec2 size) {
    GameObject* g = Object(e, name, {0, 0.3f, -0.3f}, parent);
    Sprite(g, art, size, Color::White(), 25);
    g->AddComponent<unisti>()->vreme = 0.6f;
    g->SetActive(false);
    return g;
}

}  // namespace

// Builds the scene in order of dependency: shared services and camera, then the controller with
// the field, then the HUD and loader, and last the screens, which point back at all of these.
// Moving a block up can leave a later object with a pointer that is not filled yet.
void BuildMonkeysScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    BuildSoundBank(e);
    Camera* cam = MainCamera(e, {0.75f, 0.89f, 0.64f, 1});
    GameObject* camObj = &cam->gameObject();
    Sprite(Object(e, "Polje", {0, 0, 5}), "Monkeys/field", {5.4f, 9.6f}, Color::White(), 0);
    // Turns gravity off for the whole 2D world of this scene; the bodies set their own gravity
    // scale to 0 as well.
    e.physics2D().SetGravity({0, 0});

    GameObject* bankObj = Object(e, "ZvuciMajmuni", {});
    auto* bank = bankObj->AddComponent<kontrolaZvukaMajmuni>();
    // The position in this list is the sound's index. The null holds slot 6 open, so the fuse loop
    // stays at 7 and the restore sound at 8; removing it would shift both.
    bank->Zvuci = {Sound(bankObj, "s61_monkeys_music_loop", true), Sound(bankObj, "s00_click"),
                   Sound(bankObj, "s62_banana_throw"), Sound(bankObj, "s63_monkey_hit"),
                   Sound(bankObj, "s67_monkeys_game_over"), Sound(bankObj, "s65_monkey_shrink"), nullptr,
                   Sound(bankObj, "s64_fuse_loop", true), Sound(bankObj, "s66_monkey_restore")};

    GameObject* gp = Object(e, "GamePlay", {});
    auto* c = gp->AddComponent<kontrolaMajmuni>();
    c->HudCamera = cam;
    c->pustiZvuk = bank;
    GameObject* sfera = Object(e, "Sfera", {0, 0, 0});
    // The launcher object takes its first angle from the controller, so the picture and the
    // controller's idea of the aim agree from the start.
    sfera->transform().SetLocalEulerAngles({0, 0, c->ugaoSfere});
    Sprite(Object(e, "Slika", {0, 0, 0}, sfera), "Monkeys/launcher", {1.3f, 1.3f}, Color::White(), 10);
    sfera->AddComponent<Animator>()->clips = LauncherClips();
    c->sfera = sfera;
    // As a child of the launcher this point turns with it: it is at (0.62, 0) at angle 0 and at
    // (0, 0.62) at 90 degrees. The art is 1.3 wide, so the point lies just inside the rim at 0.65.
    c->pozNisana = Object(e, "PozNisana", {0.62f, 0, 0}, sfera);
    // Both loaded balls sit on the same spot of the launcher with the same order, so one of them
    // has to be hidden; the banana is the one shown at first.
    c->grafikaKuglaObicna = Object(e, "KuglaObicna", {0, 0, -0.1f}, sfera);
    Sprite(c->grafikaKuglaObicna, "Monkeys/banana", {0.42f, 0.42f}, Color::White(), 11);
    c->grafikaKuglaBomba = Object(e, "KuglaBomba", {0, 0, -0.1f}, sfera);
    Sprite(c->grafikaKuglaBomba, "Monkeys/bomb", {0.46f, 0.46f}, Color::White(), 11);
    c->grafikaKuglaBomba->SetActive(false);
    // The row number becomes the index in sabloni: 0 the plain banana, 1 the shrinking one, 2 the
    // bomb. Reordering the rows changes which projectile each index gives.
    const char* kinds[3][2] = {{"Banana", "Monkeys/banana"}, {"BananaSmanjivanje", "Monkeys/banana_shrink"},
                               {"Bomba", "Monkeys/bomb"}};
    for (int i = 0; i < 3; ++i) {
        GameObject* p = Object(e, kinds[i][0], {0, 0, -0.2f});
        Sprite(p, kinds[i][1], {0.42f, 0.42f}, Color::White(), 22);
        // Moved by its flight, met by triggers only.
        auto* body = p->AddComponent<Rigidbody2D>();
        body->gravityScale = 0;
        body->fixedRotation = true;
        auto* col = p->AddComponent<CircleCollider2D>();
        // The radius is smaller than half the picture (0.17 against 0.21), so a hit counts only
        // once the art visibly overlaps its target.
        col->radius = 0.17f;
        col->isTrigger = true;
        p->AddComponent<KretanjeBanana>();
        // The three objects stay inactive in the scene, so none of them flies or touches anything
        // by itself.
        p->SetActive(false);
        c->sabloni[std::size_t(i)] = p;
    }
    // This parent carries the walk animator, whose track paths start at its children; both monkeys
    // must be created directly under it.
    GameObject* hodanje = Object(e, "MajmuniAnimacija", {});
    hodanje->AddComponent<Animator>()->clips = WalkClips();
    c->MajmuniAnimacija = hodanje;
    // Both monkeys share this one clip set, so changing a clip through one animator would change
    // it for the other too.
    const auto clips = MonkeyClips();
    const MonkeyParts gore = Monkey(e, "MajmunGore", kRowY, hodanje, clips);
    const MonkeyParts dole = Monkey(e, "MajmunDole", -kRowY, hodanje, clips);
    c->MajmunGore = gore.root;
    c->MajmunDole = dole.root;
    // In each of these pairs, and in the effect and smoke pairs below, index 0 is the top monkey
    // and 1 the bottom one. Swapping a single pair would make a hit on one monkey act on the
    // other.
    c->kolMajmun = {gore.normal, dole.normal};
    c->kolMajmunMali = {gore.small, dole.small};
    c->velicinaMajmuna = {gore.size, dole.size};
    auto* hodGore = gore.root->AddComponent<kretanjeMajmunaGore>();
    // The monkeys set off with opposite direction flags, the top one with desno and the bottom one
    // with levo, for which desno is cleared as well.
    hodGore->desno = true;
    hodGore->kolMajmun = gore.normal;
    auto* hodDole = dole.root->AddComponent<kretanjeMajmunaDole>();
    hodDole->levo = true;
    hodDole->desno = false;
    hodDole->kolMajmun = dole.normal;
    c->kretanje = {hodGore, hodDole};
    // The patrol limits, where the monkeys turn (the first to reach one waits
    // there for the other); just past the field's edges, so only the monkeys meet them.
    for (int side = 0; side < 2; ++side) {
        // The inner face is at 2.9 - 0.15 = 2.75, beyond the field's half width of 2.7, and the
        // height of 8 reaches from -4 to 4, which covers both rows. The objects are named
        // KolGranica..., because the plain GranicaLevo and GranicaDesno objects further down are
        // the projectile edges.
        GameObject* g = Object(e, side == 0 ? "KolGranicaLevo" : "KolGranicaDesno", {side == 0 ? -2.9f : 2.9f, 0, 0});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->size = {0.3f, 8};
        box->isTrigger = true;
        // The casts are needed because the two branches give different pointer types, and the
        // conditional operator wants one common type.
        GranicaMajmuna* border = side == 0 ? static_cast<GranicaMajmuna*>(g->AddComponent<GranicaLevo>())
                                           : static_cast<GranicaMajmuna*>(g->AddComponent<GranicaDesno>());
        // Each limit gets both walks and the controller, since the monkey that arrives first
        // depends on the other one before it can go on.
        border->majmunGore = hodGore;
        border->majmunDole = hodDole;
        border->glavna = c;
    }
    // The edges, just outside the field.
    Edge(e, "GranicaGore", {0, 4.7f, 0}, {8, 1});
    // Each box is 1 thick, so the upper and lower inner faces are at 4.7 - 0.5 = 4.2, well past
    // the rows at 2.55. At the sides they are at 3.2 - 0.5 = 2.7, which a projectile reaches
    // before the patrol limits at 2.75.
    Edge(e, "GranicaDole", {0, -4.7f, 0}, {8, 1});
    Edge(e, "GranicaLevo", {-3.2f, 0, 0}, {1, 12});
    Edge(e, "GranicaDesno", {3.2f, 0, 0}, {1, 12});
    c->efekat = {Effect(e, "EfekatGore", c->MajmunGore, "Monkeys/hit", {0.8f, 0.8f}),
                 Effect(e, "EfekatDole", c->MajmunDole, "Monkeys/hit", {0.8f, 0.8f})};
    c->dim = {Effect(e, "DimGore", c->MajmunGore, "Monkeys/smoke", {1.3f, 1}),
              Effect(e, "DimDole", c->MajmunDole, "Monkeys/smoke", {1.3f, 1})};

    GameObject* shake = Object(e, "ShakeCamera", {});
    auto* cs = shake->AddComponent<CameraShake>();
    // The shake works on the camera's transform but lives on its own object, so it can be switched
    // on and off without touching the camera. It starts switched off.
    cs->camTransform = &camObj->transform();
    cs->shakeVrednost = 0.05f;
    shake->SetActive(false);
    c->shakeCamera = shake;

    // The HUD: throws on the left, coins on the right, the pause button.
    GameObject* hud = Object(e, "Hud", {0, 0, -1});
    // Each plate hangs from an anchor that the HUD fit pins to a side of the screen.
    GameObject* scoreAnchor = Object(e, "ZalepiLevoScore", {-2.7f, 4.25f, 0}, hud);
    // The plate is offset from its anchor so that it stays inside the screen: its left edge is 1.0
    // - 0.85 = 0.15 in from the anchor, whatever side position the fit gives that anchor.
    GameObject* score = Object(e, "Score", {1.0f, 0, 0}, scoreAnchor);
    Sprite(Object(e, "Okvir", {0, 0, 0.05f}, score), "Monkeys/score_plate", {1.7f, 0.66f}, Color::White(), 40);
    Sprite(Object(e, "Icon", {-0.5f, 0, 0}, score), "Monkeys/banana", {0.45f, 0.45f}, Color::White(), 41);
    c->HudScoreTXT = Text(Object(e, "HudScoreTXT", {0.2f, 0, 0}, score), "0", 24, kWood, 42);
    // The coins plate hangs under the score plate, 0.7 lower; with plates 0.66 high that leaves a
    // gap of 0.04.
    GameObject* coinsAnchor = Object(e, "ZalepiLevoCoins", {-2.7f, 3.55f, 0}, hud);
    GameObject* coins = Object(e, "Coins", {1.0f, 0, 0}, coinsAnchor);
    Sprite(Object(e, "Okvir", {0, 0, 0.05f}, coins), "Monkeys/score_plate", {1.7f, 0.66f}, Color::White(), 40);
    Sprite(Object(e, "Icon", {-0.5f, 0, 0}, coins), "Ui/icon_coin", {0.45f, 0.45f}, Color::White(), 41);
    c->HudCoinsTXT = Text(Object(e, "HudCoinsTXT", {0.2f, 0, 0}, coins), "0", 24, kWood, 42);
    GameObject* rightAnchor = Object(e, "ZalepiDesno", {2.7f, 4.25f, 0}, hud);
    // A separate level between the anchor and the button lets the fit scale the button without
    // changing the anchor it positions.
    GameObject* pauseScale = Object(e, "PauzaSkale", {-0.5f, 0, 0}, rightAnchor);
    // Order 43 instead of the default 60 keeps the pause button under the dim layer (55) of an
    // open panel.
    Button(e, "PauzaDugme", {0, 0, 0}, pauseScale, "Monkeys/pause", {0.75f, 0.75f}, "", 43);
    auto* fit = hud->AddComponent<SkalirajHud>();
    fit->GlavnaKamera = cam;
    fit->ZalepiDesno = &rightAnchor->transform();
    fit->ZalepiLevoCoins = &coinsAnchor->transform();
    fit->ZalepiLevoScore = &scoreAnchor->transform();
    fit->PauzaSkale = &pauseScale->transform();
    c->Hud = hud;

    HouseRefs refs;
    // This fills refs.loader, which the game-over and pause screens copy further down, so it has
    // to run before them.
    BuildHouseLoader(e, refs);

    // The screens.
    GameObject* ekrani = Object(e, "Ekrani", {});
    auto* k = ekrani->AddComponent<kontrolaEkrana>();
    k->glavnaKontrola = c;
    k->shakeEfekat = shake;
    k->dimGoreEfekat = c->dim[0];
    k->dimDoleEfekat = c->dim[1];
    k->Hud = hud;
    k->pustiZvuk = bank;
    // The controller and the screen switcher point at each other, so this half of the link can be
    // set only once both exist.
    c->upaliEkran = k;

    // The texts of the screens, in the order of the entries the loader gives them.
    auto* texts = Object(e, "Tekstovi", {})->AddComponent<xmlParserMajmuni>();
    // The order of these calls is the index of the text: tutorial 0 to 2, game over 3 to 6, revive
    // 7 to 11. A new call in the middle shifts all later texts to the wrong entry.
    auto said = [texts](TextMesh* t) { texts->Tekstovi.push_back(t); };

    GameObject* start = Object(e, "StartEkran", {}, ekrani);
    TextMesh* tutTitle = nullptr;
    // Titles and labels are created empty and get their words through the Tekstovi list. The panel
    // makes its title first, yet it is registered third, after the two body texts.
    GameObject* tut = Panel(e, "TutorijalEkran", start, "", 5.2f, &tutTitle);
    Sprite(Object(e, "Majmun", {0, 0.75f, 0}, tut), "Monkeys/monkey", {1.5f, 1.05f}, Color::White(), 57);
    Sprite(Object(e, "Banana", {-1.1f, 0.65f, 0}, tut), "Monkeys/banana", {0.5f, 0.5f}, Color::White(), 57);
    Sprite(Object(e, "Bomba", {1.1f, 0.65f, 0}, tut), "Monkeys/bomb", {0.5f, 0.5f}, Color::White(), 57);
    said(Text(Object(e, "Tekst", {0, -0.25f, 0}, tut), "", 21, kWood, 58));
    said(Text(Object(e, "Tekst2", {0, -1.05f, 0}, tut), "", 21, kWood, 58));
    said(tutTitle);
    Button(e, "xDugmeTutEkran", {0, -1.95f, -0.1f}, tut, "MiniGames/button_resume", {0.85f, 0.85f});
    auto* te = tut->AddComponent<TutorijalEkran>();
    te->HudCamera = cam;
    te->upaliEkran = k;
    te->igra = c;
    te->pustiZvuk = bank;

    TextMesh* overTitle = nullptr;
    GameObject* over = Panel(e, "KrajEkran", ekrani, "", 5.6f, &overTitle);
    said(Text(Object(e, "ScoreNaslov", {-0.9f, 1.2f, 0}, over), "", 22, kWood, 58));
    said(Text(Object(e, "BestNaslov", {0.9f, 1.2f, 0}, over), "", 22, kWood, 58));
    said(Text(Object(e, "CoinsNaslov", {0, 0.05f, 0}, over), "", 22, kWood, 58));
    said(overTitle);
    auto* ko = over->AddComponent<KrajIgreEkran>();
    // The three number fields are not registered with said, so they are not part of the translated
    // list and keep these starting values until the screen writes the results.
    ko->lastScoreTXT = Text(Object(e, "lastScoreTXT", {-0.9f, 0.65f, 0}, over), "0PT", 30, kWood, 58);
    ko->highScoreTXT = Text(Object(e, "highScoreTXT", {0.9f, 0.65f, 0}, over), "0PT", 30, kWood, 58);
    Sprite(Object(e, "Coin", {-0.4f, -0.5f, 0}, over), "Ui/icon_coin", {0.5f, 0.5f}, Color::White(), 58);
    ko->CoinsScoreTXT = Text(Object(e, "CoinsScoreTXT", {0.3f, -0.5f, 0}, over), "0", 30, kWood, 58);
    Button(e, "RestartDugme", {-1.2f, -1.75f, -0.1f}, over, "MiniGames/button_restart", {0.9f, 0.9f});
    Button(e, "LeaderboardDugme", {0, -1.75f, -0.1f}, over, "MiniGames/button_leaderboard", {0.9f, 0.9f});
    Button(e, "QuitDugme", {1.2f, -1.75f, -0.1f}, over, "MiniGames/button_quit", {0.9f, 0.9f});
    ko->HudCamera = cam;
    ko->pustiZvuk = bank;
    ko->loader = refs.loader;
    ko->igra = c;

    // No titleText is passed, so this panel has no title and adds nothing to the text list; the
    // pause sign takes that place.
    GameObject* pause = Panel(e, "PauzaEkran", ekrani, "", 4.2f);
    Sprite(Object(e, "Znak", {0, 1.3f, 0}, pause), "Monkeys/pause", {0.9f, 0.9f}, Color::White(), 58);
    auto* pe = pause->AddComponent<PauzaEkranMajmuni>();
    Button(e, "ResumeDugme1", {0, 0.05f, -0.1f}, pause, "MiniGames/button_resume", {1.1f, 1.1f});
    // The game-over panel has a button of the same name, so a search for RestartDugme has to start
    // from the right panel.
    Button(e, "RestartDugme", {-0.9f, -1.3f, -0.1f}, pause, "MiniGames/button_restart", {0.9f, 0.9f});
    Button(e, "ExitDugme", {0.9f, -1.3f, -0.1f}, pause, "MiniGames/button_quit", {0.9f, 0.9f});
    pe->HudCamera = cam;
    pe->upaliEkran = k;
    pe->igra = c;
    pe->shakeEfekat = shake;
    pe->Loader = refs.loader;
    pe->zvuci = bank;

    // An empty object that stands for the running game in the list of screens; the HUD is a
    // separate object outside Ekrani.
    GameObject* play = Object(e, "IgraEkran", {}, ekrani);

    TextMesh* reviveTitle = nullptr;
    GameObject* revive = Panel(e, "ReviveEkran", ekrani, "", 4.6f, &reviveTitle);
    said(reviveTitle);
    said(Text(Object(e, "Tekst", {0, 0.6f, 0}, revive), "", 22, kWood, 58));
    // Button makes no text for an empty label and returns the button, so AddLabel is called here
    // to get the text that must be registered.
    said(AddLabel(e, Button(e, "YesDugme", {-0.9f, -0.7f, -0.1f}, revive, "Monkeys/button", {1.5f, 0.75f}), ""));
    said(AddLabel(e, Button(e, "NoDugme", {0.9f, -0.7f, -0.1f}, revive, "Monkeys/button", {1.5f, 0.75f}), ""));
    GameObject* failed = Object(e, "VideoNije", {0, -1.65f, 0}, revive);
    said(Text(failed, "", 16, kWood, 58));
    // The note is registered first and hidden afterwards; the list holds the text directly, so it
    // keeps its place there while hidden.
    failed->SetActive(false);
    auto* re = revive->AddComponent<ReviveEkranBase>();
    re->HudCamera = cam;
    re->checkWord = "Majmuni";
    re->videoType = ConstSet::VideoAdType::MiniMajmuni;
    re->videoFailedNote = failed;
    // These hooks tie the general revive screen to this game. They capture the pointers by value,
    // because the local variables are gone when the hooks run; a capture by reference would
    // dangle.
    re->confirmedDeath = [k] { k->KrajIgreMajmuni(); };
    re->buttonSound = [bank] { bank->Play(kontrolaZvukaMajmuni::kDugme); };
    k->revive = re;

    // The order is positional and differs from the order of creation: start 0, game over 1, pause
    // 2, play 3, revive 4. Only the start and play objects are left active, so the scene opens
    // with the tutorial over the field.
    k->ekraniSvi = {start, over, pause, play, revive};
    over->SetActive(false);
    pause->SetActive(false);
    revive->SetActive(false);
}

}  // namespace scenes
