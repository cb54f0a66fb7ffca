#pragma once
// The rules of the spikes game, apart from its scene: hops, the wall bounces
// with their spike counts and speeds (a speed chosen at one bounce is flown
// from the next one), the shuffled spike slots, sweets, the colour blends, the
// one revive of a run and the end-of-run tally.
#include <array>
#include <functional>

class SpikesRules {
public:
    static constexpr int kSlots = 11;
    static constexpr int kColours = 25;
    static constexpr float kStartSpeedX = 3.0f;
    static constexpr float kHopImpulse = 5.0f;
    static constexpr float kReviveX = 0.0f;
    static constexpr float kReviveY = 1.935034f;

    // drawFloat(a, b): uniform, both ends included; drawInt(a, b): a up to b - 1.
    SpikesRules(std::function<float(float, float)> drawFloat = {}, std::function<int(int, int)> drawInt = {});

    float brzXosa = kStartSpeedX;
    float brzYosa = kHopImpulse;
    int progress = 0;
    int koliko = 0;
    int sweets = 0;
    bool pocniIgru = false;
    bool KrajIgre = false;
    bool okrenutLevo = false;
    bool uzmiNovcic = true;
    bool jednomUpaliReviev = true;
    bool jednomUpaliKrajIgre = true;

    struct Choice {
        int spikes = 0;
        float speed = 0.0f;
    };
    // Spikes and speed for the wall ahead, by the score used for the choice.
    Choice Choose(int score);

    struct Bounce {
        float vx = 0.0f;  // the horizontal velocity flown from this wall
        float vy = 0.0f;
        int spikes = 0;   // spikes shown on the wall ahead
        bool colourChange = false;
    };
    // A touch of the left ("levo") or right ("desno") wall with the fish at height y.
    Bounce BounceLeft(float y);
    Bounce BounceRight(float y);

    // A sweet placed beside the wall ahead.
    struct Place {
        float x = 0.0f;
        float y = 0.0f;
    };
    Place SweetPlace(bool rightSide);
    // A sweet taken: returns false while the last one is still being taken.
    bool TakeSweet();
    void SweetDone() { uzmiNovcic = true; }

    // Eleven slot numbers in a fresh random order.
    std::array<int, kSlots> Shuffle();

    enum class Death { Ignored, ReviveOffered, GameOver };
    // A deadly contact. videoNow: the hub's answer to the check made at this death.
    Death Krajigre(bool videoNow);
    // The revive video was watched: the death handler re-armed.
    void OdgledaoVideoSpikes() { jednomUpaliKrajIgre = true; }
    // The player touched the revive area: flight goes on the way the fish was flying.
    float Resume();

    struct Tally {
        int score = 0;
        int highScore = 0;
        bool storeHigh = false;
        int coins = 0;
    };
    // Game over once per run; storedHigh is the stored "score" (0 when missing).
    bool GameOver(int storedHigh, Tally* tally);

private:
    std::function<float(float, float)> drawFloat_;
    std::function<int(int, int)> drawInt_;
};

// The background's and the spikes' colour steps: a blend from one entry of
// the 25-colour list to the next, the indices wrapping so that after the
// k-th change they are k mod 24 and k mod 24 + 1.
class SpikesColours {
public:
    struct Colour {
        float r = 1, g = 1, b = 1, a = 1;
    };
    int brojac = 0;
    int brojac1 = 1;
    float t = 0.0f;
    float duration = 1.0f;
    bool running = false;

    void Reset() {
        brojac = 0;
        brojac1 = 1;
        t = 0.0f;
        running = false;
    }
    void Change();
    // One frame of the blend; returns the colour to show.
    Colour Step(const std::array<Colour, SpikesRules::kColours>& list, float dt);
};
