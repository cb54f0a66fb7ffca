#pragma once
// The interface text service: the current language, the per-language text
// resources under Lokalizacija/<folder>/<language>.xml, and their application to
// the scene's registered 3D texts (text, font, size), to the level labels, the
// growth-stage names and the planner's and catalogues' texts.
//
// A resource is an XML document whose root's children are its entries, numbered
// from 0 in document order (a comment counts too); an entry's text is its inner
// text and its display scale its first attribute, written with '.' as the
// decimal separator.
//
// A language name always passes the 27-name whitelist before it reaches a path;
// a missing file or entry shows the English one, and the gap is logged once.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/TextMesh.hpp"

namespace engine {
class GameObject;
}  // namespace engine
class LevelController;
class DressCharacter;
class ControlNotifications;
class EmailSubscription;

class Localization : public engine::Component {
public:
    static constexpr std::string_view pathToLocalizationFile = "Lokalizacija/Interfejs/";
    static constexpr std::string_view pathToLocalizationFileItems = "Lokalizacija/ImenaItema/";
    static constexpr std::string_view pathToLocalizationFileSubscription = "Lokalizacija/Subscription/";
    static constexpr std::string_view pathToLocalizationFileNotifications = "Lokalizacija/Notifikacije/";
    static constexpr std::string_view pathToLocalizationFileExternalGames = "Lokalizacija/MiniGamesExternal/";
    static constexpr std::string_view kIndexPrefKey = "setovan_indeks_jezik_a";
    // Present once the language the native side sent has been applied.
    static constexpr std::string_view kNativeLanguagePrefKey = "language_eclipse";
    static constexpr int kMainScene = 1;

    // What a resource may hold; anything beyond is cut with a log line.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr std::size_t kMaxEntryBytes = 4096;
    static constexpr float kMaxScale = 100.0f;

    // One resource: entry i's text and display scale (1 where it carries none).
    struct Entries {
        std::vector<std::string> texts;
        std::vector<float> scales;
        std::size_t size() const { return texts.size(); }
    };

    // ---- reading ----
    // Nullopt when the text is not well-formed XML or has no root element.
    static std::optional<Entries> Parse(std::string_view xml, std::string_view source = "text");
    // A scale as written in the resources: '.' as the separator whatever the
    // process's number format; nullopt unless it is a finite number above 0.
    static std::optional<float> ParseScale(std::string_view text);
    // folder + language + ".xml" exactly as stored; nullopt when missing or broken.
    static std::optional<Entries> ReadRaw(std::string_view folder, std::string_view language);
    // The language's resource with every missing or empty entry taken from the
    // English one (so it is never shorter than the English file). `gaps`, when
    // given, receives one line per problem instead of the log.
    static Entries Read(std::string_view folder, std::string_view language, std::vector<std::string>* gaps = nullptr);
    // Entry i of a folder, in a language, with the English fallback.
    static std::string Entry(std::string_view folder, std::string_view language, int i);
    // Logs resource problems through the scene's text service, which logs each
    // once; without a service every line is logged.
    static void ReportGaps(const std::vector<std::string>& lines);

    // ---- getters: the stored language at the moment of the call, as stored
    // (not shaped, "/n" kept, no scale) ----
    static std::string GetText2(int i);
    static std::string GetText3(int i);
    // A text in capitals, for the labels drawn in capitals: the letters of the Latin,
    // Greek and Cyrillic alphabets the languages use are raised; every other character
    // (and a script without capitals) stays as it is.
    static std::string Capitals(std::string_view text);
    static std::string getTextSpecial();   // interface entry 150
    static std::string getTextSpecial2();  // interface entry 149

    // ---- drawing ----
    // The text as it must be drawn in that language: shaped and in display order
    // for "Arapski", unchanged otherwise.
    static std::string ShapedFor(std::string_view text, std::string_view language);
    // Puts a text on a mesh for that language: shaped where needed, the mesh told
    // its language (so the renderer picks the regional face) and whether the text
    // is already in display order.
    static void ShowOn(engine::TextMesh& mesh, std::string_view text, std::string_view language);
    // The same in the stored language.
    static void ShowOn(engine::TextMesh& mesh, std::string_view text);

    // Which of the service's fonts a language takes.
    enum class FontKind { Standard, Thai, Russian };
    static FontKind FontKindFor(std::string_view language);
    // The MiniGamesExternal entry the main-scene service shows in place of an
    // interface entry, or -1.
    static int ExternalGamesEntryFor(int interfaceEntry);

    // A registered 3D text.
    struct Texts {
        std::string description;                  // scene label only
        engine::GameObject* textTransform = nullptr;  // carries the engine::TextMesh
        int xmlIndex = 0;
        float textScale = 1;
        engine::Vec3 basicScale{1, 1, 1};
    };

    Localization();

    // ---- scene data ----
    std::vector<Texts> texts;
    std::string StandardFont = "Standard";
    std::string thaiFont = "Thai";
    std::string Russian = "Russian";
    // The main scene's service also reads the cross-promotion texts; the
    // first-scene form does not.
    bool readExternalGames = true;
    DressCharacter* DressUpCharacter = nullptr;
    LevelController* LevelControler = nullptr;
    ControlNotifications* NotifControler = nullptr;
    EmailSubscription* Subscription = nullptr;  // the newsletter form
    bool basicPosAndScalesSet = false;

    void Awake() override;
    void OnDestroy() override;

    void RefreshLanguage();
    // Any name outside the 27 is applied as "Engleski", with a log line.
    void ChangeLanguage(std::string language);
    // Out-of-range indices select "Engleski" (index 0).
    void ChangeLanguageByIndex(int index);
    // Once per installation: the native side's language, by name.
    void ChangeLanguageECL(std::string language);
    void SetStaticStrings();

    const std::string& FontName(FontKind kind) const;
    // What the last application handed out.
    const std::string& appliedLanguage() const { return appliedLanguage_; }
    const Entries& itemTexts() const { return items_; }
    const Entries& subscriptionTexts() const { return subscription_; }
    const std::vector<std::string>& notificationTexts() const { return notifications_; }
    int applications() const { return applications_; }

    // Logs a resource problem the first time this service meets it.
    void ReportOnce(const std::string& line);

private:
    Entries ReadReported(std::string_view folder, std::string_view language);

    std::string appliedLanguage_;
    Entries items_;
    Entries subscription_;
    std::vector<std::string> notifications_;
    std::vector<std::string> reported_;
    int applications_ = 0;
};
