// Scene 5, tic-tac-toe: the board against the computer and the two-player board on
// one game screen, the statistics and themes screens, and the loader to the house.
#include <array>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "minigames/tictactoe/GamePlay.hpp"
#include "minigames/tictactoe/GlavnaSve.hpp"
#include "minigames/tictactoe/IksOksXML.hpp"
#include "minigames/tictactoe/IksOksStatistika.hpp"
#include "minigames/tictactoe/Manager.hpp"
#include "minigames/tictactoe/Manager2P.hpp"
#include "minigames/tictactoe/Polje.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

// Three cells make 4.08, which fits inside the board picture's 4.4.
constexpr float kCell = 1.36f;
constexpr Vec3 kBoardAt{0, -0.2f, 0};
constexpr Color kWood{0.36f, 0.23f, 0.16f, 1};
// Sound bank ids: a click, a soft boing, a big boing, success, a refusal.
constexpr int kClick = 0, kBoingSmall = 26, kBoingBig = 27, kSuccess = 57, kNope = 11, kWow = 29;

GameObject* Button(Engine& e, const std::string& name, Vec3 at, GameObject* parent, const std::string& art, Vec2 size,
                   int order = 20) {
    // The picture goes on a child while the collider sits on the named object, so a ray meets the
    // object that carries the button's name. The themes screen relies on this child when it tints
    // its swatches.
    GameObject* b = Object(e, name, at, parent);
    Sprite(Object(e, "Art", {0, 0, 0}, b), art, size, Color::White(), order);
    Hit(b, size);
    return b;
}

// The nine cells with their X and O pictures and the eight line pictures.
IksOksSlike Board(Engine& e, GameObject* parent, std::vector<SpriteRenderer*>& table) {
    IksOksSlike s;
    GameObject* board = Object(e, "Tabla", kBoardAt, parent);
    // Appended, not assigned: both boards are built with the same table, which ends up holding the
    // single-player board first and the two-player one second.
    table.push_back(Sprite(Object(e, "Art", {0, 0, 0.2f}, board), "TicTacToe/board", {4.4f, 4.4f}, Color::White(), 5));
    for (int i = 0; i < 9; ++i) {
        // Cells run left to right from the top row: 0 is at (-1.36, 1.36), 4 in the centre, and 5
        // gives column 2 and row 1, so (1.36, 0).
        const Vec3 at{float(i % 3 - 1) * kCell, float(1 - i / 3) * kCell, 0};
        GameObject* cell = Object(e, "Polje" + std::to_string(i), at, board);
        // The number must equal the index used for the mark arrays below, or a move would show in
        // another cell.
        cell->AddComponent<Polje>()->BrojPolja = i;
        Hit(cell, {kCell, kCell});
        GameObject* x = Object(e, "X", {0, 0, -0.1f}, cell);
        Sprite(x, "TicTacToe/mark_x", {1.05f, 1.05f}, Color::White(), 8);
        GameObject* o = Object(e, "O", {0, 0, -0.1f}, cell);
        Sprite(o, "TicTacToe/mark_o", {1.05f, 1.05f}, Color::White(), 8);
        // Both marks exist in each cell from the start, one on top of the other, so a move needs
        // only a switch and no new object.
        x->SetActive(false);
        o->SetActive(false);
        s.PoljaXPolja[std::size_t(i)] = x;
        // The Y in this name stands for the O marks, as it does in PorukaY and TurnZnakY.
        s.PoljaYPolja[std::size_t(i)] = o;
    }
    // Rows, columns, then the two diagonals, each centred on its middle cell.
    const float diag = kCell * 3 * 1.33f;
    for (int i = 0; i < 8; ++i) {
        Vec3 at{0, 0, -0.2f};
        float turn = 0, length = kCell * 3;
        if (i < 3) at.y = float(1 - i) * kCell;
        else if (i < 6) at.x = float(i - 4) * kCell, turn = 90;
        else turn = i == 6 ? -45 : 45, length = diag;
        // At z -0.2 and order 9 the line lies over the marks, which have -0.1 and 8.
        GameObject* l = Object(e, "Linija" + std::to_string(i), at, board);
        l->transform().SetLocalEulerAngles({0, 0, turn});
        Sprite(l, "TicTacToe/line", {length, 0.36f}, Color::White(), 9);
        l->SetActive(false);
        s.Linije[std::size_t(i)] = l;
    }
    return s;
}

