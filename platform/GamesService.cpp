/*
 * Keeps saved games, scores and achievements in a folder on this machine and answers through
 * callbacks, posted to the main thread or run by a card's button. CloudFolder turns games and
 * progress into files and back and refuses a game file that breaks its format; DesktopGamesService
 * lays sign-in, cards and status codes over it. A player's save runs from the picker through
 * Picked and OpenSavedGame to CommitUpdate, with savePicked_ and then reportFor_ carrying the fact
 * that it was asked for, which decides whether the hub hears the outcome. FakeGamesService answers
 * from its own map and records the requests.
 */
#include "platform/GamesService.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/DataFolder.hpp"
#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "platform/DesktopOverlay.hpp"
#include "platform/DeviceHelper.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"

namespace platform {

using Slot = ServiceSlot<GamesService, FakeGamesService>;
GamesService& GamesService::Current() { return Slot::Get(); }
std::shared_ptr<GamesService> GamesService::Shared() { return Slot::Shared(); }
void GamesService::SetCurrent(std::shared_ptr<GamesService> s) { Slot::Set(std::move(s)); }

const char* StatusName(SavedGameStatus s) {
    switch (s) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::Cancelled: return "Cancelled";
        case SavedGameStatus::NotFound: return "NotFound";
        case SavedGameStatus::BadName: return "BadName";
        case SavedGameStatus::Unauthenticated: return "AuthenticationError";
        case SavedGameStatus::InternalError: return "InternalError";
    }
    // Catches a value that has no case above. With no default in the switch, the compiler can warn
    // when a new status is left out.
    return "InternalError";
}

namespace {

// Posting lets the caller's own call return before its answer arrives. With no engine running the
// answer is dropped and the callback is not called.
void Later(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post(std::move(fn));
}

// Gives back false so that a writer can log the reason and fail in one return statement.
bool Refused(const std::filesystem::path& folder, const std::error_code& ec) {
    engine::Log::Warning("cloud saves: ", engine::FolderProblem(folder, ec), " Nothing is saved there.");
    return false;
}

constexpr std::string_view kMagic = "VELLOP-CLOUD-SAVE 1";

std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::size_t limit) {
    return engine::ReadDataFile(file, limit, "cloud saves");
}

// One "key value" line from `pos`; false at the end or on a line that is not one.
bool Line(const std::string& s, std::size_t& pos, std::string& key, std::string& value) {
    const std::size_t end = s.find('\n', pos);
    // A last line without its line break is refused, so a file cut off inside its header does not
    // pass.
    if (end == std::string::npos) return false;
    const std::string line = s.substr(pos, end - pos);
    pos = end + 1;
    const std::size_t sp = line.find(' ');
    key = line.substr(0, sp);
    // A line without a space is all key with an empty value, which Number then refuses.
    value = sp == std::string::npos ? "" : line.substr(sp + 1);
    return true;
}

template <class T> bool Number(const std::string& text, T& out) {
    std::istringstream in(text);
    // The classic locale keeps the decimal point a point whatever the user's locale is; Write sets
    // the same one.
    in.imbue(std::locale::classic());
    in >> out;
    // The text must be used up: "12" is a number, "12x" is not.
    return in && in.peek() == EOF;
}

}  // namespace

