/*
 * Builds the table of 84 pool zombies once and copies an entry onto a zombie component. A position
 * gives the kind, kind and position give the name, and the name decides whether there are coins,
 * so the three have to agree. Apply and ArtOf then work from a finished Entry.
 */
#include "minigames/smash/SmashPool.hpp"
#include "engine/Engine.hpp"

#include "minigames/smash/glavnaKontrola.hpp"
#include "minigames/smash/kretanjeZombija.hpp"

namespace {

using Kind = SmashPool::Kind;

// Each part has six letters, so the number in a full name begins at index 11, where the tap
// handling cuts it off.
const char* KindPart(Kind k) {
    switch (k) {
        case Kind::Plain:
        case Kind::PlainFast: return "Obican";
        case Kind::ZigZagLeft:
        case Kind::ZigZagRight:
        case Kind::Changer: return "CikCak";
        case Kind::SpeedsUp: return "Ubrzav";
        case Kind::PassThrough: return "Propus";
        case Kind::TwoTaps: return "DuploJ";
    }
    return "Obican";
}

// Kinds by position: the first phase's range is gentle, later ranges mix in the
// turning, fast, two-tap and pass-through kinds.
Kind KindAt(int i) {
    switch (i) {
        // The positions pinned in this switch are those the coin table knows by full name. By the
        // cycle below, 16 % 12 = 4 would give a TwoTaps zombie named ZombiDuploJ16, which carries
        // no coins.
        case 5: case 31: case 36: case 59: case 65: case 70: case 72: case 80: return Kind::Plain;
        case 16: return Kind::ZigZagLeft;
        case 44: return Kind::ZigZagRight;
        default: break;
    }
    if (i < 15) {
        static constexpr Kind first[] = {Kind::Plain, Kind::Plain, Kind::SpeedsUp, Kind::Plain, Kind::ZigZagLeft};
        return first[i % 5];
    }
    static constexpr Kind later[] = {Kind::Plain,       Kind::ZigZagLeft, Kind::SpeedsUp, Kind::PlainFast,
                                     Kind::TwoTaps,     Kind::Plain,      Kind::ZigZagRight, Kind::PassThrough,
                                     Kind::Changer,     Kind::PlainFast,  Kind::SpeedsUp,  Kind::TwoTaps};
    // Position 20 gives 20 % 12 = 8, a Changer named ZombiCikCak20.
    return later[i % 12];
}

}  // namespace

const std::vector<SmashPool::Entry>& SmashPool::Entries() {
    static const std::vector<Entry> pool = [] {
        std::vector<Entry> out;
        for (int i = 0; i < kSize; ++i) {
            const Kind k = KindAt(i);
            const std::string name = std::string("Zombi") + KindPart(k) + std::to_string(i);
            // Plain zombies walk at the scene's pace; one that speeds up starts slower.
            const float speed = k == Kind::SpeedsUp ? -2.2f : -2.6f;
            out.push_back({name, k, glavnaKontrola::CoinsOf(name) > 0, speed});
        }
        return out;
    }();
    return pool;
}

// Writes every flag, so at most one kind flag is true afterwards. It belongs before the zombie is
// enabled: OnEnable picks some starting speeds by these flags, and the speed written here would
// replace them.
void SmashPool::Apply(const Entry& e, kretanjeZombija& z) {
    z.cikCakLeviodZida = e.kind == Kind::ZigZagLeft;
    z.cikCakDesniodZida = e.kind == Kind::ZigZagRight;
    z.UbrazavaOdPola = e.kind == Kind::SpeedsUp;
    z.Propusti = e.kind == Kind::PassThrough;
    z.MenjajuPravac = e.kind == Kind::Changer;
    z.DuploJaci = e.kind == Kind::TwoTaps;
    z.ObicniBrzi = e.kind == Kind::PlainFast;
    z.Novcic = e.coin;
    z.brzinaZombija = e.speed;
}

std::string SmashPool::ArtOf(const Entry& e) {
    // Coins come before kind, so ZombiCikCak16 gets the coin picture.
    if (e.coin) return "Smash/zombie_novcic";
    switch (e.kind) {
        case Kind::ZigZagLeft:
        case Kind::ZigZagRight:
        case Kind::Changer: return "Smash/zombie_cikcak";
        case Kind::SpeedsUp: return "Smash/zombie_ubrzav";
        case Kind::PassThrough: return "Smash/zombie_propus";
        case Kind::TwoTaps: return "Smash/zombie_duploj";
        default: return "Smash/zombie_obican";
    }
}
