// The tic-tac-toe scene on the headless engine: the computer's choices at each
// level from scripted draws, the statistics and coins, and the two-player turns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/tictactoe/GlavnaSve.hpp"
#include "minigames/tictactoe/IksOksXML.hpp"
#include "minigames/tictactoe/IksOksPravila.hpp"
#include "minigames/tictactoe/Manager.hpp"
#include "minigames/tictactoe/Manager2P.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace {

using iksoks::Tabla;
// Short names let a board be written as it looks: nine cells, row by row, numbered 0 to 8.
constexpr int _ = iksoks::kPrazno, X = iksoks::kX, O = iksoks::kO;

// Hands out the listed draws in order and notes how many were asked for.
struct Draws {
    // Draws still to be handed out, front first. A test may assign a new list in the middle of a
    // match to script what comes next.
    std::deque<int> left;
    // Counts every request, including those answered after the list has run out.
    int asked = 0;
    iksoks::Slucajno Source() {
        // The function keeps a pointer to this object, so the Draws must stay in place for as long
        // as anything can still draw from it.
        return [this](int n) {
            ++asked;
            // An empty list gives a middling answer: 50 for a range of 100, but 0 for a small
            // range such as a choice among nine cells, where 50 would be out of bounds.
            if (left.empty()) return n > 50 ? 50 : 0;
            const int v = left.front();
            left.pop_front();
            EXPECT_LT(v, n) << "a scripted draw outside 0.." << n - 1;
            return v;
        };
    }
};

