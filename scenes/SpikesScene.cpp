// Scene 6, spikes: the fish hops between two walls that grow spikes.
#include <string>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "minigames/frame/KrajIgrice.hpp"
#include "minigames/frame/MiniGameTexts.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/spikes/KontrolaRibe.hpp"
#include "scenes/MiniGameScreens.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using namespace minigame;

namespace {
// Builds the fish's arena and gives the game component everything it needs, including functions
// that create sweets, floating "+1" texts and bubbles during play. Shared helpers supply the
// sounds, HUD and the end, revive and pause screens, and they receive the same texts object, so
// the order of those calls affects the order of its labels. Colours are prepared as two matching
// lists for a component on the camera, which also gets every spike picture once all of them exist.
constexpr Color kWhite{1, 1, 1, 1};
// The inner face of each wall. The walls are 0.4 thick and centred 0.2 further out, at 2.65, so
// their colliders begin exactly here.
constexpr float kWallX = 2.45f;

SpikesColours::Colour C(float r, float g, float b) { return {r, g, b, 1}; }

// Two warm lists of 25 colours: pale backgrounds, and the spikes drawn darker.
std::array<SpikesColours::Colour, SpikesRules::kColours> Backgrounds() {
    // Five base colours, each in five shades: i % 5 picks the base and the whole-number division i
    // / 5 picks the shade, 3% darker each round. For i = 7 that is base 2 at 0.97, so red becomes
    // 0.84 * 0.97 = 0.8148; the last round uses 0.88.
    std::array<SpikesColours::Colour, SpikesRules::kColours> out{};
    const SpikesColours::Colour base[5] = {C(1.0f, 0.93f, 0.8f), C(0.88f, 0.95f, 0.8f), C(0.84f, 0.92f, 0.98f),
                                           C(0.99f, 0.85f, 0.87f), C(0.93f, 0.87f, 0.98f)};
    for (int i = 0; i < SpikesRules::kColours; ++i) {
        const float shade = 1.0f - 0.03f * float(i / 5);
        const auto& b = base[i % 5];
        out[i] = C(b.r * shade, b.g * shade, b.b * shade);
    }
    return out;
}
std::array<SpikesColours::Colour, SpikesRules::kColours> Spikes() {
    // Derived from the backgrounds entry by entry, so index i in both lists forms a matching pair.
    // Red keeps more than green and blue, which makes the spikes darker and warmer: {1, 0.93, 0.8}
    // turns into {0.62, 0.465, 0.4}.
    auto out = Backgrounds();
    for (auto& c : out) c = C(c.r * 0.62f, c.g * 0.5f, c.b * 0.5f);
    return out;
}
}  // namespace

