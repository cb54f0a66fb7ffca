/*
 * Assembles the overlay screens and HUD of a mini-game out of sprites, labels and buttons, and
 * leaves the overlays hidden until something activates them. BuildBasics comes first, since its
 * loader, click sound and text loader are handed to the screen builders. Drawing order layers the
 * result: the HUD uses 20 to 22, the dimmer 50, panels 51, their contents 53 and above, so an open
 * overlay covers the HUD. Translated labels start empty and are registered with the text loader,
 * where a label and its entry number are matched by index. The order of the builder calls
 * therefore decides which text lands on which label.
 */
#include "scenes/MiniGameScreens.hpp"

#include <utility>

#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Camera.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "minigames/frame/KrajIgrice.hpp"
#include "minigames/frame/MiniGameTexts.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/FitText.hpp"

namespace scenes::minigame {

using namespace engine;
using namespace parts;

namespace {
// One full screen in world units, centred on zero, so the top edge is at y 4.8.
constexpr Vec2 kScreen{5.4f, 9.6f};
constexpr Color kWhite{1, 1, 1, 1};

// The screens it dims ride on the camera (or on a camera that stays put), so one screen covers
// all there is to dim; anything larger is art made and held only to be clipped away.
void Dim(Engine& e, GameObject* parent, int order) {
    Sprite(Object(e, "Zatamni", {0, 0, 0.2f}, parent), "MiniGames/dim", kScreen, kWhite, order);
}
}  // namespace

// The touch area has the same square size as the art, so enlarging the picture enlarges what can
// be pressed. The position is relative to the parent.
GameObject* Button(Engine& e, const std::string& name, const std::string& art, Vec3 at, float size,
                   GameObject* parent, int order) {
    GameObject* b = Object(e, name, at, parent);
    Sprite(b, art, {size, size}, kWhite, order);
    Hit(b, {size, size});
    b->AddComponent<Animator>();
    return b;
}

// The anchor is the middle of the text, so the given position is its centre and longer text grows
// evenly to both sides.
TextMesh* Label(Engine& e, const std::string& name, const std::string& text, Vec3 at, GameObject* parent, int size,
                int order) {
    TextMesh* t = Text(Object(e, name, at, parent), text, size, kInk, order);
    t->anchor = TextAnchor::MiddleCenter;
    return t;
}

namespace {
// Mini-game text entries of the pause screen's and the how-to page's titles.
constexpr int kPausedEntry = 12;
constexpr int kHowToTitleEntry = 24;

// Caps a label whose translated text can vary in length. The limits follow from the panel: the
// pause title gets 3.4 on a panel 4.0 wide, which leaves 0.3 free at each side.
void Fitted(TextMesh* t, float maxWidth, float maxHeight) {
    auto* fit = t->gameObject().AddComponent<FitText>();
    fit->maxWidth = maxWidth;
    fit->maxHeight = maxHeight;
}

// Adds a label together with its entry, which lines up only if both lists are equally long
// beforehand. With nine entries preset and no labels yet, the new label would take index 0 while
// its entry went to index 9. The mismatch is logged, but the pair is still added.
void Listed(MiniGameTexts* texts, TextMesh* t, int entry) {
    // The loader pairs its texts and entries by position.
    if (texts->Tekstovi.size() != texts->brojkeZaTekstove.size())
        engine::Log::Warning("mini-game texts: ", texts->Tekstovi.size(), " texts for ", texts->brojkeZaTekstove.size(),
                             " entries before ", t->gameObject().name());
    texts->Tekstovi.push_back(t);
    texts->brojkeZaTekstove.push_back(entry);
}
}  // namespace

// Each call puts another AudioSource on the same bank object, so keep the returned pointer to
// reach a particular sound.
AudioSource* Sound(GameObject* bank, const char* clip) {
    auto* s = bank->AddComponent<AudioSource>();
    s->clip = Resources::LoadClip(std::string("Sounds/") + clip);
    return s;
}

// The entries are stored before any label exists, so the two lists differ in length at first.
// BuildEnd and BuildRevive then add labels without entries, and textEntries must already hold
// theirs in the order of those calls.
Basics BuildBasics(Engine& e, std::vector<int> textEntries) {
    Basics b;
    b.bank = Object(e, "Zvuci", {});
    b.click = Sound(b.bank, "s00_click");
    // The house loader builder reports through a HouseRefs; just its loader is needed here, so the
    // rest is dropped.
    HouseRefs refs;
    BuildHouseLoader(e, refs);
    b.loader = refs.loader;
    b.texts = Object(e, "Tekstovi", {})->AddComponent<MiniGameTexts>();
    b.texts->brojkeZaTekstove = std::move(textEntries);
    return b;
}

// Uses up four of the preset entries, in the order title, score title, best title, coins title.
// The three number labels start at "0" and stay out of the text loader, because they are returned
// for the game's values. With null texts the titles stay empty here.
EndScreen BuildEnd(Engine& e, int game, const std::string& label, GameObject* loader, AudioSource* click,
                   MiniGameTexts* texts) {
    EndScreen out;
    // Children first, so the screen exists hidden with its parts in place.
    GameObject* end = Object(e, "KrajEkran", {0, 0, -3});
    out.root = end;
    Dim(e, end, 50);
    Sprite(Object(e, "Ploca", {0, 0, 0.1f}, end), "MiniGames/panel", {4.4f, 5.6f}, kWhite, 51);
    TextMesh* title = Label(e, "KrajNaslov", "", {0, 2.15f, 0}, end, 34, 53);
    TextMesh* scoreTitle = Label(e, "ScoreNaslov", "", {-1.0f, 1.0f, 0}, end, 24, 53);
    out.score = Label(e, "Score", "0", {-1.0f, 0.35f, 0}, end, 40, 53);
    TextMesh* bestTitle = Label(e, "NajboljiNaslov", "", {1.0f, 1.0f, 0}, end, 24, 53);
    out.best = Label(e, "NajboljiScore", "0", {1.0f, 0.35f, 0}, end, 40, 53);
    TextMesh* coinsTitle = Label(e, "NovciciNaslov", "", {0, -0.35f, 0}, end, 24, 53);
    Sprite(Object(e, "NovcicKraj", {-0.45f, -1.0f, 0}, end), "MiniGames/coin", {0.5f, 0.5f}, kWhite, 53);
    out.coins = Label(e, "NovciciKraj", "0", {0.25f, -1.0f, 0}, end, 36, 53);
    Button(e, "RestartDugme", "MiniGames/button_restart", {-1.3f, -2.1f, 0}, 0.95f, end, 53);
    Button(e, "LeaderboardDugme", "MiniGames/button_leaderboard", {0, -2.1f, 0}, 0.95f, end, 53);
    Button(e, "QuitDugme", "MiniGames/button_quit", {1.3f, -2.1f, 0}, 0.95f, end, 53);
    out.frame = end->AddComponent<KrajIgrice>();
    out.frame->KojaIgrica = game;
    out.frame->reklameParametar = label;
    out.frame->loader = loader;
    out.frame->KlikZvuk = click;
    if (texts) {
        texts->Tekstovi.push_back(title);
        texts->Tekstovi.push_back(scoreTitle);
        texts->Tekstovi.push_back(bestTitle);
        texts->Tekstovi.push_back(coinsTitle);
    }
    // Hidden last, once the frame has its game number, label, loader and click sound.
    end->SetActive(false);
    return out;
}

// Builds two pages under one root: the menu and the how-to page. Unlike the end and revive screens
// it brings its own entries, so call it after the labels for all preset entries have been added.
// With four preset for the end screen and five for the revive screen, its three pairs land at
// indexes 9 to 11.
PauseScript* BuildPause(Engine& e, GameObject* hud, GameObject* loader, AudioSource* click, int howToEntry,
                        MiniGameTexts* texts) {
    GameObject* pause = Object(e, "PauzaEkran", {0, 0, -3});
    Dim(e, pause, 50);
    GameObject* master = Object(e, "SveMaster", {0, 0, 0}, pause);
    Sprite(Object(e, "Ploca", {0, 0, 0.1f}, master), "MiniGames/panel", {4.0f, 4.2f}, kWhite, 51);
    TextMesh* title = Label(e, "PauzaNaslov", "", {0, 1.6f, 0}, master, 34, 53);
    Fitted(title, 3.4f, 0.7f);
    Button(e, "ResumeDugme", "MiniGames/button_resume", {0, 0.3f, 0}, 1.1f, master, 53);
    Button(e, "RestartDugme", "MiniGames/button_restart", {-1.2f, -1.0f, 0}, 0.9f, master, 53);
    Button(e, "HowToDugme", "MiniGames/button_howto", {0, -1.0f, 0}, 0.9f, master, 53);
    Button(e, "ExitDugme", "MiniGames/button_quit", {1.2f, -1.0f, 0}, 0.9f, master, 53);
    GameObject* tut = Object(e, "SveMasterTut", {0, 0, 0}, pause);
    Sprite(Object(e, "Ploca", {0, 0, 0.1f}, tut), "MiniGames/panel", {4.4f, 4.2f}, kWhite, 51);
    TextMesh* tutTitle = Label(e, "UputstvoNaslov", "", {0, 1.6f, 0}, tut, 34, 53);
    Fitted(tutTitle, 3.8f, 0.7f);
    TextMesh* howTo = Label(e, "Uputstvo", "", {0, 0.35f, 0}, tut, 26, 53);
    // Centred at 0.35 and at most 1.3 high, the text stays between -0.3 and 1.0, clear of the
    // title above and of the button, whose top is at -0.7.
    Fitted(howTo, 3.8f, 1.3f);
    Button(e, "ResumeDugme1", "MiniGames/button_resume", {0, -1.2f, 0}, 1.0f, tut, 53);
    // The how-to page is switched off on its own, so activating the root shows just the menu page.
    tut->SetActive(false);
    if (texts) {
        Listed(texts, title, kPausedEntry);
        Listed(texts, tutTitle, kHowToTitleEntry);
        Listed(texts, howTo, howToEntry);
    }
    auto* script = pause->AddComponent<PauseScript>();
    script->HUD = hud;
    script->sveMaster = master;
    script->sveMasterTut = tut;
    script->loader = loader;
    script->KlikZvuk = click;
    pause->SetActive(false);
    return script;
}

// Takes five preset entries in the order title, body, yes, no, failure note. If BuildEnd ran
// before it, they are the entries at indexes 4 to 8.
ReviveEkranBase* BuildRevive(Engine& e, Camera* cam, ConstSet::VideoAdType type, const std::string& checkWord,
                             MiniGameTexts* texts) {
    GameObject* rev = Object(e, "ReviveEkran", {0, 0, -3});
    Dim(e, rev, 50);
    Sprite(Object(e, "Ploca", {0, 0, 0.1f}, rev), "MiniGames/panel", {4.2f, 4.4f}, kWhite, 51);
    TextMesh* title = Label(e, "NastaviNaslov", "", {0, 1.65f, 0}, rev, 34, 53);
    Sprite(Object(e, "Video", {0, 0.75f, 0}, rev), "MiniGames/video", {1.3f, 1.0f}, kWhite, 53);
    TextMesh* body = Label(e, "NastaviTekst", "", {0, -0.1f, 0}, rev, 22, 53);
    Fitted(body, 3.6f, 0.6f);  // under the video icon, above the answers
    GameObject* yes = Button(e, "YesDugme", "MiniGames/button_yes", {-0.9f, -1.2f, 0}, 1.0f, rev, 53);
    // The answer texts are children of their buttons, so -0.75 is measured from the button's
    // centre: -1.2 - 0.75 puts them at -1.95, under the button's edge at -1.7 and still on the
    // panel, which ends at -2.2.
    TextMesh* yesText = Label(e, "YesTekst", "", {0, -0.75f, 0}, yes, 22, 54);
    GameObject* no = Button(e, "NoDugme", "MiniGames/button_no", {0.9f, -1.2f, 0}, 1.0f, rev, 53);
    TextMesh* noText = Label(e, "NoTekst", "", {0, -0.75f, 0}, no, 22, 54);
    GameObject* failed = Object(e, "VideoNijeUspeo", {0, -0.1f, -0.05f}, rev);
    // Orders 55 and 56 lie above the answer texts at 54, so the note covers the body text when it
    // is shown.
    Sprite(Object(e, "Ploca", {0, 0, 0.01f}, failed), "MiniGames/panel", {3.8f, 0.9f}, kWhite, 55);
    TextMesh* failedText = Label(e, "VideoNijeUspeoTekst", "", {0, -0.05f, 0}, failed, 18, 56);
    // Hidden separately from the screen, so opening the screen does not bring up the failure note;
    // the screen component receives it to control.
    failed->SetActive(false);
    if (texts)
        for (TextMesh* t : {title, body, yesText, noText, failedText}) texts->Tekstovi.push_back(t);
    auto* screen = rev->AddComponent<ReviveEkranBase>();
    screen->HudCamera = cam;
    screen->videoType = type;
    screen->checkWord = checkWord;
    screen->videoFailedNote = failed;
    rev->SetActive(false);
    return screen;
}

// The HUD is the one screen here left active. Its number labels are returned for updating and are
// not registered as translated texts.
Hud BuildHud(Engine& e) {
    Hud out;
    out.root = Object(e, "HUD", {0, 0, -1});
    // The bar is 1.05 high around y 4.25, so it ends at 4.775, just inside the screen's top edge
    // at 4.8.
    Sprite(Object(e, "HudTraka", {0, 4.25f, 0.1f}, out.root), "MiniGames/hud_bar", {5.2f, 1.05f}, kWhite, 20);
    out.score = Label(e, "Brojka", "0", {-1.3f, 4.25f, 0}, out.root, 40, 22);
    Button(e, "PauzaDugme", "MiniGames/button_pause", {-0.15f, 4.25f, 0}, 0.75f, out.root, 22);
    Sprite(Object(e, "NovciciIkona", {1.05f, 4.25f, 0}, out.root), "MiniGames/coin", {0.5f, 0.5f}, kWhite, 21);
    out.coins = Label(e, "BrojkaCoins", "0", {1.75f, 4.25f, 0}, out.root, 34, 22);
    return out;
}

}  // namespace scenes::minigame