// The draws are used in a fixed order: attack, block, centre (not on Easy), the corner and
// diagonal rules (Hard and Expert), then a pick among the free cells. A step asks for its draw
// even when it finds nothing to do, so a 50 often stands only to get past it.
TEST(TicTacToeComputer, ChoosesByLevelAndDraws) {
    struct Case {
        const char* what;
        Tabla board;
        int level;
        std::vector<int> draws;
        // cell is the expected move, or -1 when none is free. used is the number of draws asked
        // for, which shows at which step the choice stopped.
        int cell, used;
    };
    // In the third case both 5 and 6 would win. Row 0 fails, column 0 holds O, O and a free 6, and
    // it is looked at before row 1, so 6 is played. Where the last draw picks a free cell it is an
    // index: with only 0 filled, index 1 is cell 2.
    const Case cases[] = {
        {"expert completes its own line", {O, O, _, X, X, _, _, _, _}, 4, {0}, 2, 1},
        {"expert blocks when it cannot win", {X, X, _, _, O, _, _, _, _}, 4, {0, 0}, 2, 2},
        {"attack scans a row, then its column", {O, X, X, O, O, _, _, _, X}, 4, {50}, 6, 1},
        {"easy skips its attack at 39 and blocks at 40", {O, O, _, X, X, _, _, _, _}, 1, {39, 40}, 5, 2},
        {"easy attacks at 40", {O, O, _, X, X, _, _, _, _}, 1, {40}, 2, 1},
        {"easy has no centre step", {X, _, _, _, _, _, _, _, _}, 1, {50, 50, 0}, 1, 3},
        {"medium takes the centre above 29", {X, _, _, _, _, _, _, _, _}, 2, {50, 50, 30}, 4, 3},
        {"medium skips the centre at 29", {X, _, _, _, _, _, _, _, _}, 2, {50, 50, 29, 1}, 2, 4},
        {"hard: X on 0 and 8, draw 31 takes an edge", {X, _, _, _, O, _, _, _, X}, 3, {50, 50, 50, 31}, 1, 4},
        {"hard: X on 0 and 8, draw 30 plays the corner", {X, _, _, _, O, _, _, _, X}, 3, {50, 50, 50, 30}, 2, 4},
        {"hard: X on 2 and 6, draw 31 takes an edge", {_, _, X, _, O, _, X, _, _}, 3, {50, 50, 50, 31}, 1, 4},
        {"corner rule passes 8 when 5 is X", {_, X, _, _, O, X, _, _, _}, 3, {50, 50, 50, 50}, 2, 4},
        {"corner rule takes 8", {_, X, _, _, O, _, _, _, _}, 3, {50, 50, 50, 50}, 8, 4},
        {"hard skips the diagonal at 9", {_, X, _, _, O, _, _, _, _}, 3, {50, 50, 50, 9, 0}, 0, 5},
        {"expert never skips the diagonal", {_, X, _, _, O, _, _, _, _}, 4, {50, 50, 50, 0}, 8, 4},
        {"expert skips the centre at 9", {_, X, _, _, _, _, _, _, _}, 4, {50, 50, 9, 50}, 8, 4},
        {"a full board gets nothing", {X, O, X, X, O, O, O, X, X}, 4, {50, 50, 50, 50}, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draws d;
        d.left.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(iksoks::PotezKompjutera(c.board, c.level, d.Source()), c.cell);
        // Without this check a step that drew once too often could still land on the right cell by
        // luck, yet would shift every later scripted draw.
        EXPECT_EQ(d.asked, c.used);
    }
}

TEST(TicTacToeComputer, OnlyTheFirstCompletedLineCounts) {
    // X completes row 0 and column 0 at once: row 0 comes first.
    EXPECT_EQ(iksoks::PrvaLinija({X, X, X, X, O, O, X, O, _}, X), 0);
    // Lines are numbered, and the diagonal 0-4-8 is number 6. Taking away the X on 8 leaves no
    // line, which gives -1.
    EXPECT_EQ(iksoks::PrvaLinija({X, O, _, O, X, _, _, _, X}, X), 6);
    EXPECT_EQ(iksoks::PrvaLinija({X, O, _, O, X, _, _, _, _}, X), -1);
}

// A running tic-tac-toe scene with scripted draws. Both managers share one list, so a test must
// script draws in the order in which the game asks, whichever mode is on.
struct Scene : coretest::UtcZone {
    engine::Engine e;
    Draws draws;
    // Runs while e is being initialised, so the log is quiet and the static game state is back at
    // its defaults before the engine exists.
    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        return c;
    }
    // The language is stored before the scene loads so that its texts can find it. The draw
    // sources go in after the load, when the managers exist, but before the first frames run, so
    // draws made in those frames are scripted too.
    explicit Scene(std::vector<int> firstDraws = {50}, const char* language = nullptr) : e(Config()) {
        scenes::RegisterAll(e.sceneTable());
        if (language) engine::PlayerPrefs::SetString("language", language);
        e.LoadSceneNow(5);
        draws.left.assign(firstDraws.begin(), firstDraws.end());
        single().slucajno = draws.Source();
        two().slucajno = draws.Source();
        Seconds(0.1);
    }
    // ConstSet is static and outlives the engine; without the reset, coins and match counts would
    // leak into the next test.
    ~Scene() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
    void Seconds(double s) {
        // The length is rounded to whole frames of 1/60 s: 0.1 s is 6 frames and 0.5 s is 30.
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) e.Frame(1.0 / 60);
    }
    // Walks down from a root, so it also reaches objects that are switched off, which Shown and
    // Tap do not find. The path needs at least one slash: the part before it names the root and
    // the rest is looked up below it.
    engine::GameObject* Obj(const std::string& path) {
        const auto slash = path.find('/');
        for (auto* r : e.Roots())
            if (r->name() == path.substr(0, slash))
                if (auto* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        ADD_FAILURE() << path << " is not in the scene";
        // Callers use the returned reference at once, so there is no way to go on without an
        // object.
        std::abort();
    }
    Manager& single() { return *Obj("GLAVNI/IgraEkran/Singleplayer")->GetComponent<Manager>(); }
    Manager2P& two() { return *Obj("GLAVNI/IgraEkran/Multiplayer")->GetComponent<Manager2P>(); }
    // Find skips objects that are switched off, which makes it a test of visibility here.
    bool Shown(const std::string& name) { return e.Find(name) != nullptr; }
    // Plays a whole touch at the place where the object appears on screen. A failed ASSERT leaves
    // only this function, so the calling test carries on after reporting it.
    void Tap(const std::string& name) {
        engine::GameObject* g = e.Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
        e.input().QueuePress(at);
        // Press and release each get a frame of their own, so a button sees first the one and then
        // the other. A tap therefore also moves the game on by 2/60 s.
        e.Frame(1.0 / 60);
        e.input().QueueRelease(at);
        e.Frame(1.0 / 60);
    }
    void Cell(int n) { Tap("Polje" + std::to_string(n)); }
};

TEST(TicTacToeScene, FirstStartWritesEveryStatisticAsZero) {
    Scene s;
    // The empty suffix is the total over all levels; with the four level names this makes 15 keys.
    for (const char* level : {"", "Easy", "Medium", "Hard", "Expert"})
        for (const char* what : {"brojPobedaX", "brojPobedaO", "brojNereseno"}) {
            const std::string key = std::string(what) + level;
            EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
            // The fallback of -1 tells a key that is missing from one that was written as 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 0) << key;
        }
    // The two-player keys appear only once that mode is first opened.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("brojPobedaXMulti"));
    s.Tap("2PL");
    for (const char* key : {"brojPobedaXMulti", "brojPobedaOMulti", "brojNeresenoMulti"})
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 0) << key;
}

