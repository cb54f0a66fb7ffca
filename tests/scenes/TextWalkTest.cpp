// What a player reads, in every language: walks every scene, the house's rooms,
// panels and dialogs (after switching the language from the language screen, as a
// player does) and each mini-game's screens, and fails on a shown text that leaves
// its place (the backdrop it is written on, or the screen), on one cut by what is
// drawn over it, and on words that are not in the language's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Languages.hpp"
#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/RenderList.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMeasure.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/frame/MiniGameTexts.hpp"
#include "scenes/MiniGamesMenuBuilder.hpp"
#include "services/LocalizationManager.hpp"
#include "scenes/SceneList.hpp"
#include "tests/scenes/SceneGame.hpp"
#include "tests/scenes/SceneProbe.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/ControlRooms.hpp"
#include "ui/DialogController.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/LanguageFullScreenInterface.hpp"
#include "ui/LevelInfoMap.hpp"
#include "ui/Localization.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;
// Pixels a text may reach past its place: the faces' side bearings and the
// window's rounding of the size.
constexpr float kSlack = 3;
// Pixels a text may reach into the art beside it (a glow, a coin's rim).
constexpr float kTouch = 6;

// Turned on screen (a wheel's fields): its box is no measure of where it is.
bool Turned(const engine::DrawItem& d) {
    const engine::Vec3 x = d.world.MultiplyVector({1, 0, 0});
    return std::fabs(x.y) > 1e-3f * std::fabs(x.x);
}

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels, y down
    bool Inside(const Box& o) const {
        return x0 >= o.x0 - kSlack && x1 <= o.x1 + kSlack && y0 >= o.y0 - kSlack && y1 <= o.y1 + kSlack;
    }
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    float Overlap(const Box& o) const {
        const float w = std::min(x1, o.x1) - std::max(x0, o.x0), h = std::min(y1, o.y1) - std::max(y0, o.y0);
        return w > 0 && h > 0 ? std::min(w, h) : 0;
    }
    float Area() const { return (x1 - x0) * (y1 - y0); }
};

std::string Describe(const Box& b) {
    return "[" + std::to_string(int(std::lround(b.x0))) + "," + std::to_string(int(std::lround(b.y0))) + " .. " +
           std::to_string(int(std::lround(b.x1))) + "," + std::to_string(int(std::lround(b.y1))) + "]";
}

// The art's own size in pixels, for sprites that take it: an SVG's width and height,
// a PNG's header.
engine::Vec2 ArtPixels(const std::string& sprite) {
    static std::map<std::string, engine::Vec2> cache;
    if (auto it = cache.find(sprite); it != cache.end()) return it->second;
    engine::Vec2 size{100, 100};
    if (auto svg = engine::Resources::Resolve(sprite + ".svg")) {
        std::ifstream in(*svg);
        std::string head(4096, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        head.resize(std::size_t(in.gcount()));
        const auto tag = head.find("<svg");
        auto attr = [&](const char* name) {
            const auto at = head.find(std::string(" ") + name + "=\"", tag);
            return at == std::string::npos ? 0.0f : std::strtof(head.c_str() + at + std::strlen(name) + 3, nullptr);
        };
        if (tag != std::string::npos && attr("width") > 0 && attr("height") > 0) size = {attr("width"), attr("height")};
    } else if (auto png = engine::Resources::Resolve(sprite + ".png")) {
        std::ifstream in(*png, std::ios::binary);
        unsigned char h[24] = {};
        in.read(reinterpret_cast<char*>(h), 24);
        auto be = [&](int at) { return float((h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]); };
        if (in.gcount() == 24) size = {be(16), be(20)};
    }
    return cache[sprite] = size;
}

Box SpriteBox(const engine::DrawItem& d, const engine::Camera& cam, float screenH) {
    const engine::SpriteRenderer& s = *d.sprite;
    engine::Vec2 size = s.size;
    if (size.x <= 0 || size.y <= 0) {
        const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
        const engine::Vec2 px = ArtPixels(s.sprite);
        size = {px.x / ppu, px.y / ppu};
    }
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const engine::Vec3 p = cam.WorldToScreenPoint(d.world.MultiplyPoint({sx * size.x, sy * size.y, 0}));
            b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
            b.y0 = std::min(b.y0, screenH - p.y), b.y1 = std::max(b.y1, screenH - p.y);
        }
    return b;
}