// The name becomes part of a file path, and an id in progress.txt that is read back up to the next
// blank. Without dots, slashes and blanks it can neither lead out of the folder nor split a line.
bool CloudFolder::ValidName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<CloudFolder::Game> CloudFolder::Read(const std::string& name) const {
    if (!ValidName(name)) return std::nullopt;
    // The 256 bytes on top of the two limits leave room for the header lines.
    auto s = ReadWhole(FileOf(name), kMaxGameBytes + kMaxDescriptionBytes + 256);
    if (!s) return std::nullopt;
    Game g;
    g.info.fileName = name;
    std::size_t pos = 0;
    std::string key, value;
    // Line splits at the first space, so key and value are joined again before the comparison.
    if (!Line(*s, pos, key, value) || key + " " + value != kMagic) return std::nullopt;
    std::size_t descLen = 0, byteCount = 0;
    // The description is stored by length because it may hold line breaks itself. For "description
    // 5" the five bytes are taken, the sixth must be a line break, and pos moves on by 6. The
    // limit is tested before the sum, so a huge length cannot wrap around and pass.
    if (!Line(*s, pos, key, value) || key != "description" || !Number(value, descLen) ||
        descLen > kMaxDescriptionBytes || pos + descLen + 1 > s->size() || (*s)[pos + descLen] != '\n')
        return std::nullopt;
    g.info.description = s->substr(pos, descLen);
    pos += descLen + 1;
    if (!Line(*s, pos, key, value) || key != "played" || !Number(value, g.info.playedSeconds) ||
        !std::isfinite(g.info.playedSeconds))
        return std::nullopt;
    if (!Line(*s, pos, key, value) || key != "modified" || !Number(value, g.info.modifiedUnix)) return std::nullopt;
    // The game's bytes must reach exactly to the end of the file; one byte missing or left over
    // refuses the whole game.
    if (!Line(*s, pos, key, value) || key != "bytes" || !Number(value, byteCount) || byteCount > kMaxGameBytes ||
        pos + byteCount != s->size())
        return std::nullopt;
    g.bytes.assign(s->begin() + std::ptrdiff_t(pos), s->end());
    return g;
}

std::vector<SavedGameInfo> CloudFolder::List() const {
    std::vector<SavedGameInfo> out;
    std::error_code ec;
    // A folder that does not exist sets ec and gives an empty list, as before the first save.
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() != ".save" || !it->is_regular_file(ec)) continue;
        // Read checks the name and the whole format, so a damaged or oddly named file is left out
        // of the list instead of failing it.
        if (auto g = Read(it->path().stem().string())) out.push_back(g->info);
    }
    // Newest first. Directory order is unspecified, so the name settles equal times and keeps the
    // rows in the same order at each opening.
    std::sort(out.begin(), out.end(), [](const SavedGameInfo& a, const SavedGameInfo& b) {
        return a.modifiedUnix != b.modifiedUnix ? a.modifiedUnix > b.modifiedUnix : a.fileName < b.fileName;
    });
    return out;
}

bool CloudFolder::Write(const std::string& name, const std::string& description, double playedSeconds,
                        const std::vector<std::uint8_t>& bytes, long long nowUnix) {
    // A game too large is refused, since cutting it would ruin it; a description too long is
    // merely shortened. Read applies the same limits.
    if (!ValidName(name) || bytes.size() > kMaxGameBytes) return false;
    std::string desc = description.substr(0, kMaxDescriptionBytes);
    // A time that is negative or not finite is stored as 0, because Read turns down a file whose
    // time is not finite.
    if (!std::isfinite(playedSeconds) || playedSeconds < 0) playedSeconds = 0;
    std::ostringstream out;
    // A user's locale could group digits, as in "modified 1,700,000,000", which Number would not
    // read back.
    out.imbue(std::locale::classic());
    out << kMagic << '\n' << "description " << desc.size() << '\n' << desc << '\n';
    // Seventeen significant digits bring a double back to exactly the same value.
    out.precision(17);
    out << "played " << playedSeconds << '\n' << "modified " << nowUnix << '\n' << "bytes " << bytes.size() << '\n';
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::error_code ec;
    if (!engine::CreatePrivateSubfolder(folder_, ec)) return Refused(folder_, ec);
    return WriteFileAtomically(FileOf(name), out.str());
}

bool CloudFolder::Remove(const std::string& name) {
    std::error_code ec;
    // The name is checked before a path is made from it. A file that was already gone also gives
    // false, and the ec form keeps file errors from throwing.
    return ValidName(name) && std::filesystem::remove(FileOf(name), ec);
}

CloudFolder::Progress CloudFolder::ReadProgress() const {
    Progress p;
    auto s = ReadWhole(folder_ / "progress.txt", 256 * 1024);
    if (!s) return p;
    std::istringstream in(*s);
    std::string kind, id;
    long long value = 0;
    // Reading stops at the first entry that does not fit the three fields and keeps what came
    // before it. An id that comes twice takes its last value, and an unknown kind is ignored.
    while (in >> kind >> id >> value) {
        if (!ValidName(id)) continue;
        if (kind == "score") p.bestScores[id] = value;
        else if (kind == "steps") p.steps[id] = int(std::clamp<long long>(value, 0, 1 << 30));
        else if (kind == "unlocked") p.unlocked[id] = value != 0;
    }
    return p;
}

