#pragma once
// The smash zombie pool as authored: child n is named "Zombi" + six letters of
// its kind + n, with the kind flags and, where the code does not set it, the
// walking speed. The ten coin zombies keep their names.
#include <string>
#include <vector>

class kretanjeZombija;

class SmashPool {
public:
    enum class Kind { Plain, PlainFast, ZigZagLeft, ZigZagRight, SpeedsUp, PassThrough, Changer, TwoTaps };
    struct Entry {
        std::string name;
        Kind kind;
        bool coin;
        float speed;
    };
    static constexpr int kSize = 84;
    static const std::vector<Entry>& Entries();
    static void Apply(const Entry& e, kretanjeZombija& z);
    static std::string ArtOf(const Entry& e);
};