// ---- words a player may read in a language ----

bool IsSpace(char32_t c) { return c == ' ' || c == '\n' || c == '\t' || c == 0xA0 || c == 0x3000; }

// Letters are what must come from a language file; digits, signs and punctuation
// stand on their own.
bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if ((c >= 0x660 && c <= 0x66D) || (c >= 0x6F0 && c <= 0x6F9)) return false;  // Arabic-Indic digits
    if (c >= 0x2000 && c <= 0x2BFF) return false;                                 // punctuation, symbols, arrows
    if (c >= 0x3000 && c <= 0x303F) return false;                                 // CJK punctuation
    if (c >= 0xFF01 && c <= 0xFF20) return false;                                 // full-width signs and digits
    if (c == 0xD7 || c == 0xF7 || (c >= 0xA0 && c <= 0xBF)) return false;
    return true;
}

// Signs that read the same in every language: the pause mark, the licence's name.
const std::set<std::string> kSigns{"II", "CC BY 3.0"};

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = 1;
        char32_t cp = n == 1 ? c : char32_t(c & (0xFF >> (n + 1)));
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// Lower case for the Latin and Cyrillic letters a label may capitalise.
char32_t Fold(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    return c;
}

// Every text of the language's files (and every language's own name), without
// blanks, one after another: a shown word must be a piece of one of them.
struct Written {
    std::u32string all;
    std::set<std::u32string> known, unknown;

    explicit Written(const std::string& language) {
        auto add = [&](const std::string& t) {
            std::u32string squeezed;
            for (char32_t c : Decode(t))
                if (!IsSpace(c)) squeezed += Fold(c);
            // "/n" marks a line break in the files.
            for (std::size_t at; (at = squeezed.find(U"/n")) != std::u32string::npos;) squeezed.erase(at, 2);
            all += squeezed;
            all += U'\x01';
        };
        for (std::string_view folder :
             {Localization::pathToLocalizationFile, Localization::pathToLocalizationFileItems,
              Localization::pathToLocalizationFileExternalGames, Localization::pathToLocalizationFileNotifications,
              Localization::pathToLocalizationFileSubscription, MiniGameTexts::kFolder}) {
            for (const std::string& t : Localization::Read(folder, language).texts) {
                add(t);
                add(Localization::ShapedFor(t, language));
            }
        }
        for (auto n : LanguageFullScreenInterface::Endonyms()) {
            add(std::string(n));
            add(Localization::ShapedFor(n, "Arapski"));
        }
        for (const char* title : scenes::MiniGameTitles()) add(title);
        for (const std::string& sign : kSigns) add(sign);
        // The start-up gate speaks the device's language, before the player has chosen one.
        for (const std::string& t : LocalizationManager::ReadTable(LocalizationManager::SystemLanguage())) add(t);
        // The pet's name is the player's own.
        add(std::string(LevelInfoMap::kDefaultName));
        add(engine::PlayerPrefs::GetString(LevelInfoMap::kNameKey, ""));
    }
    // The words of `shown` that are in none of the files.
    std::vector<std::string> Foreign(const std::string& shown) {
        std::vector<std::string> out;
        std::u32string word;
        auto check = [&] {
            std::u32string folded;
            int letters = 0;
            bool digits = false;
            for (char32_t c : word) {
                letters += IsLetter(c);
                digits = digits || (c >= '0' && c <= '9') || (c >= 0x660 && c <= 0x669);
                folded += Fold(c);
            }
            // A key's letter, or a unit beside a number ("14m", "0PT"), is no word.
            if (letters == 1 || (digits && letters <= 2)) letters = 0;
            if (letters > 0 && !known.count(folded)) {
                if (unknown.count(folded) || all.find(folded) == std::u32string::npos) {
                    unknown.insert(folded);
                    std::string utf8;
                    for (char32_t c : word) {
                        if (c < 0x80) utf8 += char(c);
                        else if (c < 0x800) utf8 += char(0xC0 | (c >> 6)), utf8 += char(0x80 | (c & 0x3F));
                        else if (c < 0x10000)
                            utf8 += char(0xE0 | (c >> 12)), utf8 += char(0x80 | ((c >> 6) & 0x3F)),
                                utf8 += char(0x80 | (c & 0x3F));
                        else
                            utf8 += char(0xF0 | (c >> 18)), utf8 += char(0x80 | ((c >> 12) & 0x3F)),
                                utf8 += char(0x80 | ((c >> 6) & 0x3F)), utf8 += char(0x80 | (c & 0x3F));
                    }
                    out.push_back(utf8);
                } else {
                    known.insert(folded);
                }
            }
            word.clear();
        };
        for (char32_t c : Decode(shown)) {
            if (IsSpace(c)) check();
            else word += c;
        }
        check();
        return out;
    }
};