// Replaces the whole file, so a caller must begin with ReadProgress and change that copy; entries
// absent from p are lost.
bool CloudFolder::WriteProgress(const Progress& p) {
    std::ostringstream out;
    for (const auto& [id, v] : p.bestScores) out << "score " << id << ' ' << v << '\n';
    for (const auto& [id, v] : p.steps) out << "steps " << id << ' ' << v << '\n';
    for (const auto& [id, v] : p.unlocked) out << "unlocked " << id << ' ' << (v ? 1 : 0) << '\n';
    std::error_code ec;
    if (!engine::CreatePrivateSubfolder(folder_, ec)) return Refused(folder_, ec);
    return WriteFileAtomically(folder_ / "progress.txt", out.str());
}

// ---- desktop ----

DesktopGamesService::DesktopGamesService(std::filesystem::path folder) : cloud_(std::move(folder)) {}

bool DesktopGamesService::ProfileAccepted() const {
    auto s = ReadWhole(cloud_.folder() / "profile.txt", 64);
    // Comparing the beginning alone lets the line break after the word pass.
    return s && s->rfind("accepted", 0) == 0;
}

void DesktopGamesService::RememberProfile(bool accepted) {
    std::error_code ec;
    if (!accepted) {
        // No file means not accepted, so taking the choice back is removing it.
        std::filesystem::remove(cloud_.folder() / "profile.txt", ec);
        return;
    }
    if (!engine::CreatePrivateSubfolder(cloud_.folder(), ec) || !WriteFileAtomically(cloud_.folder() / "profile.txt", "accepted\n"))
        engine::Log::Warning("games service: the profile choice could not be stored");
}

void DesktopGamesService::Authenticate(bool interactive, AuthDone done) {
    // A remembered profile signs in without a card, even when the caller asked for an interactive
    // sign-in.
    if (signedIn_ || ProfileAccepted()) {
        signedIn_ = true;
        Later([done] { if (done) done(true); });
        return;
    }
    // A silent request gets no card and falls into the same "false" answer as a card that could
    // not be opened.
    DesktopOverlay* card = interactive ? DesktopOverlay::Open("GamesSignIn", "Sign in to games", 4.2f) : nullptr;
    if (!card) {
        Later([done] { if (done) done(false); });
        return;
    }
    card->AddPicture("Icon", "Ui/icon_gamepad", {0, 0.75f}, {0.9f, 0.9f});
    card->AddText("Question", "Use the player profile\nof this computer?", {0, -0.2f}, 24);
    // Runs from the card's Update, well after Authenticate has returned, so done is called
    // directly and not through Later. The action holds a plain this: the service has to outlive
    // the card.
    card->AddButton("SignInButton", "Sign in", {0.95f, -1.3f}, {1.7f, 0.62f}, "Ui/button_green", [this, done] {
        signedIn_ = true;
        RememberProfile(true);
        engine::Log::Info("games service: the local profile signed in");
        if (done) done(true);
    });
    card->AddButton("NotNowButton", "Not now", {-0.95f, -1.3f}, {1.7f, 0.62f}, "Ui/button_orange",
                    [done] { if (done) done(false); });
    // The card runs just one of its actions, so done hears one answer whether the player signs in,
    // declines or closes.
    card->OnClosed([done] { if (done) done(false); });
}

void DesktopGamesService::SignOut() {
    signedIn_ = false;
    // Without this the stored profile would sign the player in again at the next Authenticate,
    // with no question.
    RememberProfile(false);
}

void DesktopGamesService::ReportProgress(const std::string& achievement, double percent) {
    if (!signedIn_ || !CloudFolder::ValidName(achievement)) return;
    auto p = cloud_.ReadProgress();
    // Progress below 100 percent leaves no trace, and an achievement already unlocked causes no
    // new write.
    if (percent >= 100 && !p.unlocked[achievement]) {
        p.unlocked[achievement] = true;
        cloud_.WriteProgress(p);
    }
}

