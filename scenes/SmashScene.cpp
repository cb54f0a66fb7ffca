// Scene 3, smash: zombies walk down five lanes and the player taps them.
#include <memory>
#include <string>

#include "engine/AnimationClip.hpp"
#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/Resources.hpp"
#include "minigames/smash/GasiHUDSmash.hpp"
#include "minigames/smash/KontrolaZvukaSmash.hpp"
#include "minigames/smash/KretanjeZvezdica.hpp"
#include "minigames/smash/PustajZombije.hpp"
#include "minigames/smash/SmashPool.hpp"
#include "minigames/smash/UnistiSe.hpp"
#include "minigames/smash/glavnaKontrola.hpp"
#include "minigames/smash/kretanjeZombija.hpp"
#include "minigames/smash/xmlParserSmash.hpp"
#include "minigames/smash/zalepiDesnoSmash.hpp"
#include "minigames/smash/zalepiLevoSmash.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {
namespace {

using namespace engine;
using namespace parts;

// Builds one scene as a tree of objects and hands the finished pieces to the game controller by
// pointer. The small helpers make one sprite, label, sound or clip set each; the builder then runs
// once from top to bottom, and later steps use pointers from earlier ones, so the sound bank,
// splat templates and zombie pool must exist before whatever refers to them. Drawing order
// separates the layers: lanes and zombies use 0 to 4, the play screen 20 to 22, the start screen
// 40 to 44, and the pause and end screens 50 to 53.
constexpr Vec2 kScreen{5.4f, 9.6f};
constexpr float kPoolY = 5.5f;
constexpr Color kWhite{1, 1, 1, 1};

// The picture and the tap area share one size, so resizing a button keeps the two in step. The
// object is returned so that a caller can hang a label on it or pass it on, as happens with the
// pause button.
GameObject* Button(Engine& e, const std::string& name, const std::string& art, Vec3 at, Vec2 size, GameObject* parent,
                   int order) {
    GameObject* b = Object(e, name, at, parent);
    Sprite(b, art, size, kWhite, order);
    Hit(b, size);
    b->AddComponent<Animator>();
    return b;
}

// Starts empty, so a label shows nothing until some text is set. With the middle anchor, the given
// position is the centre of the text, and a growing number spreads evenly to both sides.
TextMesh* Label(Engine& e, const std::string& name, Vec3 at, GameObject* parent, int size, int order) {
    TextMesh* t = Text(Object(e, name, at, parent), "", size, kInk, order);
    t->anchor = TextAnchor::MiddleCenter;
    return t;
}

// Every call adds one more AudioSource to the same object. The sources have no names of their own,
// so the returned pointer, and the place the caller stores it in, is what tells them apart.
AudioSource* Sound(GameObject* bank, const char* clip, bool loop = false) {
    auto* s = bank->AddComponent<AudioSource>();
    s->clip = Resources::LoadClip(std::string("Sounds/") + clip);
    s->loop = loop;
    return s;
}

// Makes an original that is meant to be copied. It is switched off once it is set up, so it stays
// out of sight; drawing order 4 puts the copies just above the zombies, which use 3.
GameObject* Template(Engine& e, const std::string& name, const std::string& art, Vec2 size, float life) {
    GameObject* t = Object(e, name, {0, 0, -1});
    Sprite(t, art, size, kWhite, 4);
    t->AddComponent<UnistiSe>()->vreme = life;
    t->SetActive(false);
    return t;
}

// Spreads one scale over x and y and leaves z at 1, so Key(0.12f, {}, 1.45f, 0) means scale {1.45,
// 1.45, 1} at 0.12 seconds with no shift or turn.
Keyframe Key(float t, Vec3 at, float scale, float turn) { return {t, {at, {scale, scale, 1}, turn, ""}}; }

// A zombie's waddle: its drawing rocks and bobs as it walks.
std::shared_ptr<AnimationClipSet> WalkClips() {
    auto set = std::make_shared<AnimationClipSet>();
    AnimationClip walk;
    walk.name = "hod";
    walk.length = 0.5f;
    walk.loop = true;
    // The last key repeats the first, so the loop restarts without a jump; halfway, at 0.25 s, the
    // drawing is 0.06 up and has swung from -7 to 7. The track is named after the child "Slika"
    // below the object that holds the Animator, so renaming one means renaming the other.
    walk.tracks.push_back({"Slika", {Key(0, {}, 1, -7), Key(0.25f, {0, 0.06f, 0}, 1, 7), Key(0.5f, {}, 1, -7)}});
    set->byState["hod"] = walk;
    return set;
}

// A heart swells and shrinks away as a miss takes it.
std::shared_ptr<AnimationClipSet> HeartClips() {
    auto set = std::make_shared<AnimationClipSet>();
    AnimationClip lost;
    lost.name = "srca";
    lost.length = 0.35f;
    // Grows to 1.45 within 0.12 s, then shrinks to 0.2 by 0.35 s. The loop flag is not set, and
    // the last key is small but not zero, so the clip alone does not make the heart vanish
    // completely.
    lost.tracks.push_back({"Slika", {Key(0, {}, 1, 0), Key(0.12f, {}, 1.45f, 0), Key(0.35f, {}, 0.2f, 0)}});
    set->byState["srca"] = lost;
    return set;
}

}  // namespace

