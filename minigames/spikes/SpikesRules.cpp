/*
 * Holds the rules of a spikes round as plain state changes and returned values, with no drawing or
 * physics calls. Each wall bounce counts a point, returns the velocity to fly now and picks the
 * spikes and speed for the next wall through Choose. The sign of brzXosa carries the flight
 * direction between bounces, so the two bounce methods are meant to alternate. Krajigre, Resume
 * and GameOver share the one-shot flags that limit a run to one revive and one tally.
 * SpikesColours separately steps a blend through a list of colours.
 */
#include "minigames/spikes/SpikesRules.hpp"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {
// One generator, seeded on first use, serves the default draws of every SpikesRules object.
std::mt19937& Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}
}  // namespace

SpikesRules::SpikesRules(std::function<float(float, float)> drawFloat, std::function<int(int, int)> drawInt)
    : drawFloat_(std::move(drawFloat)), drawInt_(std::move(drawInt)) {
    if (!drawFloat_) {
        drawFloat_ = [](float a, float b) {
            if (a > b) std::swap(a, b);
            // The distribution excludes its upper bound, so nextafter moves the bound one step up
            // to let b itself come out.
            return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(Rng());
        };
    }
    if (!drawInt_) {
        // An empty range returns a, because the distribution needs its low bound not to exceed its
        // high one.
        drawInt_ = [](int a, int b) { return b <= a ? a : std::uniform_int_distribution<int>(a, b - 1)(Rng()); };
    }
}

SpikesRules::Choice SpikesRules::Choose(int s) {
    Choice c;
    c.speed = 3.0f;
    if (s <= 1) c.spikes = 1;
    else if (s <= 5) c.spikes = 2;
    else if (s <= 10) c.spikes = 3;
    else if (s <= 15) c.spikes = 4;
    else if (s <= 25) c.spikes = drawInt_(0, 2) == 0 ? 5 : 6;
    else if (s <= 30) { c.spikes = 6; c.speed = 3.25f; }
    else if (s <= 50) { c.spikes = 7; c.speed = 3.5f; }
    else if (s <= 75) { c.spikes = 8; c.speed = 3.75f; }
    else { c.spikes = 8; c.speed = 4.0f; }
    // Scores 16 to 25 draw 0 or 1 for five or six spikes; the other scores use no random number.
    koliko = c.spikes;
    return c;
}

SpikesRules::Bounce SpikesRules::BounceLeft(float y) {
    Bounce b;
    okrenutLevo = false;
    b.vx = -brzXosa;
    b.vy = y < -2.0f ? 2.0f : 1.0f;
    // Chosen before the increment, while BounceRight chooses after it: at progress 30 this side
    // gets 6 spikes and 3.25, the right side 7 and 3.5.
    const Choice c = Choose(progress);
    brzXosa = c.speed;
    b.spikes = c.spikes;
    ++progress;
    b.colourChange = progress % 5 == 0;
    return b;
}

SpikesRules::Bounce SpikesRules::BounceRight(float y) {
    Bounce b;
    ++progress;
    okrenutLevo = true;
    // Must be read before brzXosa is overwritten below: with 3.0 stored and 3.25 chosen, the fish
    // leaves at -3.0 and 3.25 waits for the next wall.
    b.vx = -brzXosa;
    b.vy = y < -2.0f ? 2.0f : 1.0f;
    const Choice c = Choose(progress);
    brzXosa = -c.speed;
    b.spikes = c.spikes;
    b.colourChange = progress % 5 == 0;
    return b;
}

SpikesRules::Place SpikesRules::SweetPlace(bool rightSide) {
    Place p;
    p.x = rightSide ? drawFloat_(1.5f, 1.9f) : drawFloat_(-1.9f, -1.5f);
    p.y = drawFloat_(-2.5f, 3.5f);
    return p;
}

bool SpikesRules::TakeSweet() {
    if (!uzmiNovcic) return false;
    // Stays false until SweetDone, so repeated contacts with one sweet count once.
    uzmiNovcic = false;
    ++sweets;
    return true;
}

std::array<int, SpikesRules::kSlots> SpikesRules::Shuffle() {
    std::vector<int> lista;
    for (int i = 0; i < kSlots; ++i) lista.push_back(i);
    std::array<int, kSlots> order{};
    for (int i = 0; i < kSlots; ++i) {
        // Draws among the slots still left, so no slot repeats; the range shrinks from 11 to 1.
        const int at = drawInt_(0, static_cast<int>(lista.size()));
        order[i] = lista[static_cast<std::size_t>(at)];
        lista.erase(lista.begin() + at);
    }
    return order;
}

SpikesRules::Death SpikesRules::Krajigre(bool videoNow) {
    if (!jednomUpaliKrajIgre) return Death::Ignored;
    // Disarmed at the first contact, so further ones are ignored until OdgledaoVideoSpikes arms it
    // again.
    jednomUpaliKrajIgre = false;
    if (videoNow && jednomUpaliReviev) {
        jednomUpaliReviev = false;
        return Death::ReviveOffered;
    }
    return KrajIgre ? Death::Ignored : Death::GameOver;
}

float SpikesRules::Resume() {
    KrajIgre = false;
    pocniIgru = true;
    // The stored sign already matches the direction flown since the last bounce, so flight resumes
    // the same way.
    return brzXosa;
}

bool SpikesRules::GameOver(int storedHigh, Tally* tally) {
    if (KrajIgre) return false;
    KrajIgre = true;
    Tally t;
    t.score = progress;
    t.coins = sweets;
    // An equal score does not ask for storing; only a higher one does.
    if (progress > storedHigh) {
        t.highScore = progress;
        t.storeHigh = true;
    } else {
        t.highScore = storedHigh;
    }
    if (tally) *tally = t;
    return true;
}

void SpikesColours::Change() {
    running = true;
    t = 0.0f;
    // The 24th change comes back to the first pair of colours.
    if (++brojac >= 24) brojac = 0;
    // The pair runs from (0, 1) to (23, 24) and then back to (0, 1), so both indices stay inside
    // the 25 entries.
    if (++brojac1 >= 25) brojac1 = 1;
}

SpikesColours::Colour SpikesColours::Step(const std::array<Colour, SpikesRules::kColours>& list, float dt) {
    const Colour& a = list[static_cast<std::size_t>(brojac)];
    const Colour& b = list[static_cast<std::size_t>(brojac1)];
    const float u = std::clamp(t, 0.0f, 1.0f);
    Colour out{a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
    if (!running) return out;
    if (t < 1.0f) {
        // The colour was computed before this advance, so the first frame shows the starting
        // colour; the floor on duration avoids a division by zero.
        t += dt / std::max(duration, 1e-6f);
    } else {
        running = false;
        t = 0.0f;
    }
    return out;
}