void DesktopGamesService::IncrementAchievement(const std::string& achievement, int steps) {
    if (!signedIn_ || !CloudFolder::ValidName(achievement) || steps <= 0) return;
    auto p = cloud_.ReadProgress();
    // The sum is made in long long because the ceiling plus a large step would overflow an int. At
    // 1073741824 a further 5 steps change nothing.
    p.steps[achievement] = int(std::min<long long>(1LL << 30, (long long)p.steps[achievement] + steps));
    cloud_.WriteProgress(p);
}

void DesktopGamesService::ReportScore(const std::string& board, long long score) {
    if (!signedIn_ || !CloudFolder::ValidName(board)) return;
    auto p = cloud_.ReadProgress();
    auto it = p.bestScores.find(board);
    // An equal score is not written again. Searching with find lets a first score below zero be
    // stored, which a comparison with a default 0 would reject.
    if (it != p.bestScores.end() && it->second >= score) return;
    p.bestScores[board] = score;
    cloud_.WriteProgress(p);
}

// Reads the stored progress without asking for a sign-in; a board with no entry shows "No score
// yet".
void DesktopGamesService::ShowLeaderboard(const std::string& board) {
    DesktopOverlay* card = DesktopOverlay::Open("GamesLeaderboard", "Leaderboard", 4.6f);
    if (!card) return;
    const auto p = cloud_.ReadProgress();
    const auto it = p.bestScores.find(board);
    card->AddPicture("Icon", "Ui/icon_star", {0, 0.5f}, {0.8f, 0.8f});
    card->AddText("Caption", "Your best score", {0, -0.2f}, 24);
    card->AddText("Best", it == p.bestScores.end() ? "No score yet" : std::to_string(it->second), {0, -0.85f}, 40);
    // With no action the button does nothing beyond closing the card.
    card->AddButton("OkButton", "OK", {0, -1.65f}, {1.7f, 0.62f}, "Ui/button_green", nullptr);
}

void DesktopGamesService::ShowAchievements() {
    const std::vector<std::string> ids = Settings::Current().GetList("games_achievement_ids");
    const int columns = 8;
    // Rounds up: 10 ids give 17 / 8 = 2 rows. With no ids the result would be 0, so one row's room
    // is kept.
    const int rows = std::max(1, int(ids.size() + columns - 1) / columns);
    // The card's title band takes about a third of its height.
    const float height = (rows * 0.55f + 1.9f) / 0.7f;
    DesktopOverlay* card = DesktopOverlay::Open("GamesAchievements", "Achievements", height);
    if (!card) return;
    const auto p = cloud_.ReadProgress();
    int unlocked = 0;
    // Starts below the title band, which takes 0.3 of the height: two rows make the card about
    // 4.29 high and put the first row at about 0.51.
    const float firstRow = height / 2 - 0.3f * height - 0.35f;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto u = p.unlocked.find(ids[i]);
        const bool on = u != p.unlocked.end() && u->second;
        unlocked += on ? 1 : 0;
        // Centres the eight columns on the card: the first lies at -3.5 * 0.52 = -1.82, the last
        // at 1.82.
        const float x = (float(i % columns) - (columns - 1) / 2.0f) * 0.52f;
        const float y = firstRow - float(i / columns) * 0.55f;
        card->AddPicture("Badge (" + std::to_string(i + 1) + ")", on ? "Ui/icon_star" : "Ui/icon_lock", {x, y},
                         {0.44f, 0.44f});
    }
    // The sign is turned, so top grows downward from the card's centre. With two rows it is about
    // 0.49, which puts the count at about -0.84 and the button at -1.59, above the lower edge at
    // -2.14.
    const float top = -(firstRow - rows * 0.55f) - 0.1f;
    card->AddText("Count", std::to_string(unlocked) + " of " + std::to_string(ids.size()) + " unlocked",
                  {0, -top - 0.35f}, 24);
    card->AddButton("OkButton", "OK", {0, -top - 1.1f}, {1.7f, 0.62f}, "Ui/button_green", nullptr);
}

void DesktopGamesService::FetchAllSavedGames(ListDone done) {
    if (!signedIn_) {
        Later([done] { if (done) done(SavedGameStatus::Unauthenticated, {}); });
        return;
    }
    // The list is read now and carried to the answer, so a change made before the answer arrives
    // does not show in it.
    Later([done, list = cloud_.List()] { if (done) done(SavedGameStatus::Success, list); });
}