TEST(TicTacToeScene, StoredStatisticsAreReadBackAndShown) {
    Scene s;
    engine::PlayerPrefs::SetInt("brojPobedaX", 7);
    engine::PlayerPrefs::SetInt("brojPobedaO", 3);
    engine::PlayerPrefs::SetInt("brojNereseno", 2);
    engine::PlayerPrefs::SetInt("brojPobedaXHard", 4);
    // The scene has already read its statistics by now, so the values set above show only after
    // this second read.
    s.single().UcitajStatistiku();
    EXPECT_EQ(s.single().Rezultati[0]->text, "7");
    EXPECT_EQ(s.single().Rezultati[1]->text, "3");
    EXPECT_EQ(s.single().Rezultati[2]->text, "2");
    // The per-level counts start at 0 for Easy, so Hard, level 3, is at index 2.
    EXPECT_EQ(s.single().brojPobedaXNivo[2], 4);
}

TEST(TicTacToeScene, AWinPaysByLevelIntoTheWalletAndCountsTheMatch) {
    struct Case {
        int level, coins;
        const char* key;
    };
    const Case cases[] = {{1, 2, "brojPobedaXEasy"}, {2, 2, "brojPobedaXMedium"}, {3, 2, "brojPobedaXHard"},
                          {4, 5, "brojPobedaXExpert"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Scene s;
        // Set after the scene is built, because building it resets ConstSet.
        ConstSet::coinsCount = 100;
        Manager& m = s.single();
        m.Resetuj(c.level);
        // The board is planted one move before the end: X needs only cell 2 to fill row 0.
        // brojPoteza is set to the same four marks, since the game keeps that count apart from the
        // board.
        m.Stanje = {X, X, _, O, O, _, _, _, _};
        m.brojPoteza = 4;
        s.Cell(2);
        // Expert goes from 100 to 105 coins, the other levels to 102; the variable, the stored
        // value and both texts must agree.
        EXPECT_EQ(ConstSet::coinsCount, 100 + c.coins);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coinsCount"), 100 + c.coins);
        EXPECT_EQ(m.ukupnoCoins->text, std::to_string(100 + c.coins));
        EXPECT_EQ(m.porukaCoins->text, "+" + std::to_string(c.coins));
        EXPECT_TRUE(s.Shown("WonCoins"));
        EXPECT_TRUE(s.Shown("PorukaX"));
        EXPECT_FALSE(s.Shown("PorukaY"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("brojPobedaX"), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 1);
        EXPECT_FALSE(m.mozeDaIgra);
        // Counted as soon as it ends: leaving now still earns the fun bonus.
        EXPECT_TRUE(ConstSet::finishedMiniGame);
        EXPECT_EQ(ConstSet::miniGamesCounter, 1);
        // Closing the message starts a new match on the same level and must not count the finished
        // one again.
        s.Tap("DugmeOK");
        EXPECT_EQ(ConstSet::miniGamesCounter, 1);
        EXPECT_FALSE(s.Shown("Poruka"));
        EXPECT_TRUE(m.mozeDaIgra);
        EXPECT_EQ(m.Tezina, c.level);
    }
}

TEST(TicTacToeScene, LossesAndDrawsPayNothingAndCountTheirOwnKeys) {
    {
        Scene s;
        Manager& m = s.single();
        ConstSet::coinsCount = 100;
        m.Tezina = 4;
        // X on 8 makes no line, since 6 is still free. The draws have run out, so the attack draw
        // is 50 and O takes cell 5 to fill row 1.
        m.Stanje = {X, _, _, O, O, _, _, X, _};
        m.brojPoteza = 4;
        s.Cell(8);  // leaves row 1 open
        EXPECT_FALSE(m.mozeDaIgra);
        // A little more than the half second the computer waits before it moves.
        s.Seconds(0.6);
        EXPECT_EQ(m.Stanje[5], O);
        EXPECT_TRUE(m.BotPobedio);
        EXPECT_EQ(ConstSet::coinsCount, 100);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("brojPobedaO"), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("brojPobedaOExpert"), 1);
        EXPECT_TRUE(s.Shown("PorukaY"));
        EXPECT_FALSE(s.Shown("WonCoins"));
        // After its win the computer opens the next match, whatever the draw.
        s.draws.left = {99, 0};
        s.Tap("DugmeOK");
        // 99 would leave the opening to the player after any other result, so the single mark
        // shows that the loss decided it. BotPobedio is used up by this.
        EXPECT_EQ(iksoks::BrojZnakova(m.Stanje), 1);
        EXPECT_FALSE(m.BotPobedio);
    }
    {
        Scene s;
        Manager& m = s.single();
        ConstSet::coinsCount = 100;
        m.Tezina = 2;
        // Eight marks without a line; X on 8 fills the board and still makes none, which is a
        // draw.
        m.Stanje = {X, O, X, X, O, O, O, X, _};
        m.brojPoteza = 8;
        s.Cell(8);
        EXPECT_EQ(ConstSet::coinsCount, 100);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("brojNereseno"), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("brojNeresenoMedium"), 1);
        EXPECT_TRUE(s.Shown("NereshenoText"));
        EXPECT_FALSE(s.Shown("PobedioText"));
        EXPECT_EQ(s.single().Rezultati[2]->text, "1");
    }
}