bool HasIndicDigit(const std::string& s) {
    for (char32_t c : Decode(s))
        if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9)) return true;
    return false;
}

bool HasWesternDigit(const std::string& s) { return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

struct TextWalk : scenetest::SceneGame {
    std::string language;
    std::unique_ptr<Written> written;
    std::vector<std::string> faults;
    std::set<std::string> reported;
    std::string where;

    explicit TextWalk(std::string lang) : language(std::move(lang)) {}

    void Fault(const std::string& key, const std::string& f) {
        if (reported.insert(key).second) faults.push_back(where + ": " + f);
    }

    void Look() {
        if (!written) written = std::make_unique<Written>(language);
        const float screenW = float(e.screenWidth()), screenH = float(e.screenHeight());
        const Box screen{0, 0, screenW, screenH};
        struct Drawn {
            const engine::DrawItem* item;
            Box box;
        };
        const auto views = engine::CollectRenderList(e);
        std::vector<Drawn> drawn;  // back to front over every camera
        for (const engine::CameraView& view : views)
            for (const engine::DrawItem& d : view.items) {
                if (d.kind == engine::DrawItem::Kind::Sprite && d.sprite->color.a > 0.05f && !d.sprite->sprite.empty())
                    drawn.push_back({&d, SpriteBox(d, *view.camera, screenH)});
                else if (d.kind == engine::DrawItem::Kind::Text && !d.text->text.empty() && d.text->color.a > 0.05f) {
                    const engine::Rect r = engine::TextScreenRect(d, *view.camera, int(screenH));
                    if (r.width > 0) drawn.push_back({&d, {r.x, r.y, r.x + r.width, r.y + r.height}});
                }
            }
        std::string western, indic;  // a text of each kind of digits
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].item->kind != engine::DrawItem::Kind::Text) continue;
            const engine::TextMesh& t = *drawn[i].item->text;
            const Box& box = drawn[i].box;
            const bool turned = Turned(*drawn[i].item);
            const std::string path = scenetest::PathOf(t.gameObject());
            // Digits are read even through a dialog's dimming.
            if (HasWesternDigit(t.text) && !kSigns.count(t.text)) western = scenetest::PathOf(t.gameObject()) + " \"" + t.text + "\"";
            if (HasIndicDigit(t.text)) indic = scenetest::PathOf(t.gameObject()) + " \"" + t.text + "\"";
            // Hidden behind something drawn over all of it (a dialog over a room): not read.
            bool hidden = false;
            for (std::size_t j = i + 1; j < drawn.size() && !hidden; ++j)
                hidden = drawn[j].item->kind == engine::DrawItem::Kind::Sprite && drawn[j].item->sprite->color.a > 0.3f &&
                         drawn[j].box.x0 <= box.x0 && drawn[j].box.x1 >= box.x1 && drawn[j].box.y0 <= box.y0 &&
                         drawn[j].box.y1 >= box.y1;
            if (hidden) continue;
            std::string shown = t.text;
            for (char& c : shown)
                if (c == '\n') c = ' ';
            const std::string quoted = "\"" + shown.substr(0, 60) + "\"";
            if (box.Overlap(screen) <= 0) continue;  // outside the screen: not seen at all
            const bool inList = path.find("/Content/") != std::string::npos;
            if (!inList && !box.Inside(screen))
                Fault(path + "#screen", path + " " + quoted + " runs off the screen: " + Describe(box));
            // Its place: the art of the nearest object above it that has some (the
            // button a label is on), else the topmost art of its own group under its
            // middle, drawn before it; else the screen.
            const engine::GameObject* root = &t.gameObject();
            while (root->transform().parent()) root = &root->transform().parent()->gameObject();
            const engine::Transform* groupT = t.transform().parent();
            if (groupT && groupT->parent()) groupT = groupT->parent();
            const engine::GameObject* group = groupT ? &groupT->gameObject() : root;
            std::size_t place = drawn.size();
            for (const engine::Transform* up = t.transform().parent(); up && place == drawn.size(); up = up->parent())
                for (std::size_t j = 0; j < i; ++j)
                    if (drawn[j].item->kind == engine::DrawItem::Kind::Sprite &&
                        &drawn[j].item->sprite->gameObject() == &up->gameObject() &&
                        drawn[j].box.Contains((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2)) {
                        place = j;
                        break;
                    }
            const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
            if (place == drawn.size())
                for (std::size_t j = i; j-- > 0;) {
                    if (drawn[j].item->kind != engine::DrawItem::Kind::Sprite) continue;
                    if (!scenetest::Below(&drawn[j].item->sprite->gameObject(), group)) continue;
                    if (!drawn[j].box.Contains(cx, cy)) continue;
                    place = j;
                    break;
                }
            if (!turned && place < drawn.size() && !Turned(*drawn[place].item) && drawn[place].box.Area() < screen.Area() * 0.9f && !box.Inside(drawn[place].box))
                Fault(path + "#place", path + " " + quoted + " " + Describe(box) + " leaves its place " +
                                           scenetest::PathOf(drawn[place].item->sprite->gameObject()) + " " +
                                           Describe(drawn[place].box));
            // Runs into the art around it: what its own screen draws over its place.
            const bool scrolled = path.find("/Content/") != std::string::npos;
            for (std::size_t j = place == drawn.size() ? 0 : place + 1; j < drawn.size() && !turned; ++j) {
                if (j == i || drawn[j].item->kind != engine::DrawItem::Kind::Sprite) continue;
                const engine::GameObject& other = drawn[j].item->sprite->gameObject();
                if (!scenetest::Below(&other, root)) continue;
                const Box& over = drawn[j].box;
                if (over.Area() >= screen.Area() * 0.9f) continue;
                // A frame or a backdrop around all of the text is no neighbour.
                if (box.x0 >= over.x0 && box.x1 <= over.x1 && box.y0 >= over.y0 && box.y1 <= over.y1) continue;
                // A list's rows slide under the bands that frame it.
                if (scrolled && scenetest::PathOf(other).find("/Content/") == std::string::npos) continue;
                if (box.Overlap(over) > kTouch)
                    Fault(path + "#cut" + scenetest::PathOf(other),
                          path + " " + quoted + " " + Describe(box) + (j > i ? " is cut by " : " runs into ") +
                              scenetest::PathOf(other) + " " + Describe(over));
            }
            // Over another text of its screen (a shadow repeats its own words).
            for (std::size_t j = i + 1; j < drawn.size() && !turned; ++j) {
                if (drawn[j].item->kind != engine::DrawItem::Kind::Text || Turned(*drawn[j].item)) continue;
                const engine::TextMesh& other = *drawn[j].item->text;
                if (other.text == t.text || !scenetest::Below(&other.gameObject(), root)) continue;
                if (box.Overlap(drawn[j].box) > kTouch)
                    Fault(path + "#over" + scenetest::PathOf(other.gameObject()),
                          path + " " + quoted + " " + Describe(box) + " and " + scenetest::PathOf(other.gameObject()) +
                              " \"" + other.text.substr(0, 40) + "\" " + Describe(drawn[j].box) + " overlap");
            }
            for (const std::string& w : written->Foreign(t.text))
                Fault(path + "#word" + w, path + " " + quoted + " shows \"" + w + "\", which no " + language + " text has");
        }
        // One screen counts in one way.
        if (!western.empty() && !indic.empty())
            Fault("digits" + western + indic, western + " shows Western digits beside " + indic);
    }

    // Runs the screen until it has settled (what flies in has landed), then looks.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) e.Frame(kFrame);
        Look();
    }

    // A press and release on the middle of a shown object, as a finger does.
    void Tap(const engine::GameObject& g) {
        const engine::Camera* cam = nullptr;
        for (const engine::CameraView& view : engine::CollectRenderList(e))
            if (view.camera->cullingMask & (1u << unsigned(g.layer() & 31))) cam = view.camera;
        if (!cam) cam = engine::Camera::main();
        if (!cam) return;
        const engine::Vec3 p = cam->WorldToScreenPoint(g.transform().position());
        e.input().QueuePress({p.x, p.y});
        e.Frame(kFrame);
        e.input().QueueRelease({p.x, p.y});
        e.Frame(kFrame);
    }

    std::string Report() const {
        std::string out;
        for (const auto& f : faults) out += "\n  " + f;
        return out;
    }
};