void BuildSpikesScene(Engine& e) {
    Camera* cam = MainCamera(e, {1.0f, 0.93f, 0.8f, 1});
    GameObject* camObj = &cam->gameObject();
    auto* colours = camObj->AddComponent<menjanjePozadineKamere>();
    colours->boja = Backgrounds();
    colours->bojaPrepreka = Spikes();
    colours->pozadina = Sprite(Object(e, "Pozadina", {0, 0, 5}), "Spikes/backdrop", {5.6f, 9.8f}, kWhite, 0);
    Sprite(Object(e, "Krug", {0, 0.6f, 4}), "Spikes/score_disc", {2.4f, 2.4f}, kWhite, 1);

    const Basics basics = BuildBasics(e, {11, 9, 10, 13, 8, 2, 29, 30, 31, 32, 33});
    GameObject* bankObj = basics.bank;
    AudioSource* click = basics.click;
    MiniGameTexts* texts = basics.texts;

    Hud hud = BuildHud(e);
    hud.root->SetActive(false);  // shown when the flight starts
    // The score sits large in the middle, behind the fish.
    TextMesh* progress = Label(e, "ProgressTxt", "0", {0, 0.6f, 3}, nullptr, 90, 2);
    progress->color = {1, 1, 1, 0.9f};
    EndScreen end = BuildEnd(e, 2, "Spikes", basics.loader, click, texts);

    GameObject* hint = Object(e, "Objashnjenje", {0, -1.6f, -1});
    // Labels are appended, so their index depends on what was added before. Moving a helper call
    // that also receives texts across these lines can shift the indexes.
    texts->Tekstovi.push_back(Label(e, "SpiceTekst", "", {0, 2.6f, 0}, hint, 32, 40));
    texts->Tekstovi.push_back(Label(e, "UputstvoTekst", "", {0, 0.9f, 0}, hint, 26, 40));
    Sprite(Object(e, "Ruka", {0, -0.3f, 0}, hint), "MiniGames/hand", {0.8f, 1.0f}, kWhite, 40);

    ReviveEkranBase* revive = BuildRevive(e, cam, ConstSet::VideoAdType::MiniSpikes, "Spikes", texts);

    // Walls, floor and ceiling.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -kWallX - 0.2f : kWallX + 0.2f;
        GameObject* wall = Object(e, side == 0 ? "levo" : "desno", {x, 0, 0});
        wall->AddComponent<BoxCollider2D>()->size = {0.4f, 10};
        Sprite(wall, "Spikes/wall", {0.5f, 9.8f}, kWhite, 3);
    }
    std::vector<SpriteRenderer*> spikeArt;
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? -4.45f : 4.45f;
        GameObject* row = Object(e, "Quad", {0, y, 0});
        // The inner edges lie at y -4.2 and 4.2, and the width of 6 runs past both walls, so the
        // corners have no gap.
        row->AddComponent<BoxCollider2D>()->size = {6, 0.5f};
        SpriteRenderer* art = Sprite(row, "Spikes/spike_row", {5.6f, 0.6f}, kWhite, 4);
        // The same art serves the ceiling upside down. The collider is a box centred on the
        // object, so half a turn leaves its shape unchanged.
        if (side == 1) row->transform().SetLocalEulerAngles({0, 0, 180});
        spikeArt.push_back(art);
    }

    GameObject* spikesObj = Object(e, "Prepreke", {});
    auto* spikes = spikesObj->AddComponent<PreprekeLevoDesno>();
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < SpikesRules::kSlots; ++i) {
            // Slots rise from -3.5 in steps of 0.72, so slot 3 is at -1.34, and both walls use the
            // same heights. At x 2.2 the 0.5 wide picture spans 1.95 to 2.45, with its base flush
            // against the wall.
            const float y = -3.5f + 0.72f * float(i);
            const float x = side == 0 ? -kWallX + 0.25f : kWallX - 0.25f;
            GameObject* s = Object(e, "Prep1", {x, y, 0});
            // Smaller than the 0.5 by 0.58 picture, so brushing the drawn edge of a spike does not
            // count as a hit.
            s->AddComponent<BoxCollider2D>()->size = {0.3f, 0.35f};
            SpriteRenderer* art = Sprite(s, "Spikes/spike", {0.5f, 0.58f}, kWhite, 4);
            if (side == 1) s->transform().SetLocalEulerAngles({0, 0, 180});
            s->AddComponent<Animator>();
            spikeArt.push_back(art);
            // All spikes are made up front and start hidden, so a slot is shown by switching its
            // object on instead of creating one.
            s->SetActive(false);
            (side == 0 ? spikes->preprekeLevo : spikes->preprekeDesno)[i] = s;
        }
    }
    // Assigned only after both loops, so the list is complete: floor row, ceiling row, then the
    // left and the right spikes, hidden ones included.
    colours->prepreke = spikeArt;

    // The fish.
    GameObject* fish = Object(e, "SveRibe", {0, 1.935034f, 0});
    auto* body = fish->AddComponent<Rigidbody2D>();
    // Gravity and forces do not move a kinematic body, so the fish's motion has to come from the
    // game code.
    body->bodyType = Rigidbody2D::BodyType::Kinematic;
    body->fixedRotation = true;
    auto* col = fish->AddComponent<CircleCollider2D>();
    // Matches half the picture's height of 0.6; the picture is 0.8 wide, so nose and tail stick
    // out 0.1 beyond the circle.
    col->radius = 0.3f;
    GameObject* picture = Object(e, "Riba", {0, 0, 0}, fish);
    Sprite(picture, "Spikes/fish", {0.8f, 0.6f}, kWhite, 10);
    auto* game = fish->AddComponent<KontrolaRibe>();
    auto* anim = fish->AddComponent<Animator>();
    game->body = body;
    game->collider = col;
    game->anim = anim;
    game->picture = picture;
    game->Prepreke = spikes;
    game->glavnaKameraObj = camObj;
    // Called during play, long after this builder has returned. It holds the engine by reference,
    // so the engine must outlive the game component; the same goes for the two creators below.
    // Each call makes a new object, whose trigger box lets the fish pass through.
    game->pomoc = [&e](Vec3 at) {
        GameObject* sweet = e.CreateObject("Pomoc(Clone)");
        sweet->transform().SetPosition(at);
        Sprite(sweet, "Spikes/sweet", {0.5f, 0.5f}, kWhite, 9);
        auto* box = sweet->AddComponent<BoxCollider2D>();
        box->size = {0.45f, 0.45f};
        box->isTrigger = true;
        sweet->AddComponent<Animator>();
        return sweet;
    };
    game->tekstposleSkupljenogNovcica = [&e](Vec3 at) {
        GameObject* t = e.CreateObject("Tekst(Clone)");
        t->transform().SetPosition(at);
        Text(t, "+1", 36, kInk, 12)->anchor = TextAnchor::MiddleCenter;
        return t;
    };
    // Sits on the left edge of the 0.8 wide picture and is its child, so it follows when the
    // picture moves or turns.
    GameObject* tail = Object(e, "Rep", {-0.4f, 0, 0}, picture);
    game->rep = &tail->transform();
    game->mehurici = [&e](Vec3 at, float scale, Vec2 dir) {
        GameObject* bubble = e.CreateObject("Mehur(Clone)");
        // Takes x and y from the caller but replaces z with 0.1.
        bubble->transform().SetPosition({at.x, at.y, 0.1f});
        Sprite(bubble, "Spikes/bubble", {0.22f * scale, 0.22f * scale}, kWhite, 8);
        auto* rb = bubble->AddComponent<Rigidbody2D>();
        rb->gravityScale = 0;
        // The direction is not normalised, so its length scales the speed: {0, -1} gives {0, -3},
        // and a vector twice as long gives twice the speed. With gravityScale 0, gravity does not
        // bend the path.
        rb->SetVelocity({dir.x * 3, dir.y * 3});  // a push of 3 on a body of mass 1
        bubble->AddComponent<DestroyEffect>();
        return bubble;
    };
    // The two objects refer to each other: the revive screen calls back into the game, which keeps
    // a pointer to the screen. The captured pointer is raw, so the callback must not run after the
    // fish is destroyed.
    revive->confirmedDeath = [game] { game->PoginuoSigurnoSpikes(); };
    game->revievEkran = revive;
    GameObject* area = Object(e, "RevivekKolajder", {0, 0, -0.5f});
    Hit(area, {5.4f, 7.0f});
    texts->Tekstovi.push_back(Label(e, "NastaviTap", "", {0, -1.2f, 0}, area, 36, 40));
    // Pushed together with the label above and before BuildPause receives the same texts object,
    // so keep this pair in place.
    texts->brojkeZaTekstove.push_back(3);
    area->SetActive(false);
    game->revievKolajder = area;
    game->Objashnjenje = hint;
    game->HUD = hud.root;
    game->KrajEkran = end.root;
    game->ProgressTxt = progress;
    game->brojCoina = hud.coins;
    game->Score = end.score;
    game->HighScore = end.best;
    game->brojCoinaKraj = end.coins;
    game->dugme = click;
    // These sources are added to the bank that the shared helper made, while the button click
    // reuses the source that came with it.
    game->ZidZvuk = Sound(bankObj, "s26_boing_small");
    game->TapZvuk = Sound(bankObj, "s24_bubble");
    game->BombonicaZvuk = Sound(bankObj, "s30_reward");
    game->GameOverZvuk = Sound(bankObj, "s45_aww");
    game->pauzaGame = BuildPause(e, hud.root, basics.loader, click, 2, texts);
    hud.score->text = "";  // the score is the big number in the middle
}

}  // namespace scenes