// Three totals under a board: X's wins, O's wins and draws.
std::array<TextMesh*, 3> Totals(Engine& e, GameObject* parent, float y, const char* drawLabel) {
    // The index carries the meaning for whoever receives the array: 0 for X's wins, 1 for O's, 2
    // for draws.
    std::array<TextMesh*, 3> out{};
    GameObject* row = Object(e, "Rezultati", {0, y, 0}, parent);
    const float xs[3] = {-1.6f, 0, 1.6f};
    const char* art[2] = {"TicTacToe/mark_x", "TicTacToe/mark_o"};
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Object(e, "Rezultat" + std::to_string(i), {xs[i], 0, 0}, row);
        // The art array has two entries, so the third slot must take the label instead of a
        // picture.
        if (i < 2) Sprite(Object(e, "Icon", {-0.45f, 0, 0}, slot), art[i], {0.5f, 0.5f}, Color::White(), 20);
        else Text(Object(e, "Label", {-0.45f, 0, 0}, slot), drawLabel, 34, kWood, 21);
        out[std::size_t(i)] = Text(Object(e, "Broj", {0.2f, 0, 0}, slot), "0", 26, kWood, 21);
    }
    return out;
}

// Plain pointers into the built card, copied into a manager afterwards; the struct owns nothing.
struct Result {
    GameObject *root, *winner, *draw, *x, *o;
    TextMesh *xText, *oText, *drawText, *okText;
};

// The result card over the board; a full-screen backdrop keeps taps off the board.
// A win shows stars over the winner's mark and what it means; the card with its
// button waits for it, the other closes by itself. Its words come from the game's
// text loader.
Result ResultCard(Engine& e, GameObject* parent, bool withOk) {
    // The braces set each pointer to null, and okText stays null for a card without a button.
    Result r{};
    r.root = Object(e, "Poruka", {0, 0, -2}, parent);
    // At 6 by 10 it overlaps the 5.4 by 9.6 background on each side. It lies 0.1 behind the card's
    // origin, so the OK button at -0.1 is met before it.
    GameObject* back = Object(e, "PorukaPozadina", {0, 0, 0.1f}, r.root);
    Sprite(back, "Ui/dim", {6, 10}, {1, 1, 1, 0.6f}, 40);
    Hit(back, {6, 10});
    Sprite(Object(e, "Okvir", {0, -0.2f, 0}, r.root), "TicTacToe/panel", {4.2f, 3.6f}, Color::White(), 41);
    r.winner = Object(e, "PobedioText", {0, 1.05f, -0.05f}, r.root);
    for (int i = 0; i < 3; ++i)
        Sprite(Object(e, "Star", {float(i - 1) * 0.5f, i == 1 ? 0.1f : 0, 0}, r.winner), "TicTacToe/star",
               {i == 1 ? 0.5f : 0.4f, i == 1 ? 0.5f : 0.4f}, Color::White(), 43);
    r.draw = Object(e, "NereshenoText", {0, 0.3f, -0.05f}, r.root);
    r.drawText = Text(r.draw, "", 40, kWood, 43);
    // The card with a button lifts the mark a little, which makes room for the button at -1.45.
    const float markY = withOk ? 0.25f : 0.1f;
    r.x = Object(e, "PorukaX", {0, markY, -0.05f}, r.root);
    Sprite(r.x, "TicTacToe/mark_x", {1.1f, 1.1f}, Color::White(), 42);
    r.xText = Text(Object(e, "Tekst", {0, -0.8f, 0}, r.x), "", 28, kWood, 43);
    r.o = Object(e, "PorukaY", {0, markY, -0.05f}, r.root);
    Sprite(r.o, "TicTacToe/mark_o", {1.1f, 1.1f}, Color::White(), 42);
    r.oText = Text(Object(e, "Tekst", {0, -0.8f, 0}, r.o), "", 28, kWood, 43);
    if (withOk) {
        GameObject* ok = Button(e, "DugmeOK", {0, -1.45f, -0.1f}, r.root, "Ui/button_ok", {2.5f, 0.76f}, 44);
        r.okText = Text(Object(e, "Label", {0, 0.02f, -0.05f}, ok), "", 24, Color::White(), 46);
    }
    // Hiding the root also takes away the backdrop's collider, so the board can be tapped until
    // the card appears.
    r.root->SetActive(false);
    return r;
}