void DesktopGamesService::ShowSavedGamesPicker(const std::string& title, int maxShown, bool allowCreate,
                                               bool allowDelete, GameDone done) {
    // Only the save picker may create a game: a pick there is a save the player asked for.
    const bool savePicker = allowCreate;
    // A picker without creation still opens offline, since its list comes from the local folder.
    // Here the caller gets its answer before the hub gets the message.
    if (savePicker && signedIn_ && !DeviceHelper::Current().HasNetworkConnection()) {
        engine::Log::Info("games service: no network; the cloud cannot be reached to save");
        Later([done] {
            if (done) done(SavedGameStatus::Cancelled, {});
            TellHub("NijeDostupanClaud");
        });
        return;
    }
    // A signed-out player gets an empty picker, not an error.
    const std::vector<SavedGameInfo> all = signedIn_ ? cloud_.List() : std::vector<SavedGameInfo>{};
    // A negative maxShown becomes 0 first, because std::clamp needs an upper bound no lower than
    // the lower one.
    const int shown = std::clamp(int(all.size()), 0, std::max(0, maxShown));
    const int rows = shown + (allowCreate ? 1 : 0);
    constexpr float kRow = 0.85f, kBand = 1.25f;
    // Three games and the "new" row make 1.25 + 4 * 0.85 + 0.55 = 5.2. The first row then lies at
    // y = 0.925 and the fourth at -1.625. With no rows at all, one row's room remains for the
    // "Empty" text.
    const float height = kBand + std::max(1, rows) * kRow + 0.55f;
    DesktopOverlay* card = DesktopOverlay::Open("GamesSavedGames", title, height);
    if (!card) {
        Later([done] { if (done) done(SavedGameStatus::Cancelled, {}); });
        return;
    }
    float y = height / 2 - kBand - kRow / 2;
    if (rows == 0) card->AddText("Empty", "No saved games yet", {0, y}, 24);
    for (int i = 0; i < shown; ++i, y -= kRow) {
        // A copy, because the actions below run after this method and its list are gone.
        const SavedGameInfo g = all[std::size_t(i)];
        const std::string n = std::to_string(i + 1);
        // With delete buttons the row narrows and moves left to span -2.1 to 1.5, clear of the
        // button from 1.55 to 2.15. Its own label stays empty since two texts are laid over it;
        // they have no collider, so a tap on them reaches the row.
        engine::GameObject* row =
            card->AddButton("Game (" + n + ")", "", {allowDelete ? -0.3f : 0, y}, {allowDelete ? 3.6f : 4.2f, 0.74f},
                            "Ui/row", [this, savePicker, done, g] { Picked(savePicker, done, g); });
        // Whole minutes, cut down: 119 seconds show as 1 min.
        const long minutes = long(g.playedSeconds / 60);
        card->AddText("Description (" + n + ")", g.description.empty() ? g.fileName : g.description,
                      {allowDelete ? -0.3f : 0, y + 0.13f}, 18)
            ->transform()
            .SetParent(&row->transform(), true);
        card->AddText("Played (" + n + ")", "played " + std::to_string(minutes) + " min",
                      {allowDelete ? -0.3f : 0, y - 0.17f}, 16)
            ->transform()
            .SetParent(&row->transform(), true);
        if (allowDelete)
            card->AddButton("Delete (" + n + ")", "", {1.85f, y}, {0.6f, 0.6f}, "Ui/icon_delete",
                            [this, g, title, maxShown, allowCreate, allowDelete, done] {
                                // The button has already ended this card, so a new picker is
                                // opened with the list read afresh, also when the removal failed.
                                // done is handed on unanswered and waits for that picker.
                                if (!cloud_.Remove(g.fileName))
                                    engine::Log::Warning("games service: the saved game could not be deleted");
                                ShowSavedGamesPicker(title, maxShown, allowCreate, allowDelete, done);
                            });
    }
    // After the loop y stands at the row below the last game shown. A default info in place of a
    // stored one tells the caller that a new game is wanted.
    if (allowCreate)
        card->AddButton("NewGame", "New saved game", {0, y}, {4.2f, 0.74f}, "Ui/row_empty",
                        [this, done] { Picked(true, done, SavedGameInfo{}); });
    card->OnClosed([done] { if (done) done(SavedGameStatus::Cancelled, {}); });
}

