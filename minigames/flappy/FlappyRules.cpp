/*
 * Keeps the score, the post ring and the end-of-run state as plain data that a scene can copy
 * from. Each counted gap may recycle the post at KojaBandera; a hit either offers the revive or
 * reports game over, and GameOver then closes the run. After an offered revive, further hits are
 * ignored until OdgledaoFlappyVideo re-arms them.
 */
#include "minigames/flappy/FlappyRules.hpp"

#include <algorithm>
#include <random>

FlappyRules::FlappyRules(std::function<float(float, float)> drawFloat) : drawFloat_(std::move(drawFloat)) {
    if (!drawFloat_) {
        drawFloat_ = [rng = std::mt19937{std::random_device{}()}](float a, float b) mutable {
            if (a > b) std::swap(a, b);
            // The distribution excludes its upper end, so the bound is moved one float up to let b
            // itself be drawn.
            return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(rng);
        };
    }
    sweetShown.fill(true);
}

void FlappyRules::Arrange(const std::array<float, kPosts>& xs) {
    for (int i = 0; i < kPosts; ++i) {
        postX[i] = xs[i];
        postY[i] = drawFloat_(kLowestPost, kHighestPost);
    }
}

// The first three gaps after the start or a revive recycle nothing, so three passed posts stay
// behind the flyer; the fourth moves the oldest.
int FlappyRules::PovecajBroj() {
    ++Predjeni;
    ++brojOdOzivljavanje;
    if (Predjeni >= 4 && brojOdOzivljavanje >= 4) return PomeriBanderu();
    return -1;
}

int FlappyRules::PomeriBanderu() {
    const int i = KojaBandera;
    postX[i] += kRingLength;
    postY[i] = drawFloat_(kLowestPost, kHighestPost);
    sweetShown[i] = true;
    KojaBandera = (KojaBandera + 1) % kPosts;
    return i;
}

FlappyRules::Hit FlappyRules::KrajIgre(bool videoNow) {
    if (!jednomPozoviKrajIgre) return Hit::Ignored;
    jednomPozoviKrajIgre = false;
    if (videoNow && jednomUpaliReviev) {
        jednomUpaliReviev = false;
        PoceoIgru = false;
        return Hit::ReviveOffered;
    }
    return Kraj ? Hit::Ignored : Hit::GameOver;
}

// After two gaps this gives 3: the two posts passed and the one that was hit.
int FlappyRules::ReviveRecycles() const { return std::min(brojOdOzivljavanje + 1, 4); }

int FlappyRules::OdgledaoFlappyVideo() {
    jednomPozoviKrajIgre = true;
    const int n = ReviveRecycles();
    for (int k = 0; k < n; ++k) PomeriBanderu();
    brojOdOzivljavanje = 0;
    return n;
}

bool FlappyRules::GameOver(Tally* tally) {
    if (Kraj) return false;
    Kraj = true;
    Umro = true;
    Tally t;
    // Equalling the record does not store it again.
    if (Predjeni > High) {
        High = Predjeni;
        t.storeHigh = true;
    }
    t.highScore = High;
    t.coins = Predjeni;
    if (tally) *tally = t;
    return true;
}

// A refused entry does not extend the rest: after scoring at 10.0, an entry at 11.2 is ignored and
// one at 11.5 scores.
bool FlappyGap::Enter(double now) {
    Update(now);
    if (resting_) return false;
    resting_ = true;
    rearmAt_ = now + FlappyRules::kGapRearm;
    return true;
}

void FlappyGap::Update(double now) {
    if (resting_ && now >= rearmAt_) resting_ = false;
}

float SmoothFollowStep(float x, float goal, float& velocity, float smoothTime, float dt) {
    const float T = std::max(0.0001f, smoothTime);
    const float w = 2.0f / T;
    const float k = w * dt;
    // Approximates exp(-k). From rest at 0 with goal 10, smoothTime 0.3 and dt 0.02, the step
    // reaches about 0.08 with velocity about 7.8.
    const float e = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const float c = x - goal;
    const float m = (velocity + w * c) * dt;
    velocity = (velocity - w * m) * e;
    float out = goal + (c + m) * e;
    // Never overshoot: a step that lands beyond the goal stops on it.
    if ((goal - x > 0.0f) == (out > goal)) {
        out = goal;
        velocity = 0.0f;
    }
    return out;
}
