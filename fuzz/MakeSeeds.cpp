// Writes the fuzzer's starting corpus with our own writer: a constructed record,
// one with every kind of value set, and one with every string and array null.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/NrbfWriter.hpp"
#include "core/PlayerData.hpp"

namespace {

// Returns false if the file could not be opened or the write failed: a failed open leaves the
// stream in a failed state, so the one check at the end covers both.
bool Put(const std::string& path, const PlayerData& d) {
    const std::vector<uint8_t> bytes = NrbfWriter::Write(d.ToObject());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];

    PlayerData full;
    // The escaped bytes are one three-byte UTF-8 sequence, which puts non-ASCII text in the
    // corpus.
    full.DeviceID = "seed device \xE2\x9C\x93";
    full.vremeFajla = "-8585211033854775808";
    full.jezik = "Srpski";
    full.lvl_igraca = 42;
    full.ukupnoVremeUApplikaciji = 3725.5f;
    full.LeftToSleep = full.TutorialShown = full.razboleosenekad = true;
    // Only even indexes are set, so arrays of two or more hold both true and false.
    for (auto& a : full.boughtCharacter)
        for (std::size_t i = 0; i < a->size(); i += 2) (*a)[i] = true;
    for (std::size_t i = 0; i < full.progresiAchievementa->size(); ++i) (*full.progresiAchievementa)[i] = int(i * 3);

    PlayerData nulls;
    // The requires test picks, at compile time, the members that can be reset; the others keep
    // their default values.
    PlayerData::VisitMembers(nulls, [](const std::string&, auto& m) {
        if constexpr (requires { m.reset(); }) m.reset();
    });

    // The && chain stops at the first file that fails, and the exit code is then 1; 2 is kept for
    // wrong usage.
    const bool ok = Put(folder + "/constructed.bin", PlayerData{}) && Put(folder + "/full.bin", full) &&
                    Put(folder + "/nulls.bin", nulls);
    return ok ? 0 : 1;
}