// The caller opens the chosen game from within its answer: only that open is the
// player's save, never a later one.
void DesktopGamesService::Picked(bool save, const GameDone& done, const SavedGameInfo& game) {
    savePicked_ = save;
    if (done) done(SavedGameStatus::Success, game);
    savePicked_ = false;
}

void DesktopGamesService::OpenSavedGame(const std::string& fileName, GameDone done) {
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameInfo info;
    info.fileName = fileName;
    // A valid name with no readable game behind it still opens with Success and an info that holds
    // just the name; that is how a new game starts. ReadSavedGame answers NotFound for the same
    // name.
    if (!signedIn_) status = SavedGameStatus::Unauthenticated;
    else if (!CloudFolder::ValidName(fileName)) status = SavedGameStatus::BadName;
    else if (auto g = cloud_.Read(fileName)) info = g->info;
    // Takes the flag and lowers it at once, so a second open from within the same answer does not
    // count as the player's save.
    const bool asked = std::exchange(savePicked_, false);
    // Each open sets this anew: one that was not asked for, or that failed, clears a report still
    // waiting from an earlier open.
    reportFor_ = asked && status == SavedGameStatus::Success ? fileName : std::string();
    Later([done, status, info, asked] {
        if (done) done(status, info);
        // A failed open leaves no report waiting for CommitUpdate, so the hub is told here. After
        // a good open it hears nothing until the commit.
        if (asked && status != SavedGameStatus::Success) TellHub("GreskaUSnimanju");
    });
}

void DesktopGamesService::ReadSavedGame(const SavedGameInfo& game, ReadDone done) {
    SavedGameStatus status = SavedGameStatus::Success;
    std::vector<std::uint8_t> bytes;
    if (!signedIn_) status = SavedGameStatus::Unauthenticated;
    else if (auto g = cloud_.Read(game.fileName)) bytes = std::move(g->bytes);
    else status = SavedGameStatus::NotFound;
    // The bytes were read at the call; a commit made before the answer arrives does not change
    // them.
    Later([done, status, bytes = std::move(bytes)] { if (done) done(status, bytes); });
}

void DesktopGamesService::CommitUpdate(const SavedGameInfo& game, double playedSeconds,
                                       const std::string& description, std::vector<std::uint8_t> bytes,
                                       GameDone done) {
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameInfo info = game;
    const long long now = (long long)std::floor(engine::Clock::UnixSeconds());
    // The empty check keeps a commit with an empty file name from matching when no report is
    // waiting.
    const bool asked = !reportFor_.empty() && reportFor_ == game.fileName;
    // Used up by the first commit of that game, whatever its outcome; later commits stay silent
    // toward the hub.
    if (asked) reportFor_.clear();
    bool offline = false;
    // The checks run from sign-in to name to network, and the write comes last so that a refusal
    // leaves the stored game untouched. offline is set inside its condition and is true only when
    // the earlier checks passed.
    if (!signedIn_) status = SavedGameStatus::Unauthenticated;
    else if (!CloudFolder::ValidName(game.fileName)) status = SavedGameStatus::BadName;
    else if ((offline = !DeviceHelper::Current().HasNetworkConnection())) status = SavedGameStatus::InternalError;
    else if (!cloud_.Write(game.fileName, description, playedSeconds, bytes, now)) status = SavedGameStatus::InternalError;
    else {
        // Cut to the same length as in Write, so the answer carries the description that was
        // stored.
        info.description = description.substr(0, CloudFolder::kMaxDescriptionBytes);
        info.playedSeconds = playedSeconds;
        info.modifiedUnix = now;
    }
    if (offline) engine::Log::Info("games service: no network; the game is not saved to the cloud");
    // offline is tested before the status because both it and a failed write end as InternalError,
    // yet the hub gets different messages for them.
    const char* report = !asked                              ? nullptr
                         : offline                           ? "NijeDostupanClaud"
                         : status == SavedGameStatus::Success ? "UspesnoSnimljenoNaClaud"
                                                              : "GreskaUSnimanju";
    Later([done, status, info, report] {
        if (done) done(status, info);
        if (report) TellHub(report);
    });
}