void BuildSmashScene(Engine& e) {
    Camera* cam = MainCamera(e, {0.96f, 0.86f, 0.69f, 1});
    // Nothing in this scene should fall. The zombies also set their own gravityScale to 0.
    e.physics2D().SetGravity({0, 0});

    Sprite(Object(e, "Staza", {0, 0, 1}), "Smash/lanes", kScreen, kWhite, 0);

    // The sounds by index.
    GameObject* bankObj = Object(e, "ZvuciSmash", {});
    auto* bank = bankObj->AddComponent<KontrolaZvukaSmash>();
    // The place in this list is the sound's index, so a new sound belongs at the end; inserting
    // one earlier shifts those after it. Index 5, the music, is the only looping entry.
    bank->Zvuci = {Sound(bankObj, "s50_ouch"), Sound(bankObj, "s11_nope"), Sound(bankObj, "s28_refuse"),
                   Sound(bankObj, "s27_boing_big"), Sound(bankObj, "s45_aww"),
                   Sound(bankObj, "s60_brush_music_loop", true), Sound(bankObj, "s30_reward"),
                   Sound(bankObj, "s00_click")};

    GameObject* controlObj = Object(e, "GlavnaKontrola", {});
    auto* game = controlObj->AddComponent<glavnaKontrola>();
    game->pustiZvuk = bank;

    // Walls and the bottom line; the side walls sit on the screen's edges.
    GameObject* left = Object(e, "LevoKolajder", {0, 0, 0});
    // The height of 12 exceeds the 9.6 of the backdrop by 1.2 at each end. The object is created
    // at x 0, and the component that gets the camera is what ties it to the screen's edge.
    left->AddComponent<BoxCollider2D>()->size = {0.2f, 12};
    // A trigger reports an overlap without pushing the body back.
    left->GetComponent<BoxCollider2D>()->isTrigger = true;
    left->AddComponent<zalepiLevoSmash>()->GlavnaKamera = cam;
    GameObject* right = Object(e, "DesnoKolajder", {0, 0, 0});
    right->AddComponent<BoxCollider2D>()->size = {0.2f, 12};
    right->GetComponent<BoxCollider2D>()->isTrigger = true;
    right->AddComponent<zalepiDesnoSmash>()->GlavnaKameran = cam;
    GameObject* bottom = Object(e, "BlokadaDole", {0, -5.4f, 0});
    // Spans y -5.6 to -5.2, below the screen's bottom edge at -4.8. A zombie's box reaches 0.45
    // below its centre, so at scale 1 it touches this line when the centre is at -4.75, with about
    // half of the zombie already out of view.
    bottom->AddComponent<BoxCollider2D>()->size = {8, 0.4f};
    bottom->GetComponent<BoxCollider2D>()->isTrigger = true;

    // Splats and coin stars, copied where a zombie dies.
    GameObject* splats[5];
    // The array counts from 0 but object and art names count from 1: i = 0 gives fleka1 with
    // splat_1.
    for (int i = 0; i < 5; ++i)
        splats[i] = Template(e, "fleka" + std::to_string(i + 1), "Smash/splat_" + std::to_string(i + 1), {1.0f, 0.85f}, 0.7f);
    GameObject* stars = Template(e, "Zvezdice", "Smash/star", {0.5f, 0.5f}, 1.0f);
    // The same spot as the coin icon of the HUD, which sits at {1.05, 4.25, 0} under a root at z
    // -1. Move the two together, or the stars will head for the wrong place.
    stars->AddComponent<KretanjeZvezdica>()->target = {1.05f, 4.25f, -1};

    // The pool: child n is the zombie whose name ends in n.
    GameObject* holder = Object(e, "Zombiji", {0, kPoolY, 0});
    // One clip set is shared by the whole pool, so a change to it shows on every zombie.
    const auto walk = WalkClips();
    // The order of the entries becomes the order of the holder's children, and zombies are found
    // by child number, so reordering the entries changes which zombie a number means.
    for (const SmashPool::Entry& z : SmashPool::Entries()) {
        GameObject* g = Object(e, z.name, kretanjeZombija::kParking, holder);
        // Sets the world position outright, so the holder's height of 5.5 is not added to the
        // parking place.
        g->transform().SetPosition(kretanjeZombija::kParking);
        // The waddle moves only "Slika" inside this body. The collider, the tap area and the
        // shadow belong to the outer object, so they stay steady while the drawing rocks.
        GameObject* body = Object(e, "Telo", {0, 0, 0}, g);
        Sprite(Object(e, "Slika", {0, 0, 0}, body), SmashPool::ArtOf(z), {0.8f, 1.0f}, kWhite, 3);
        body->AddComponent<Animator>()->clips = walk;
        Sprite(Object(e, "Senka", {0, -0.45f, 0.05f}, g), "Smash/shadow", {0.7f, 0.2f}, kWhite, 2);
        // The tap area is a little larger than the 0.8 by 1.0 picture, which forgives a near miss,
        // while the box for walls and the bottom line is a little smaller at 0.7 by 0.9.
        Hit(g, {0.9f, 1.1f});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->size = {0.7f, 0.9f};
        box->isTrigger = true;
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->fixedRotation = true;
        auto* k = g->AddComponent<kretanjeZombija>();
        SmashPool::Apply(z, *k);
        // All zombies point at the same five splats and one star, so these are shared originals
        // and not property of a single zombie.
        k->fleka1 = splats[0];
        k->fleka2 = splats[1];
        k->fleka3 = splats[2];
        k->fleka4 = splats[3];
        k->fleka5 = splats[4];
        k->Zvezdice = stars;
        g->SetActive(false);
    }
    // The spawner further down gets this same transform, so both work on one pool.
    game->holderZombija = &holder->transform();

    HouseRefs refs;
    BuildHouseLoader(e, refs);
    game->Loader = refs.loader;

    auto* texts = controlObj->AddComponent<xmlParserSmash>();
    // The loader's own list, and the pause title after it.
    texts->brojkeZaTekstove.push_back(12);
    // Eight empty slots are made first because they are filled out of order: the pause title takes
    // slot 7 before the end screen fills 3 to 6. A ninth label needs a larger count here, since
    // writing past the end is undefined.
    texts->Tekstovi.assign(8, nullptr);

    // Start screen.
    GameObject* start = Object(e, "PocetniEkran", {0, 0, -2});
    Sprite(Object(e, "Zatamni", {0, 0, 0.2f}, start), "Smash/dim", kScreen, kWhite, 40);
    Sprite(Object(e, "Ploca", {0, 0, 0.1f}, start), "Smash/panel", {4.4f, 5.6f}, kWhite, 41);
    Sprite(Object(e, "Zombi", {-1.2f, 2.1f, 0}, start), "Smash/zombie_obican", {0.62f, 0.78f}, kWhite, 43);
    Sprite(Object(e, "Fleka", {0, 2.1f, 0}, start), "Smash/splat_1", {0.75f, 0.62f}, kWhite, 43);
    Sprite(Object(e, "ZlatniZombi", {1.2f, 2.1f, 0}, start), "Smash/zombie_propus", {0.62f, 0.78f}, kWhite, 43);
    texts->Tekstovi[0] = Label(e, "Uputstvo", {0, 0.85f, 0}, start, 22, 44);
    texts->Tekstovi[0]->text = "Tap the zombies before they reach the bottom!";
    texts->Tekstovi[1] = Label(e, "Upozorenje", {0, -0.2f, 0}, start, 22, 44);
    texts->Tekstovi[1]->text = "Never tap the one with the golden halo!";
    GameObject* startButton = Button(e, "StartDugme", "Smash/button_play", {0, -1.45f, 0}, {2.0f, 0.9f}, start, 43);
    // Hangs from the button, 0.8 below its centre, so it moves and hides with it.
    texts->Tekstovi[2] = Label(e, "StartTekst", {0, -0.8f, 0}, startButton, 24, 44);
    texts->Tekstovi[2]->text = "Play";
    game->pocetniEkran = start;

    // Play screen with the HUD; the spawner starts when play begins.
    GameObject* play = Object(e, "GamePlayEkran", {0, 0, -1});
    Sprite(Object(e, "HudTraka", {0, 4.25f, 0.1f}, play), "Smash/hud_bar", {5.2f, 1.05f}, kWhite, 20);
    Sprite(Object(e, "UbistvaIkona", {-2.1f, 4.25f, 0}, play), "Smash/splat_1", {0.6f, 0.5f}, kWhite, 21);
    game->brojUbistvaTXT = Label(e, "BrojUbistava", {-1.3f, 4.25f, 0}, play, 34, 22);
    Sprite(Object(e, "NovciciIkona", {1.05f, 4.25f, 0}, play), "Smash/coin", {0.5f, 0.5f}, kWhite, 21);
    game->brojCoinaTXT = Label(e, "BrojNovcica", {1.7f, 4.25f, 0}, play, 34, 22);
    GameObject* pauseButton = Button(e, "PauzaDugme", "Smash/button_pause", {-0.15f, 4.25f, 0}, {0.75f, 0.75f}, play, 22);
    const auto hearts = HeartClips();
    for (int i = 0; i < 5; ++i) {
        // Five hearts 0.8 apart, from x -1.6 through 0 to 1.6. They enter the list from left to
        // right, so srca[0] is the leftmost.
        GameObject* h = Object(e, "Srce" + std::to_string(i), {-1.6f + 0.8f * float(i), -4.35f, 0}, play);
        Sprite(Object(e, "Slika", {0, 0, 0}, h), "Smash/heart", {0.55f, 0.5f}, kWhite, 21);
        // The Animator goes on the heart's parent object because the clip's track looks for the
        // child "Slika".
        h->AddComponent<Animator>()->clips = hearts;
        game->srca.push_back(h);
    }
    GameObject* spawnerObj = Object(e, "PustajZombije", {}, play);
    auto* spawner = spawnerObj->AddComponent<PustajZombije>();
    spawner->obicniHolder = &holder->transform();
    game->gameplayEkran = play;

    // Pause screen.
    GameObject* pause = Object(e, "PauzaEkran", {0, 0, -3});
    Sprite(Object(e, "Zatamni", {0, 0, 0.2f}, pause), "Smash/dim", kScreen, kWhite, 50);
    Sprite(Object(e, "Ploca", {0, 0, 0.1f}, pause), "Smash/panel", {4.0f, 3.4f}, kWhite, 51);
    texts->Tekstovi[7] = Label(e, "PauzaNaslov", {0, 1.35f, 0}, pause, 34, 53);
    texts->Tekstovi[7]->text = "Paused";
    Button(e, "ResumeDugme", "Smash/button_resume", {0, 0.1f, 0}, {1.1f, 1.1f}, pause, 53);
    Button(e, "RestartDugme", "Smash/button_restart", {-1.2f, -0.9f, 0}, {0.9f, 0.9f}, pause, 53);
    Button(e, "QuitDugme", "Smash/button_quit", {1.2f, -0.9f, 0}, {0.9f, 0.9f}, pause, 53);
    // The end screen gets the same component with the same button, so both overlays deal with one
    // pause button.
    pause->AddComponent<GasiHUDSmash>()->hudPauza = pauseButton;
    game->pauzaEkran = pause;

    // End screen.
    GameObject* end = Object(e, "KrajEkran", {0, 0, -3});
    Sprite(Object(e, "Zatamni", {0, 0, 0.2f}, end), "Smash/dim", kScreen, kWhite, 50);
    Sprite(Object(e, "Ploca", {0, 0, 0.1f}, end), "Smash/panel", {4.4f, 5.6f}, kWhite, 51);
    texts->Tekstovi[3] = Label(e, "KrajNaslov", {0, 2.15f, 0}, end, 34, 53);
    texts->Tekstovi[3]->text = "Game over";
    texts->Tekstovi[4] = Label(e, "ScoreNaslov", {-1.0f, 1.0f, 0}, end, 24, 53);
    texts->Tekstovi[4]->text = "Score";
    // The two similar field names are easy to swap: this one is the label under "Score", and
    // vrednostScoreTXT is the label under "Best".
    game->trenutnavrednostScoreTXT = Label(e, "Score", {-1.0f, 0.35f, 0}, end, 40, 53);
    texts->Tekstovi[5] = Label(e, "NajboljiNaslov", {1.0f, 1.0f, 0}, end, 24, 53);
    texts->Tekstovi[5]->text = "Best";
    game->vrednostScoreTXT = Label(e, "NajboljiScore", {1.0f, 0.35f, 0}, end, 40, 53);
    texts->Tekstovi[6] = Label(e, "NovciciNaslov", {0, -0.45f, 0}, end, 24, 53);
    texts->Tekstovi[6]->text = "Coins";
    Sprite(Object(e, "NovcicKraj", {-0.45f, -1.05f, 0}, end), "Smash/coin", {0.5f, 0.5f}, kWhite, 53);
    game->krajCoinaTXT = Label(e, "NovciciKraj", {0.25f, -1.05f, 0}, end, 36, 53);
    Button(e, "RestartDugme", "Smash/button_restart", {-1.3f, -2.1f, 0}, {0.95f, 0.95f}, end, 53);
    Button(e, "LeaderboardDugme", "Smash/button_leaderboard", {0, -2.1f, 0}, {0.95f, 0.95f}, end, 53);
    Button(e, "QuitDugme", "Smash/button_quit", {1.3f, -2.1f, 0}, {0.95f, 0.95f}, end, 53);
    end->AddComponent<GasiHUDSmash>()->hudPauza = pauseButton;
    game->krajEkran = end;
}

}  // namespace scenes