TEST(TicTacToeScene, ComputerAnswersHalfASecondLaterAndOnlyThen) {
    Scene s;
    Manager& m = s.single();
    m.Tezina = 4;
    s.Cell(0);
    EXPECT_EQ(m.Stanje[0], X);
    EXPECT_FALSE(m.mozeDaIgra);
    s.Cell(1);  // refused while the computer thinks
    EXPECT_EQ(m.Stanje[1], _);
    // Together with the frames of the two taps this passes the half second. One more mark shows
    // that the refused tap left nothing behind to be played later.
    s.Seconds(0.5);
    EXPECT_EQ(iksoks::BrojZnakova(m.Stanje), 2);
    EXPECT_TRUE(m.mozeDaIgra);
    EXPECT_EQ(m.brojPoteza, 2);
}

TEST(TicTacToeScene, ALevelChangeDropsTheComputersPendingMove) {
    Scene s;
    Manager& m = s.single();
    s.Cell(0);
    ASSERT_FALSE(m.mozeDaIgra);
    s.draws.left = {99};  // the player opens the new match
    s.Tap("Medium");
    // Twice the computer's delay, so a move left over from the old match would have appeared on
    // the new board by now.
    s.Seconds(1);
    EXPECT_EQ(m.Tezina, 2);
    EXPECT_EQ(iksoks::BrojZnakova(m.Stanje), 0);
    EXPECT_EQ(m.brojPoteza, 0);
    EXPECT_TRUE(m.mozeDaIgra);
}

TEST(TicTacToeScene, LevelButtonsMoveTheMarkerAndIgnoreTheCurrentLevel) {
    Scene s;
    Manager& m = s.single();
    s.Cell(4);
    // Waits for the computer's answer, so that two marks are on the board when the current level
    // is tapped.
    s.Seconds(0.6);
    s.Tap("Easy");  // the current level: the match goes on
    EXPECT_EQ(iksoks::BrojZnakova(m.Stanje), 2);
    s.draws.left = {99};
    s.Tap("Expert");
    EXPECT_EQ(m.Tezina, 4);
    EXPECT_EQ(iksoks::BrojZnakova(m.Stanje), 0);
    EXPECT_FALSE(m.tabovi[0]->activeSelf());
    // The marker's index is not the level less one: level 4 lights tabovi[2] and level 2 lights
    // tabovi[1].
    EXPECT_TRUE(m.tabovi[2]->activeSelf());
    // A computer that draws below 30 opens the match at once.
    s.draws.left = {29, 50, 50, 50, 0};
    s.Tap("Medium");
    EXPECT_EQ(iksoks::BrojZnakova(m.Stanje), 1);
    EXPECT_EQ(m.Stanje[4], O);
    EXPECT_TRUE(m.tabovi[1]->activeSelf());
}