// A turn marker of the two-player board: the mark and the words beside it.
GameObject* TurnMarker(Engine& e, const std::string& name, const char* art, GameObject* parent, TextMesh** words) {
    // Both markers are built at this same spot, so they cover each other unless one is switched
    // off. The text comes back through words because the caller needs the marker to switch and the
    // text for the loader's list.
    GameObject* g = Object(e, name, {0, 0.05f, 0}, parent);
    Sprite(Object(e, "Znak", {-1.15f, 0, 0}, g), art, {0.8f, 0.8f}, Color::White(), 18);
    *words = Text(Object(e, "Potez", {0.25f, 0, 0}, g), "", 22, kWood, 19);
    return g;
}

}  // namespace

void BuildTicTacToeScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    BuildSoundBank(e);
    MainCamera(e, {1, 0.9f, 0.76f, 1});
    Sprite(Object(e, "Pozadina", {0, 0, 5}), "TicTacToe/background", {5.4f, 9.6f}, Color::White(), 0);

    GameObject* glavni = Object(e, "GLAVNI", {});
    auto* screens = glavni->AddComponent<GlavnaSve>();
    GameObject* statsScreen = Object(e, "StatistikaEkran", {0, 0, 0}, glavni);
    GameObject* gameScreen = Object(e, "IgraEkran", {0, 0, 0}, glavni);
    GameObject* themesScreen = Object(e, "TemeEkran", {0, 0, 0}, glavni);
    // Anything that picks a screen by number depends on this order: 0 statistics, 1 game, 2
    // themes.
    screens->Ekrani = {statsScreen, gameScreen, themesScreen};

    // The object stands outside the three screens, so hiding a screen leaves it alone.
    auto* shell = Object(e, "GamePlay", {})->AddComponent<GamePlay>();
    // White leaves the board picture's own colours as they are. The swatch loop further down reads
    // exactly three entries, so a change in number must be made in both places.
    shell->teme = {Color::White(), Color{0.8f, 1, 0.92f, 1}, Color{1, 0.86f, 0.9f, 1}};

    // The wallet, top left on the game screen.
    GameObject* wallet = Object(e, "Novcanik", {-1.75f, 4.25f, -0.5f}, gameScreen);
    Sprite(Object(e, "Okvir", {0.45f, 0, 0.05f}, wallet), "Ui/button_plain", {1.8f, 0.62f}, Color::White(), 22);
    Sprite(Object(e, "Coin", {-0.25f, 0, 0}, wallet), "Ui/icon_coin", {0.5f, 0.5f}, Color::White(), 23);
    TextMesh* walletText = Text(Object(e, "ukupnoCoins", {0.65f, 0, 0}, wallet), "0", 20, kWood, 24);
    Button(e, "Stats", {1.3f, 4.25f, -0.5f}, gameScreen, "TicTacToe/stats", {0.72f, 0.72f});
    Button(e, "Themes", {2.2f, 4.25f, -0.5f}, gameScreen, "TicTacToe/themes", {0.72f, 0.72f});

    // The board against the computer.
    GameObject* single = Object(e, "Singleplayer", {}, gameScreen);
    auto* m = single->AddComponent<Manager>();
    m->slike = Board(e, single, shell->table);
    GameObject* top = Object(e, "GornjiSingle", {0, 3.1f, -0.5f}, single);
    Sprite(Object(e, "Traka", {0, 0, 0.1f}, top), "TicTacToe/top_bar", {5.6f, 1.4f}, Color::White(), 15);
    const char* levels[3] = {"Easy", "Medium", "Expert"};
    for (int i = 0; i < 3; ++i) {
        // The level buttons stand at -1.75, -0.45 and 0.85; the two-player button at 2.15
        // continues the same spacing of 1.3.
        const Vec3 at{-1.75f + float(i) * 1.3f, 0.05f, 0};
        GameObject* b = Button(e, levels[i], at, top, "TicTacToe/level_button", {1.2f, 0.64f}, 18);
        // Level i shows i + 1 stars, centred on the button: one at 0, two at -0.15 and 0.15, three
        // at -0.3, 0 and 0.3.
        for (int s = 0; s <= i; ++s)
            Sprite(Object(e, "Star", {(float(s) - float(i) / 2) * 0.3f, 0, -0.05f}, b), "TicTacToe/star", {0.3f, 0.3f},
                   Color::White(), 19);
        GameObject* marker = Object(e, "Marker", {0, 0, -0.1f}, b);
        Sprite(marker, "TicTacToe/marker", {1.3f, 0.72f}, Color::White(), 20);
        // The first level starts as the chosen one. The markers are kept by level index so the
        // choice can move later.
        marker->SetActive(i == 0);
        m->tabovi[std::size_t(i)] = marker;
    }
    Button(e, "2PL", {2.15f, 0.05f, 0}, top, "TicTacToe/two_players", {0.8f, 0.8f});
    m->Rezultati = Totals(e, single, -3.05f, "=");
    Result sr = ResultCard(e, single, true);
    m->Poruka = sr.root;
    m->PobedioText = sr.winner;
    m->NereshenoText = sr.draw;
    m->PorukaX = sr.x;
    m->PorukaY = sr.o;
    // A sibling of the result card, not a child, so it has its own switch. With z -2.2 and order
    // 45 it still shows over the card, which sits at -2 with its panel at 41.
    GameObject* won = Object(e, "WonCoins", {1.25f, 0.3f, -2.2f}, single);
    Sprite(Object(e, "Coin", {-0.35f, 0, 0}, won), "Ui/icon_coin", {0.5f, 0.5f}, Color::White(), 45);
    m->porukaCoins = Text(Object(e, "porukaCoins", {0.25f, 0, 0}, won), "+2", 26, kWood, 45);
    won->SetActive(false);
    m->WonCoins = won;
    m->ukupnoCoins = walletText;
    m->zvukPotez = kClick;
    m->zvukPobedioSi = kSuccess;
    m->zvukIzgubioSi = kNope;
    m->DugmeZvuk = kClick;
    m->ZvukEasy = kBoingSmall;
    m->ZvukMedium = kBoingBig;
    m->ZvukHard = kWow;
    m->GornjiSingle = top;

    // The two-player board.
    GameObject* multi = Object(e, "Multiplayer", {}, gameScreen);
    auto* m2 = multi->AddComponent<Manager2P>();
    // A second full set of cells, marks and lines; the two managers share no board objects.
    m2->slike = Board(e, multi, shell->table);
    GameObject* topMulti = Object(e, "GornjiMulti", {0, 3.1f, -0.5f}, multi);
    Sprite(Object(e, "Traka", {0, 0, 0.1f}, topMulti), "TicTacToe/top_bar", {5.6f, 1.4f}, Color::White(), 15);
    Button(e, "1PL", {2.15f, 0.05f, 0}, topMulti, "TicTacToe/one_player", {0.8f, 0.8f});
    TextMesh *turnXText = nullptr, *turnOText = nullptr;
    GameObject* turnX = TurnMarker(e, "TurnZnakX", "TicTacToe/mark_x", topMulti, &turnXText);
    GameObject* turnO = TurnMarker(e, "TurnZnakY", "TicTacToe/mark_o", topMulti, &turnOText);
    m2->TurnZnakX = turnX;
    m2->TurnZnakY = turnO;
    m2->Rezultati = Totals(e, multi, -3.05f, "=");
    // No OK button here, so mr.okText is null and is left out of the text list below.
    Result mr = ResultCard(e, multi, false);
    m2->Poruka = mr.root;
    m2->PobedioText = mr.winner;
    m2->NereshenoText = mr.draw;
    m2->PorukaX = mr.x;
    m2->PorukaY = mr.o;
    m2->zvukPotez = kClick;
    m2->zvukPobeda = kSuccess;
    m2->DugmeZvuk = kClick;
    m2->GornjiMulti = topMulti;
    // Links back to the other board and its bar, so this manager can reach both when the mode
    // changes.
    m2->SingleGornji = top;
    m2->Singleplayer = single;
    multi->SetActive(false);
    // The bar is a child of multi but is switched off by itself as well, so turning multi on alone
    // would not show it.
    topMulti->SetActive(false);

    // The texts, in the order of the entries the loader gives them.
    auto* texts = gameScreen->AddComponent<IksOksXML>();
    // The position in this list decides which words a text gets. The order is not regular: the
    // two-player card's X and O come before the single-player ones, yet the single-player draw
    // text precedes the two-player one.
    texts->Tekstovi = {mr.xText, mr.oText, sr.xText, sr.oText, sr.drawText, mr.drawText, turnXText, turnOText, sr.okText};

    // Set only here because the two-player objects did not exist yet when this manager was filled
    // in.
    m->GornjiMulti = topMulti;
    m->Multiplayer = multi;
    shell->Singleplayer = single;
    shell->Multiplayer = multi;

    GameObject* exit = Button(e, "ExitDugme", {-2.25f, -4.2f, -0.5f}, gameScreen, "Ui/button_back", {0.8f, 0.8f});
    (void)exit;

    // The statistics screen: both boards' totals.
    auto* stats = statsScreen->AddComponent<IksOksStatistika>();
    Sprite(Object(e, "Okvir", {0, 0.2f, 0.1f}, statsScreen), "TicTacToe/panel", {4.8f, 6.2f}, Color::White(), 10);
    Sprite(Object(e, "Icon", {0, 2.6f, 0}, statsScreen), "TicTacToe/stats", {0.9f, 0.9f}, Color::White(), 12);
    Sprite(Object(e, "Jedan", {-1.7f, 1.3f, 0}, statsScreen), "TicTacToe/one_player", {0.7f, 0.7f}, Color::White(), 12);
    // Built by the same function as the totals under the boards, so index 0, 1 and 2 mean the same
    // in both and can be copied one to one.
    stats->protivKompjutera = Totals(e, statsScreen, 0.6f, "=");
    Sprite(Object(e, "Dva", {-1.7f, -0.6f, 0}, statsScreen), "TicTacToe/two_players", {0.7f, 0.7f}, Color::White(), 12);
    stats->dvaIgraca = Totals(e, statsScreen, -1.3f, "=");
    // The inner call makes the button and returns it as the check mark's parent; order 22 draws
    // the mark over the button's 20.
    Sprite(Object(e, "Kvacica", {0, 0.02f, -0.05f},
                  Button(e, "Nazad", {0, -2.3f, -0.1f}, statsScreen, "Ui/button_ok", {1.9f, 0.76f})),
           "Ui/check_mark", {0.5f, 0.5f}, Color::White(), 22);

    // The themes screen: three board colours.
    Sprite(Object(e, "Okvir", {0, 0.2f, 0.1f}, themesScreen), "TicTacToe/panel", {4.8f, 4.2f}, Color::White(), 10);
    Sprite(Object(e, "Icon", {0, 1.5f, 0}, themesScreen), "TicTacToe/themes", {0.9f, 0.9f}, Color::White(), 12);
    for (int i = 0; i < 3; ++i) {
        GameObject* t = Button(e, "Tema" + std::to_string(i), {-1.4f + float(i) * 1.4f, 0, -0.1f}, themesScreen,
                               "TicTacToe/swatch", {1.1f, 1.1f});
        // The renderer is on the button's Art child, not on the button itself, hence the search
        // through the children. The swatch gets the same colour as the theme with its number.
        t->GetComponentInChildren<SpriteRenderer>()->color = shell->teme[std::size_t(i)];
    }
    // With these two off, the game screen is the one left showing when the scene opens.
    statsScreen->SetActive(false);
    themesScreen->SetActive(false);

    HouseRefs refs;
    // Fills refs, so it must run before the loader is read; both managers and the shell then share
    // that one loader.
    BuildHouseLoader(e, refs);
    m->loader = refs.loader;
    m2->loader = refs.loader;
    shell->loader = refs.loader;
}

}  // namespace scenes
