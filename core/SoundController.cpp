/*
 * Plays, loops and stops clips by sound id and tracks whether one should still be audible. Both
 * play calls fetch their source through Source(), put the request in the history with Note() and
 * then start it, while the stop calls go straight to the source list. soundOn() reads two values:
 * busyUntil_, the end time of a one-shot, and loopOn_, set by PlayLoopSound() and cleared by the
 * stop calls. ParseBank() needs no instance and only turns table text into rows.
 */
#include "core/SoundController.hpp"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

SoundController* SoundController::sc = nullptr;

namespace {
constexpr std::size_t kHistoryLimit = 512;
constexpr std::size_t kMaxClipName = 64;

// Admits no dot or path separator, so a name from the table cannot point outside its folder. The
// cast is needed because isalnum is undefined for negative char values.
bool SafeClipName(std::string_view s) {
    if (s.empty() || s.size() > kMaxClipName) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

double Now() { return engine::Engine::Current().time().realtimeSinceStartup; }
}  // namespace

std::vector<SoundController::Entry> SoundController::ParseBank(std::string_view xml) {
    std::vector<Entry> out;
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    if (!res) {
        engine::Log::Warning("sound bank: the table cannot be read: ", res.description());
        return out;
    }
    for (pugi::xml_node n : doc.child("soundBank").children("sound")) {
        Entry e;
        // A row without an id gets -1, which the range check below rejects, instead of passing as
        // id 0.
        e.id = n.attribute("id").as_int(-1);
        e.clip = n.attribute("clip").as_string();
        e.loop = n.attribute("loop").as_bool(false);
        e.volume = std::clamp(n.attribute("volume").as_float(1.0f), 0.0f, 1.0f);
        if (e.id < 0 || e.id >= kBankSize) {
            engine::Log::Warning("sound bank: id ", n.attribute("id").as_string(), " is outside 0..", kBankSize - 1,
                                 "; row skipped");
            continue;
        }
        if (!SafeClipName(e.clip)) {
            engine::Log::Warning("sound bank: id ", e.id, " has a bad clip name; row skipped");
            continue;
        }
        // Runs after both checks, so a bad later row does not remove a good earlier one. The
        // replacement goes to the end: ids 1, 2, 1 give 2, 1.
        std::erase_if(out, [&](const Entry& o) { return o.id == e.id; });
        out.push_back(std::move(e));
    }
    return out;
}

SoundController::SoundController() {
    Expose("PlaySound", &SoundController::PlaySound);
    Expose("PlayLoopSound", &SoundController::PlayLoopSound);
    Expose("StopLoopSound", &SoundController::StopLoopSound);
    Expose("StopSounds", &SoundController::StopSounds);
    Expose("StopAllSounds", &SoundController::StopAllSounds);
    Expose("StopCharacterSounds", &SoundController::StopCharacterSounds);
}

void SoundController::Awake() {
    if (sc && sc != this) {
        // A later scene brought its own bank: the first one stays.
        engine().Destroy(&gameObject());
        return;
    }
    sc = this;
    engine().DontDestroyOnLoad(&gameObject());
    if (int(Sounds.size()) > kBankSize) {
        engine::Log::Warning("sound bank: ", Sounds.size(), " sources for ", kBankSize, " ids; the rest are dropped");
        Sounds.resize(kBankSize);
    }
}

void SoundController::OnDestroy() {
    // A duplicate destroyed by Awake() must not clear the pointer to the bank that stays.
    if (sc == this) sc = nullptr;
}

void SoundController::OnApplicationPause(bool paused) { applicationFocused = !paused; }

engine::AudioSource* SoundController::Source(int id) {
    if (id < 0 || id >= kBankSize) {
        engine::Log::Warning("sound bank: id ", id, " is outside the bank");
        return nullptr;
    }
    engine::AudioSource* s = id < int(Sounds.size()) ? Sounds[std::size_t(id)] : nullptr;
    // One flag per id keeps a silent source from being reported at every call. The range check
    // above also guards this index.
    if ((!s || !s->clip) && !warned_[std::size_t(id)]) {
        warned_[std::size_t(id)] = true;
        // Callers pass only ids the bank holds: one without a clip is a call that found
        // no receiver (logged with it), and a strict run fails on it.
        engine().RecordMissedCall("no clip", "sound " + std::to_string(id), "PlaySound");
    }
    return s && s->clip ? s : nullptr;
}

void SoundController::Note(int id, bool loop, bool started) {
    // At 512 entries the oldest 256 go in one block, so the vector is not shifted at every call.
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    history_.push_back({id, loop, started});
}

void SoundController::PlaySound(int id) {
    // Leaves before Note(), so a request made while recording has no history entry.
    if (Recording()) return;
    engine::AudioSource* s = Source(id);
    Note(id, false, s != nullptr);
    if (!s) return;
    s->Play();
    // A 2.5 second clip started at 10.0 keeps soundOn() true until 12.5.
    busyUntil_ = Now() + s->clip->Length();
}

void SoundController::PlayLoopSound(int id) {
    if (!applicationFocused || Recording()) return;
    engine::AudioSource* s = Source(id);
    Note(id, true, s != nullptr);
    if (s && !s->isPlaying()) s->Play();
    loopOn_ = true;
}

void SoundController::StopLoopSound(int id) {
    // Reads the list directly, because Source() would record a missed call for an id without a
    // clip.
    if (id >= 0 && id < int(Sounds.size()))
        if (engine::AudioSource* s = Sounds[std::size_t(id)]) s->Stop();
    loopOn_ = false;
    busyUntil_ = 0;
}

void SoundController::StopSounds() {
    for (std::size_t i = 0; i < Sounds.size(); ++i)
        if (Sounds[i] && int(i) != kWheelSpinLoop) Sounds[i]->Stop();
    loopOn_ = false;
    busyUntil_ = 0;
}

void SoundController::StopCharacterSounds() {
    for (int id : kPetVoiceIds)
        if (id < int(Sounds.size()) && Sounds[std::size_t(id)]) Sounds[std::size_t(id)]->Stop();
    loopOn_ = false;
    busyUntil_ = 0;
}

bool SoundController::soundOn() const { return loopOn_ || Now() < busyUntil_; }
