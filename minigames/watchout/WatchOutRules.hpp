#pragma once
// The rules of watch-out, apart from its scene: which side a tap makes jump,
// what a crossing is worth, how the runners speed up, how long the pause
// between approaches is, the background colour steps and the end-of-run tally.
#include <cstddef>
#include <functional>
#include <optional>

class WatchOutRules {
public:
    static constexpr float kStartSpeed = 0.06f;
    static constexpr float kMultiplier = 50.0f;
    static constexpr int kPointsPerPass = 2;

    enum class Side { None, Left, Right };

    // colours: how many entries the background's colour list holds (at least 1).
    explicit WatchOutRules(std::size_t colours = 1);

    float Brzina = kStartSpeed;
    float Mnozi = kMultiplier;
    int broj = 0;
    bool Kraj = false;
    bool LevoVeliki = true;
    int BrojKlikaLevo = 0;
    int BrojKlikaDesno = 0;
    int BojaPoRedu = 0;

    // Units per second both runners cover while the run goes on.
    float RunnerSpeed() const { return Brzina * Mnozi; }

    // A draw 0..99 picks the side of the next approach: 49 or less is left big.
    static bool LeftBigFromDraw(int draw) { return draw <= 49; }
    void StartApproach(bool leftBig);
    // The pause before the next approach begins, by the score.
    static float WaitBeforeNext(int score);
    // The next approach's jump counts once its pause is over.
    void NextApproach(bool leftBig);

    // Whether taps of play are taken at all right now.
    bool TakesTaps(bool pauseShown, bool nativeAdUp) const;
    // A tap of play at world x: the side that jumps, or None when that side
    // already jumped in this approach. x = 0 is the right half.
    Side Tap(float worldX);
    // Whether the tap just taken was the approach's first jump.
    bool FirstJumpOfApproach() const { return BrojKlikaLevo + BrojKlikaDesno == 1; }

    // A pass check: scores when the left figure is past the right one. Returns
    // whether it scored; sets colourChanged when the background moves on.
    bool PassCheck(float leftX, float rightX, bool* colourChanged = nullptr);
    // The colour the background shows: the list wraps after its last entry.
    std::size_t ColourIndex() const { return static_cast<std::size_t>(BojaPoRedu); }
    void PromeniBoju();

    // The end of the run: the run's coins and the high score to show and keep
    // (storedHigh: the stored "HighScoreWatch", when there is one).
    struct Tally {
        int coins = 0;
        int highScore = 0;
        bool storeHigh = false;
    };
    Tally GameOver(std::optional<int> storedHigh);

private:
    std::size_t colours_;
};