engine::GameObject* Find(engine::Engine& e, const std::function<bool(engine::GameObject&)>& pred,
                         std::vector<engine::GameObject*>* all = nullptr) {
    engine::GameObject* found = nullptr;
    std::function<void(engine::Transform&)> visit = [&](engine::Transform& t) {
        if (pred(t.gameObject())) {
            if (!found) found = &t.gameObject();
            if (all) all->push_back(&t.gameObject());
        }
        for (int i = 0; i < t.childCount(); ++i) visit(*t.GetChild(i));
    };
    for (engine::GameObject* r : e.Roots()) visit(r->transform());
    return found;
}

// Screens a scene keeps hidden until play reaches them: start, pause, how-to,
// revive, game over, the tutorial's guides.
bool IsScreen(engine::GameObject& g) {
    const std::string& n = g.name();
    // (Tic-tac-toe's result message is left out: which of its marks and words show is
    // the game's choice at the end of a round, not the screen's.)
    for (const char* part : {"Ekran", "Pauza", "Kraj", "Revive", "Objasnjenje", "Objashnjenje", "SveMaster",
                             "Dijalog", "Dialog", "Speech", "TutorialRewardScreen", "Stanje", "Nagrade", "NameYourPet", "Statistika", "Teme"})
        if (n.find(part) != std::string::npos) return true;
    return false;
}

