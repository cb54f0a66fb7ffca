#pragma once
// The snake's board as plain logic: a wrapping grid of cell codes, the snake's
// steps on their own clock, food and the timed specials, the grace step before
// a death and the rewind through the last steps. The scene component drives it
// with the frame time and draws what it holds.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SnakeBoard {
public:
    enum Smer { Desno = 0, Levo = 1, Gore = 2, Dole = 3 };
    struct Polje {
        int x = 0, y = 0;
        bool operator==(const Polje&) const = default;
    };
    static constexpr int kHistory = 20;
    static constexpr int kSpecialSteps = 25;
    static constexpr float kGraceDelay = 0.3f;
    static constexpr float kTurnExtra = 0.06f;
    static constexpr float kCountdown = 1.3f;
    static constexpr float kRewindGap = 0.05f;
    static constexpr float kTimedSpecial = 4.0f;

    // Random integer from lo up to hi - 1.
    using Random = std::function<int(int lo, int hi)>;

    SnakeBoard(int width, int height, Random random);

    // The code a body cell gets from the direction of the step before and after it.
    static int CornerCode(Smer oldDir, Smer newDir);
    // The picture (child index) of a cell code, -1 for none.
    static int PictureOf(int code);
    // The palette index of a cell code given its body colour (-1: never tinted).
    static int ColourOf(int code, int bodyColour, int foodColour);
    // The step counter's text: nothing for -1, two digits below 10.
    static std::string CounterText(int steps);

    // One step; a turn that takes effect at once calls it after setting the direction.
    void Move();
    // Starts (or restarts after a pause or a revive) the 1.3 s before the next step.
    void Odbrojavanje();
    void NastaviIzPauze();
    // Stops the countdown and the pending step (the pause dialog opens).
    void Pause();
    // A turn at once: the step is made now and the next comes a little later.
    void TurnNow(Smer dir);
    void VratiZmiju();
    void VratiBrzinu();
    // Advances the board's clock: pending steps, countdowns and the rewind happen here.
    void Advance(float seconds);

    // Tells the scene what happened.
    std::function<void(int soundId)> onSound;
    std::function<void()> onDeath;
    std::function<void()> onCountdownShown;
    std::function<void()> onCountdownHidden;

    int width() const { return w_; }
    int height() const { return h_; }
    int At(int x, int y) const { return matricaPolja[std::size_t(x)][std::size_t(y)]; }
    void Set(int x, int y, int code) { matricaPolja[std::size_t(x)][std::size_t(y)] = code; }
    // Colour index per cell for drawing (10 for heads, ends and specials).
    int ColourAt(int x, int y) const;
    bool stepPending() const { return stepIn_.has_value(); }
    float stepIn() const { return stepIn_.value_or(-1.0f); }
    bool counting() const { return countdownIn_.has_value(); }
    bool rewinding() const { return rewinding_; }

    using Matrica = std::vector<std::vector<int>>;
    Matrica matricaPolja;
    std::vector<Polje> tail;
    std::vector<int> bojeRepova;
    int pozicijaGlaveX = 0, pozicijaGlaveY = 0;
    Smer smerKretanja = Desno, prethodniSmerKretanja = Desno;
    float brzinaZmije = 0.18f, pravaBrzina = 0.18f;
    int trenutanScore = 0, brojKoina = 0, brojPojedenih = 0;
    int trenutnaBoja = 0;
    int brojkaHrane = 0;
    bool pojeoUPrethodnomKoraku = false;
    bool naSamrti = false, krajIgre = false;
    bool specijalkaAktivna = false;
    int trenutnaSpecijalkaX = -1, trenutnaSpecijalkaY = -1;
    int brojKorakaSpecijalka = kSpecialSteps;
    // The special kind shown on the indicator (0 to 4), -1 for none.
    int indicator = -1;
    bool zabraniMove = false, prethodnoKliknuo = false;
    bool mozeOdbrojavanje = true, poceoIgru = false;
    std::vector<Matrica> matriceStanja;
    std::vector<std::vector<Polje>> sviRepovi;

    // Board helpers, public for the scene and its checks.
    Polje Next(int x, int y, Smer d) const;
    std::optional<Polje> FindEmpty();
    void PlaceFood();
    void PlaceSpecial();
    void RemoveSpecial();
    // Moves the tail end one cell toward the head; false when the tail is too short.
    bool MoveTailEnd();
    void Repaint();

private:
    void AdvanceHead(Smer d);
    void StoreHistory();
    void Revive();
    int w_, h_;
    Random random_;
    std::optional<float> stepIn_, countdownIn_, speedBackIn_, reviveIn_;
    bool rewinding_ = false;
    std::size_t rewindIndex_ = 0;
    float rewindIn_ = 0;
    std::vector<std::vector<int>> matricaBojenja;
};