void DesktopGamesService::TellHub(const char* message) {
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->SendMessageTo("Comunication", message, std::string());
}

// ---- test double ----

void FakeGamesService::Authenticate(bool interactive, AuthDone done) {
    ++authRequests;
    authInteractive.push_back(interactive);
    const bool ok = authenticated || (interactive ? authAnswer : silentAnswer);
    // One accepted sign-in lasts: later silent requests succeed too, whatever silentAnswer says.
    if (ok) authenticated = true;
    Later([done, ok] { if (done) done(ok); });
}

void FakeGamesService::FetchAllSavedGames(ListDone done) {
    std::vector<SavedGameInfo> list;
    for (const auto& [name, g] : games) list.push_back(g.info);
    const SavedGameStatus s = authenticated ? SavedGameStatus::Success : SavedGameStatus::Unauthenticated;
    // The list goes along even when signed out; the status is what tells the two cases apart.
    Later([done, s, list] { if (done) done(s, list); });
}

void FakeGamesService::ShowSavedGamesPicker(const std::string& title, int maxShown, bool allowCreate,
                                            bool allowDelete, GameDone done) {
    pickers.push_back({title, maxShown, allowCreate, allowDelete});
    heldPickers_.push_back(std::move(done));
    // With holdPicker set the request waits in heldPickers_ until the test calls AnswerPicker
    // itself.
    if (!holdPicker) AnswerPicker();
}

void FakeGamesService::AnswerPicker() {
    // The waiting requests are taken out first, and clear makes the moved-from vector surely
    // empty, so no request is answered twice.
    auto held = std::move(heldPickers_);
    heldPickers_.clear();
    for (auto& done : held) {
        // Copied when the picker is answered, so a test may change pickerAnswer before the posted
        // callback runs. An empty one means Cancelled.
        const auto answer = pickerAnswer;
        Later([done, answer] {
            if (done) done(answer ? SavedGameStatus::Success : SavedGameStatus::Cancelled, answer.value_or(SavedGameInfo{}));
        });
    }
}

void FakeGamesService::OpenSavedGame(const std::string& fileName, GameDone done) {
    opened.push_back(fileName);
    SavedGameInfo info;
    info.fileName = fileName;
    // An unknown name still opens, with just its name in the info, as on the desktop.
    if (auto it = games.find(fileName); it != games.end()) info = it->second.info;
    const SavedGameStatus s = authenticated ? SavedGameStatus::Success : SavedGameStatus::Unauthenticated;
    Later([done, s, info] { if (done) done(s, info); });
}

void FakeGamesService::ReadSavedGame(const SavedGameInfo& game, ReadDone done) {
    std::vector<std::uint8_t> bytes;
    SavedGameStatus s = authenticated ? SavedGameStatus::Success : SavedGameStatus::Unauthenticated;
    if (auto it = games.find(game.fileName); it != games.end()) bytes = it->second.bytes;
    else if (s == SavedGameStatus::Success) s = SavedGameStatus::NotFound;
    Later([done, s, bytes] { if (done) done(s, bytes); });
}

void FakeGamesService::CommitUpdate(const SavedGameInfo& game, double playedSeconds, const std::string& description,
                                    std::vector<std::uint8_t> bytes, GameDone done) {
    // Recorded before the outcome is decided, so refused commits are seen as well. The bytes are
    // copied here because the map takes them by move below.
    commits.push_back({game.fileName, description, playedSeconds, bytes});
    // Being signed out comes before failCommits, so a test for a failed commit must sign in first.
    SavedGameStatus s = !authenticated ? SavedGameStatus::Unauthenticated
                        : failCommits  ? SavedGameStatus::InternalError
                                       : SavedGameStatus::Success;
    SavedGameInfo info = game;
    if (s == SavedGameStatus::Success) {
        info.description = description;
        info.playedSeconds = playedSeconds;
        // Creates the game or replaces it. The modified time stays as the caller passed it, since
        // no clock is read here.
        games[game.fileName] = {info, std::move(bytes)};
    }
    Later([done, s, info] { if (done) done(s, info); });
}

}  // namespace platform