// Shows each hidden screen under `root` in turn, alone among its kind, and looks at it.
void RevealEach(TextWalk& w, engine::GameObject* root, const std::string where) {
    std::vector<engine::GameObject*> screens;
    // (No root: the whole scene.)
    Find(
        w.e, [&](engine::GameObject& g) { return (!root || (scenetest::Below(&g, root) && &g != root)) && IsScreen(g); },
        &screens);
    for (engine::GameObject* g : screens) {
        if (g->activeSelf()) continue;
        // Shown with whatever holds it, as play would show it, and alone: the
        // other screens step aside.
        std::vector<engine::GameObject*> opened, closed;
        for (engine::Transform* t = &g->transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf()) opened.push_back(&t->gameObject());
        for (engine::GameObject* other : screens)
            if (other->activeSelf() && !scenetest::Below(other, g) && !scenetest::Below(g, other)) closed.push_back(other);
        for (engine::GameObject* o : closed) o->SetActive(false);
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->SetActive(true);
        w.where = where + ": " + scenetest::PathOf(*g);
        w.Run(1.5);
        for (engine::GameObject* o : opened) o->SetActive(false);
        for (engine::GameObject* o : closed) o->SetActive(true);
        w.e.Frame(kFrame);
    }
}

// The device's language for each of the game's: the start-up gate shows the device's.
const char* DeviceCode(const std::string& language) {
    static const std::map<std::string, const char*> codes{
        {"Engleski", "en"},    {"Francuski", "fr"},   {"Spanski", "es"},    {"Nemacki", "de"},    {"Portugalski", "pt"},
        {"Ruski", "ru"},       {"Holandski", "nl"},   {"Italijanski", "it"}, {"Arapski", "ar"},   {"Danski", "da"},
        {"Poljski", "pl"},     {"Tajlandski", "th"},  {"Indonezanski", "id"}, {"Malezijski", "ms"}, {"Vijetnamski", "vi"},
        {"Turski", "tr"},      {"Srpski", "sr"},      {"Hrvatski", "hr"},   {"Japanski", "ja"},   {"Kineski", "zh"},
        {"Koreanski", "ko"},   {"Madjarski", "hu"},   {"Norveski", "nb"},   {"Svedski", "sv"},    {"Rumunski", "ro"},
        {"Ceski", "cs"},       {"Slovacki", "sk"}};
    auto it = codes.find(language);
    return it == codes.end() ? "en" : it->second;
}

