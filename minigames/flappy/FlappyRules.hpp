#pragma once
// The rules of the flappy game, apart from its scene: the flap and its height
// limit, the cap on rising, scoring a gap, the ring of ten posts recycled ahead
// of the flyer, the one revive of a run and the end-of-run tally.
#include <array>
#include <functional>

class FlappyRules {
public:
    static constexpr int kPosts = 10;
    static constexpr float kRingLength = 35.0f;
    static constexpr float kLowestPost = -0.6f;
    static constexpr float kHighestPost = 3.0f;
    static constexpr float kFlapCeiling = 5.2f;
    static constexpr float kFlapImpulse = 13.0f;
    static constexpr float kStartImpulse = 7.0f;
    static constexpr float kStartSpeed = 2.0f;
    static constexpr float kReviveHeight = 1.5f;
    static constexpr float kGapRearm = 1.5f;

    // drawFloat(a, b): a uniform draw from a to b, both ends included.
    explicit FlappyRules(std::function<float(float, float)> drawFloat = {});

    std::array<float, kPosts> postX{};
    std::array<float, kPosts> postY{};
    std::array<bool, kPosts> sweetShown{};
    int KojaBandera = 0;
    int Predjeni = 0;
    int brojOdOzivljavanje = 0;
    int High = 0;
    float MaxSpeed = 6.0f;
    bool PoceoIgru = false;
    bool Umro = false;
    bool Kraj = false;
    bool jednomUpaliReviev = true;
    bool jednomPozoviKrajIgre = true;

    // Lays the ring out: posts keep their x and get fresh heights.
    void Arrange(const std::array<float, kPosts>& xs);
    // The impulse of a flap at this height (none from the ceiling up).
    static float FlapImpulse(float height) { return height < kFlapCeiling ? kFlapImpulse : 0.0f; }
    // The vertical speed after the rise cap.
    float CapRise(float vy) const { return vy > MaxSpeed ? MaxSpeed : vy; }

    // A gap passed; returns the post recycled, or -1.
    int PovecajBroj();
    // Sends the next post of the ring 35 ahead with a new height; returns its index.
    int PomeriBanderu();

    enum class Hit { Ignored, ReviveOffered, GameOver };
    // An obstacle touched. videoNow: the hub's answer to the check made at this hit.
    Hit KrajIgre(bool videoNow);
    // Posts a revive recycles: one per gap since the start or the last revive, plus one, at most four.
    int ReviveRecycles() const;
    // The video was watched: the hit handler re-armed, posts recycled. Returns how many.
    int OdgledaoFlappyVideo();

    struct Tally {
        int coins = 0;
        int highScore = 0;
        bool storeHigh = false;
    };
    // Game over once per run; returns false when it had already happened.
    bool GameOver(Tally* tally);

private:
    std::function<float(float, float)> drawFloat_;
};

// The trigger inside a gap: it scores once, then rests 1.5 s of game time.
class FlappyGap {
public:
    bool Enter(double now);
    bool moze() const { return !resting_; }
    void Update(double now);

private:
    bool resting_ = false;
    double rearmAt_ = 0.0;
};

// The follower's critically damped step toward a goal; returns the new x.
float SmoothFollowStep(float x, float goal, float& velocity, float smoothTime, float dt);