TEST(TicTacToeScene, TwoPlayersTakeTurnsAndTheLoserOfTheLastMoveOpens) {
    Scene s;
    s.draws.left = {49};  // X opens
    s.Tap("2PL");
    Manager2P& m = s.two();
    EXPECT_FALSE(s.Shown("Singleplayer"));
    EXPECT_TRUE(s.Shown("TurnZnakX"));
    // X takes 0 and 1, O takes 3 and 4, so both sides are one cell short of a row and it is X's
    // turn.
    const int order[] = {0, 3, 1, 4};
    for (int c : order) s.Cell(c);
    EXPECT_EQ(m.Stanje, (Tabla{X, X, _, O, O, _, _, _, _}));
    EXPECT_TRUE(s.Shown("TurnZnakX"));
    s.Cell(0);  // filled: nothing
    // A tap on a filled cell must not pass the turn either.
    EXPECT_TRUE(m.Igrac1);
    s.Cell(2);  // X completes row 0
    EXPECT_TRUE(s.Shown("PorukaX"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("brojPobedaXMulti"), 1);
    EXPECT_EQ(ConstSet::miniGamesCounter, 1);
    s.Cell(5);  // the result shows: no cell takes a mark
    EXPECT_EQ(m.Stanje[5], _);
    // In this mode the result goes away by itself after about two seconds and a new match begins
    // without a button.
    s.Seconds(2.1);
    EXPECT_FALSE(s.Shown("Poruka"));
    EXPECT_EQ(iksoks::BrojZnakova(m.Stanje), 0);
    EXPECT_TRUE(s.Shown("TurnZnakY"));  // X made the last move, so O opens
    s.Cell(4);
    EXPECT_EQ(m.Stanje[4], O);
    // Back to the computer: a new match on Easy.
    s.draws.left = {99};
    s.Tap("1PL");
    EXPECT_TRUE(s.Shown("Singleplayer"));
    EXPECT_EQ(s.single().Tezina, 1);
}

TEST(TicTacToeScene, TheScreensButtonsSwitchScreensAndExitShowsTheLoader) {
    Scene s;
    auto* screens = s.e.Find("GLAVNI")->GetComponent<GlavnaSve>();
    // The screens are numbered 0 for the statistics, 1 for the game and 2 for the themes.
    EXPECT_EQ(screens->prikazan(), 1);
    s.Tap("Stats");
    EXPECT_EQ(screens->prikazan(), 0);
    EXPECT_FALSE(s.Shown("IgraEkran"));
    s.Tap("Nazad");
    s.Tap("Themes");
    EXPECT_EQ(screens->prikazan(), 2);
    // A name that belongs to no screen leaves the current one showing.
    screens->UkljuciEkran("x");
    EXPECT_EQ(screens->prikazan(), 2);
    s.Tap("Tema1");
    EXPECT_EQ(screens->prikazan(), 1);
    s.Tap("ExitDugme");
    EXPECT_TRUE(s.Shown("LoaderGoogleGlavna"));
    // The loader shows first and the change to scene 1 comes later, so the test has to let time
    // pass.
    s.Seconds(2);
    EXPECT_EQ(s.e.activeScene(), 1);
}

// The texts come in the player's language, and again whenever the game screen
// comes back (a language chosen meanwhile shows there).
TEST(TicTacToeScene, TextsFollowThePlayersLanguageEachTimeTheGameScreenShows) {
    Scene s({50}, "Nemacki");
    // Looks texts up by path because most of them lie under messages or a mode that is switched
    // off at this point.
    auto text = [&s](const std::string& path) { return s.Obj(path)->GetComponent<engine::TextMesh>()->text; };
    const std::string single = "GLAVNI/IgraEkran/Singleplayer/Poruka/";
    EXPECT_EQ(text(single + "PorukaX/Tekst"), "Gewonnen!");
    EXPECT_EQ(text(single + "PorukaY/Tekst"), "Verloren!");
    EXPECT_EQ(text(single + "DugmeOK/Label"), "Nochmal spielen");
    EXPECT_EQ(text("GLAVNI/IgraEkran/Multiplayer/Poruka/PorukaX/Tekst"), "Spieler 1");
    EXPECT_EQ(text("GLAVNI/IgraEkran/Multiplayer/GornjiMulti/TurnZnakY/Potez"), "Du bist dran");
    EXPECT_EQ(text("GLAVNI/IgraEkran/Multiplayer/Poruka/NereshenoText"), "Unentschieden!");
    EXPECT_EQ(s.Obj("GLAVNI/IgraEkran")->GetComponent<IksOksXML>()->loaded(), 9);
    // Storing the language changes no text by itself; the way out to the statistics and back makes
    // the game screen read it again.
    engine::PlayerPrefs::SetString("language", "Francuski");
    s.Tap("Stats");
    s.Tap("Nazad");
    EXPECT_EQ(text(single + "PorukaX/Tekst"), "Gagné !");
}

}  // namespace