class EveryShownText : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Without the fonts every text would measure nothing and fit anywhere.
        ASSERT_GT(engine::ShapedExtent("Vellop", "Engleski").width, 1.0f) << "the game's fonts are not installed";
        const char* old = std::getenv("LC_ALL");
        if (old) savedLocale_ = old;
        hadLocale_ = old != nullptr;
        setenv("LC_ALL", DeviceCode(GetParam()), 1);
        LocalizationManager::ForgetDetection();
    }
    void TearDown() override {
        if (hadLocale_) setenv("LC_ALL", savedLocale_.c_str(), 1);
        else unsetenv("LC_ALL");
        LocalizationManager::ForgetDetection();
    }

private:
    std::string savedLocale_;
    bool hadLocale_ = false;
};

// The house in a language switched to from the language screen: panel texts built
// in the language the game started in must follow.
TEST_P(EveryShownText, InTheHouseIsInTheChosenLanguageAndInsideItsPlace) {
    const std::string language = GetParam();
    TextWalk w(language);
    engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
    engine::PlayerPrefs::SetString("language", language == "Engleski" ? "Francuski" : "Engleski");
    w.e.LoadSceneNow(1);
    for (int i = 0; i < 120; ++i) w.e.Frame(kFrame);
    auto& nav = *w.e.Find("ControlFlow")->GetComponent<ControlFlow>();
    // Every panel and dialog once in the first language, so each is built and read in it.
    for (int t = 0; t < FullScreenController::kSlots; ++t) {
        if (!nav.fullScreenController->Panel(t)) continue;
        nav.fullScreenController->ShowFullScreen(t);
        w.e.Frame(kFrame);
        nav.fullScreenController->FullScreenOff();
        w.e.Frame(kFrame);
    }
    // The player picks the language on the language screen.
    auto* screen = w.e.FindObjectOfType<LanguageFullScreenInterface>(true);
    ASSERT_NE(screen, nullptr);
    nav.FullScreenLanguage();
    w.e.Frame(kFrame);
    ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    const auto names = Languages::Names();
    const int row = int(std::find(names.begin(), names.end(), language) - names.begin());
    screen->gameObject().SendMessage("ButtonClicked", row + 1);
    w.e.Frame(kFrame);
    ASSERT_EQ(Languages::Current(), language);
    w.where = "language screen";
    w.Run(1.5);
    screen->XButtonClicked();
    w.e.Frame(kFrame);

    for (int i = 0; i < ControlRooms::kRoomCount; ++i) {
        if (!nav.controlRooms->rooms3D[std::size_t(i)]) continue;
        w.where = "room " + std::to_string(i);
        nav.controlRooms->SwitchRoom(i);
        w.Run(1);
    }
    nav.controlRooms->SwitchRoom(0);
    for (int t = 0; t < FullScreenController::kSlots; ++t) {
        if (!nav.fullScreenController->Panel(t)) continue;
        w.where = "panel " + std::to_string(t);
        nav.fullScreenController->ShowFullScreen(t);
        w.Run(1.5);
        RevealEach(w, nav.fullScreenController->Panel(t), w.where);
        nav.fullScreenController->FullScreenOff();
        w.e.Frame(kFrame);
    }
    for (int type = 0; type <= DialogController::kSlots; ++type) {
        w.where = "dialog " + std::to_string(type);
        nav.dialogController->ShowDialog(type);
        w.Run(1.5);
        nav.dialogController->DialogsOff();
        w.e.Frame(kFrame);
    }
    // The catalogues, opened from their buttons in each room: every category, and in
    // each its first items (a locked one among them).
    int catalogues = 0;
    for (int i = 0; i < ControlRooms::kRoomCount; ++i) {
        if (!nav.controlRooms->rooms3D[std::size_t(i)]) continue;
        nav.controlRooms->SwitchRoom(i);
        w.e.Frame(kFrame);
        for (const char* button : {"DressUpBut", "RoomDecorBut"}) {
            engine::GameObject* b = w.e.Find(button);
            if (!b || !b->activeInHierarchy()) continue;
            w.Tap(*b);
            for (int f = 0; f < 60; ++f) w.e.Frame(kFrame);
            engine::GameObject* screen = Find(w.e, [](engine::GameObject& g) {
                return g.activeInHierarchy() && g.transform().Find("ArrowRight") && g.transform().Find("btn0");
            });
            if (!screen) continue;
            ++catalogues;
            for (int c = 0; c < 8; ++c) {
                engine::Transform* category = screen->transform().Find("btn" + std::to_string(c));
                if (!category || !category->gameObject().activeInHierarchy()) continue;
                w.Tap(category->gameObject());
                for (int step = 0; step < 4; ++step) {
                    w.where = scenetest::PathOf(*screen) + " category " + std::to_string(c) + " item " + std::to_string(step);
                    w.Run(0.3);
                    if (auto* right = screen->transform().Find("ArrowRight")) w.Tap(right->gameObject());
                }
            }
            if (auto* exit = screen->transform().Find("ExitButton")) w.Tap(exit->gameObject());
            w.Run(1);
        }
    }
    EXPECT_GE(catalogues, 5) << "the wardrobe and each room's decoration";
    EXPECT_TRUE(w.faults.empty()) << language << ":" << w.Report();
}

TEST_P(EveryShownText, InEveryOtherSceneAndItsScreensIsInTheLanguageAndInsideItsPlace) {
    const std::string language = GetParam();
    std::vector<int> indices;
    {
        TextWalk probe(language);
        for (const auto& [index, info] : probe.e.sceneTable().All())
            if (index != 1 && index != scenes::kTestScene) indices.push_back(index);
    }
    std::vector<std::string> faults;
    for (int index : indices) {
        // Each scene from a fresh start, as a player reaches it with the gate passed.
        TextWalk w(language);
        engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
        engine::PlayerPrefs::SetString("language", language);
        w.where = "scene " + std::to_string(index);
        w.e.LoadSceneNow(index);
        w.Run(2);
        RevealEach(w, nullptr, "scene " + std::to_string(index));
        faults.insert(faults.end(), w.faults.begin(), w.faults.end());
    }
    std::string report;
    for (const auto& f : faults) report += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << language << ":" << report;
}

std::vector<std::string> AllLanguages() {
    std::vector<std::string> out;
    for (auto n : Languages::Names()) out.emplace_back(n);
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, EveryShownText, testing::ValuesIn(AllLanguages()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
