/*
 * Reads numbered texts with their scales from one XML resource per language and puts them on the
 * registered meshes and the house's services. ReadRaw and Parse load one resource, and Read fills
 * its holes from English. Static getters take single entries from that result, while the service
 * applies whole resources in ChangeLanguage, where the changes by index, from the native side and
 * from the stored preference all end. Gaps travel as lines of text, so that the service can log
 * each one once.
 */
#include "ui/Localization.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/Languages.hpp"
#include "core/LevelController.hpp"
#include "dressup/DressCharacter.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "services/ControlNotifications.hpp"
#include "services/EmailSubscription.hpp"
#include "ui/ArabicShaper.hpp"
#include "ui/TextIds.hpp"

namespace {

using engine::Log;
using engine::PlayerPrefs;

constexpr std::string_view kEnglish = Languages::kDefault;
constexpr std::string_view kArabic = "Arapski";
// Names from outside are cut to this before they are logged.
constexpr std::size_t kLoggedNameBytes = 40;

// Cuts at a character boundary, so a cut text stays valid UTF-8.
std::string CutUtf8(std::string s, std::size_t max) {
    if (s.size() <= max) return s;
    // s[end] is the first byte dropped. If it continues a character, the cut moves back to that
    // character's first byte: with a limit of 40 and a two-byte character at bytes 39 and 40, 39
    // bytes remain.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.resize(end);
    return s;
}

// Markup inside an entry is flattened in reading order: "a<b>c</b>d" becomes "acd".
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata: out += child.value(); break;
            case pugi::node_element: AppendInnerText(child, out); break;
            default: break;  // comments and instructions inside an entry are not its text
        }
    }
}

// An entry that is itself a comment, an instruction or loose text reads as its content.
std::string InnerText(const pugi::xml_node& node) {
    if (node.type() == pugi::node_element) {
        std::string out;
        AppendInnerText(node, out);
        return out;
    }
    return node.value();
}

// An empty string counts as blank as well, so Read replaces it with the English entry.
bool IsBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Nothing is put between the two parts, so the folder string must bring its own separator.
std::string PathOf(std::string_view folder, std::string_view language) {
    return std::string(folder) + std::string(language) + ".xml";
}

// Every catalogue of the house takes the item names, the wardrobe included.
void HandItemNames(engine::Engine& e, DressCharacter* wardrobe, const Localization::Entries& items) {
    std::vector<Catalogue*> all = e.FindObjectsOfType<Catalogue>(true);
    // The wardrobe is added only if the search did not find it, so no catalogue is handed the
    // names twice.
    if (wardrobe && std::find(all.begin(), all.end(), wardrobe) == all.end()) all.push_back(wardrobe);
    for (Catalogue* c : all) c->ChangeLanguage(items.texts, items.scales);
}

void HandNotificationTexts(ControlNotifications* p, const std::vector<std::string>& texts) {
    if (p) p->SetNotifTexts(texts);
}

void MarkDisplayOrder(engine::TextMesh& mesh, bool displayOrder) { mesh.preOrdered = displayOrder; }

}  // namespace

// With a service in the scene, repeated lines are logged once; without an engine or a service,
// each call logs them again.
void Localization::ReportGaps(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    Localization* service = e ? e->FindObjectOfType<Localization>(true) : nullptr;
    for (const auto& line : lines) {
        if (service) service->ReportOnce(line);
        else Log::Warning(line);
    }
}

// ---------------------------------------------------------------- reading

std::optional<float> Localization::ParseScale(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    float value = 0;
    // from_chars never consults the locale: "0.8" is 0.8 under every number format.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "0,8" stops at the comma and is refused instead of
    // being read as 0.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", so the finite check is needed. Zero would make the
    // text vanish and a negative scale would mirror it.
    if (!std::isfinite(value) || value <= 0 || value > kMaxScale) return std::nullopt;
    return value;
}

// Faults of the whole resource give no result, whereas a fault in one entry is counted and mended
// so that the numbers of the entries after it stay put.
std::optional<Localization::Entries> Localization::Parse(std::string_view xml, std::string_view source) {
    if (xml.size() > kMaxFileBytes) {
        Log::Warning("text resource ", source, ": ", xml.size(), " bytes, more than ", kMaxFileBytes, "; not read");
        return std::nullopt;
    }
    pugi::xml_document doc;
    // Comments and instructions are kept: they take an entry number like any node.
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!result) {
        Log::Warning("text resource ", source, ": ", result.description(), " at byte ", result.offset);
        return std::nullopt;
    }
    // This is the first element of the document, so a comment kept in front of it is not mistaken
    // for the root.
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        Log::Warning("text resource ", source, ": no root element");
        return std::nullopt;
    }
    Entries out;
    int unscaled = 0, badScale = 0, cut = 0;
    // An entry's number is its position among the root's children. In <r><a/><!--x--><b/></r> the
    // element b is entry 2. White space between elements takes no number, as pugixml drops it
    // under these options.
    for (pugi::xml_node node : root.children()) {
        if (out.size() >= kMaxEntries) {
            Log::Warning("text resource ", source, ": more than ", kMaxEntries, " entries; the rest is not read");
            break;
        }
        std::string text = InnerText(node);
        if (text.size() > kMaxEntryBytes) {
            text = CutUtf8(std::move(text), kMaxEntryBytes);
            ++cut;
        }
        float scale = 1;
        // The first attribute is taken as the scale whatever its name. "0.8" gives 0.8; "big" is
        // counted as bad and leaves 1.
        if (pugi::xml_attribute a = node.first_attribute()) {
            if (auto s = ParseScale(a.value())) scale = *s;
            else ++badScale;
        } else if (node.type() == pugi::node_element) {
            ++unscaled;
        }
        // Text and scale are added together, so both lists keep the same length and one index
        // serves both.
        out.texts.push_back(std::move(text));
        out.scales.push_back(scale);
    }
    if (badScale > 0) Log::Warning("text resource ", source, ": ", badScale, " entries with an unreadable scale, shown at 1");
    if (cut > 0) Log::Warning("text resource ", source, ": ", cut, " entries longer than ", kMaxEntryBytes, " bytes cut");
    if (unscaled > 0) Log::Debug("text resource ", source, ": ", unscaled, " entries without a scale");
    return out;
}

// Only a listed language becomes part of a path. An unknown language, an absent resource and an
// unreadable one all give the same empty result.
std::optional<Localization::Entries> Localization::ReadRaw(std::string_view folder, std::string_view language) {
    if (!Languages::IsKnown(language)) return std::nullopt;
    const std::string path = PathOf(folder, language);
    auto bytes = engine::Resources::LoadText(path);
    if (!bytes) return std::nullopt;
    return Parse(*bytes, path);
}

// Always returns entries, though possibly none. A caller that passes gaps gets the messages added
// to its list and must report them itself; otherwise they are logged here.
Localization::Entries Localization::Read(std::string_view folder, std::string_view language,
                                         std::vector<std::string>* gaps) {
    std::vector<std::string> local;
    std::vector<std::string>& out = gaps ? *gaps : local;
    std::string lang(language);
    if (!Languages::IsKnown(lang)) {
        out.push_back("text resources: unknown language '" + CutUtf8(lang, kLoggedNameBytes) + "', " +
                      std::string(kEnglish) + " shown");
        lang = kEnglish;
    }
    std::optional<Entries> own = ReadRaw(folder, lang);
    Entries result;
    if (lang == kEnglish) {
        if (own) result = std::move(*own);
        else out.push_back("text resource " + PathOf(folder, lang) + " is missing or unreadable");
    } else {
        // English is read even when the language has its own resource, because it shows which
        // entries are lacking.
        std::optional<Entries> english = ReadRaw(folder, kEnglish);
        if (!own) {
            out.push_back("text resource " + PathOf(folder, lang) + " is missing or unreadable; " +
                          std::string(kEnglish) + " shown");
            if (english) result = std::move(*english);
            else out.push_back("text resource " + PathOf(folder, kEnglish) + " is missing or unreadable");
        } else {
            result = std::move(*own);
            if (english) {
                int filled = 0;
                std::size_t first = 0;
                for (std::size_t i = 0; i < english->size(); ++i) {
                    // With 5 entries of its own, entry 2 of them blank, against 7 in English,
                    // entries 2, 5 and 6 are filled, and the message says 3 from entry 2. Entries
                    // beyond the English count stay as they are.
                    if (i < result.size() && !IsBlank(result.texts[i])) continue;
                    if (filled++ == 0) first = i;
                    if (i < result.size()) {
                        result.texts[i] = english->texts[i];
                        // The scale goes with its text, since it was set for the English wording.
                        result.scales[i] = english->scales[i];
                    } else {
                        // The loop reaches the end of the shorter list in step, so the added entry
                        // lands exactly at index i.
                        result.texts.push_back(english->texts[i]);
                        result.scales.push_back(english->scales[i]);
                    }
                }
                if (filled > 0)
                    out.push_back("text resource " + PathOf(folder, lang) + ": " + std::to_string(filled) +
                                  " entries missing or empty from entry " + std::to_string(first) + ", " +
                                  std::string(kEnglish) + " shown");
            }
        }
    }
    if (!gaps)
        for (const auto& line : local) Log::Warning(line);
    return result;
}

// Parses the whole resource for a single entry, and the English one too for another language, so
// callers needing several texts do better with one Read. A number out of range gives an empty text
// and a report.
std::string Localization::Entry(std::string_view folder, std::string_view language, int i) {
    std::vector<std::string> gaps;
    Entries e = Read(folder, language, &gaps);
    std::string text;
    if (i >= 0 && std::size_t(i) < e.size()) {
        text = std::move(e.texts[std::size_t(i)]);
    } else {
        gaps.push_back("text resource " + std::string(folder) + ": no entry " + std::to_string(i));
    }
    ReportGaps(gaps);
    return text;
}

std::string Localization::GetText2(int i) { return Entry(pathToLocalizationFile, Languages::Current(), i); }
std::string Localization::GetText3(int i) {
    return Entry(pathToLocalizationFileExternalGames, Languages::Current(), i);
}
namespace {
// Maps one character to one character, so a letter without a single capital in these ranges, such
// as U+00DF, comes back unchanged, as do digits and signs.
char32_t CapitalOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the letters but has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1
    // The capital of this letter lies outside Latin-1, so the fixed distance does not work.
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs the capital first, except in the two runs that pair it second.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t(1);
    // In these runs the capital has the odd number: U+017E is even and goes to U+017D, while
    // U+017D stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c >= 0x218 && c <= 0x21B) return c & ~char32_t(1);  // Romanian comma letters
    // Here the capital is the even one of each pair: U+1EA1 becomes U+1EA0.
    if (c >= 0x1E00 && c <= 0x1EFF) return c & ~char32_t(1);  // Vietnamese and other accented Latin
    if (c == 0x3C2) return 0x3A3;                               // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;              // Greek
    // The first accented letter lies 0x26 from its capital, the other three 0x25: U+03AD becomes
    // U+0388.
    if (c >= 0x3AC && c <= 0x3AF) return c == 0x3AC ? 0x386 : c - 0x25;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Splits a code point into groups of six bits behind a lead byte that tells the length: U+017D
// becomes C5 BD. It reverses the decoding in Capitals.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::string Localization::Capitals(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length of the character. A continuation byte or
        // an impossible lead gives 0 and is treated as not UTF-8.
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool whole = n > 0 && i + n <= text.size();
        // The length test comes first, so this loop cannot read past the end of a text that stops
        // inside a character.
        for (std::size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {  // not UTF-8 here: the byte is kept as it is
            // Only one byte is passed over, so a good character right after a broken one is still
            // recognised.
            out += text[i++];
            continue;
        }
        // The mask removes the length bits of the lead byte, then each further byte adds six bits:
        // C5 BE gives 5, then 5 * 64 + 0x3E = U+017E.
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        AppendUtf8(out, CapitalOf(c));
        i += n;
    }
    return out;
}

std::string Localization::getTextSpecial() { return GetText2(TextIds::kSpecial); }
std::string Localization::getTextSpecial2() { return GetText2(TextIds::kSpecial2); }

// ---------------------------------------------------------------- drawing

std::string Localization::ShapedFor(std::string_view text, std::string_view language) {
    return language == kArabic ? ui::ArabicShaper::Shape(text) : std::string(text);
}

void Localization::ShowOn(engine::TextMesh& mesh, std::string_view text, std::string_view language) {
    // Arabic arrives shaped and in display order, so the renderer must not order it again.
    mesh.text = ShapedFor(text, language);
    // Written for every language, not just Arabic, so that a mesh which showed Arabic before is
    // ordered by the renderer again.
    MarkDisplayOrder(mesh, language == kArabic);
    // An unknown name marks the mesh as English, but the text itself is shown as given.
    mesh.language = Languages::IsKnown(language) ? std::string(language) : std::string(kEnglish);
}

void Localization::ShowOn(engine::TextMesh& mesh, std::string_view text) {
    ShowOn(mesh, text, Languages::Current());
}

// Greek shares the font kind of Russian; every language not named here, Arabic included, gets the
// standard one.
Localization::FontKind Localization::FontKindFor(std::string_view language) {
    if (language == "Tajlandski") return FontKind::Thai;
    if (language == "Ruski" || language == "Grcki") return FontKind::Russian;
    return FontKind::Standard;
}

// Translates a number of the interface resource into one of the external games' resource. -1 means
// that the text stays with the interface resource.
int Localization::ExternalGamesEntryFor(int interfaceEntry) {
    switch (interfaceEntry) {
        case TextIds::kPromoTryOurGames: return 1;
        case TextIds::kPromoMoreGames: return 0;
        case TextIds::kPromoPlayNow: return 4;
        case TextIds::kPromoFree: return 3;
        default: return -1;
    }
}

// ---------------------------------------------------------------- the service

Localization::Localization() {
    Expose("RefreshLanguage", &Localization::RefreshLanguage);
    Expose("ChangeLanguage", &Localization::ChangeLanguage);
    Expose("ChangeLanguageByIndex", &Localization::ChangeLanguageByIndex);
    Expose("ChangeLanguageECL", &Localization::ChangeLanguageECL);
    Expose("SetStaticStrings", &Localization::SetStaticStrings);
}

void Localization::Awake() {
    // Installed before the language is applied, so that anything asking for an interface text
    // during RefreshLanguage already gets it from the resources.
    LevelController::interfaceText = &Localization::GetText2;
    RefreshLanguage();
}

void Localization::OnDestroy() {
    using Getter = std::string (*)(int);
    // target gives null unless a plain function of this type is held, so a getter of another kind
    // installed meanwhile is left in place.
    if (const Getter* g = LevelController::interfaceText.target<Getter>(); g && *g == &Localization::GetText2)
        LevelController::interfaceText = &LevelController::DefaultInterfaceText;
}

// Lines are compared as whole texts, and the list belongs to this component, so a new service logs
// them afresh.
void Localization::ReportOnce(const std::string& line) {
    if (std::find(reported_.begin(), reported_.end(), line) != reported_.end()) return;
    reported_.push_back(line);
    Log::Warning(line);
}

Localization::Entries Localization::ReadReported(std::string_view folder, std::string_view language) {
    std::vector<std::string> gaps;
    Entries e = Read(folder, language, &gaps);
    for (const auto& line : gaps) ReportOnce(line);
    return e;
}

const std::string& Localization::FontName(FontKind kind) const {
    switch (kind) {
        case FontKind::Thai: return thaiFont;
        case FontKind::Russian: return Russian;
        case FontKind::Standard: break;
    }
    return StandardFont;
}

void Localization::RefreshLanguage() {
    ChangeLanguage(PlayerPrefs::GetString(Languages::kPrefKey, kEnglish));
}

// The order matters: the name is checked and stored, the registered texts are redrawn, the
// remaining resources are read into members, and only in the house are the other services told. It
// may be called again at will, since each run starts from the base scales.
void Localization::ChangeLanguage(std::string language) {
    if (!Languages::IsKnown(language)) {
        Log::Warning("Localization: unknown language '", CutUtf8(language, kLoggedNameBytes), "', using ", kEnglish);
        language = kEnglish;
    }
    // Stored after the check, so an unknown name in the preferences is replaced by English.
    PlayerPrefs::SetString(Languages::kPrefKey, language);

    Entries external;
    if (readExternalGames) external = ReadReported(pathToLocalizationFileExternalGames, language);
    const Entries interface = ReadReported(pathToLocalizationFile, language);

    // Base scales once, so that scales never accumulate over applications.
    if (!basicPosAndScalesSet) {
        // An entry without an object gets a base of 1 to keep the list complete; it is passed over
        // below.
        for (Texts& t : texts) t.basicScale = t.textTransform ? t.textTransform->transform().localScale() : engine::Vec3{1, 1, 1};
        basicPosAndScalesSet = true;
    }

    const FontKind font = FontKindFor(language);
    for (Texts& t : texts) {
        const Entries* source = &interface;
        int index = t.xmlIndex;
        if (readExternalGames) {
            const int e = ExternalGamesEntryFor(index);
            // If the external resource was not read in full, or lacks the entry, the text falls
            // back to its number in the interface resource.
            if (e >= 0 && std::size_t(e) < external.size()) {
                source = &external;
                index = e;
            }
        }
        // The mesh then keeps whatever it showed before, and the remaining texts are still
        // applied.
        if (index < 0 || std::size_t(index) >= source->size()) {
            ReportOnce("Localization: registered text '" + t.description + "' names entry " +
                       std::to_string(t.xmlIndex) + ", which no resource has");
            continue;
        }
        if (!t.textTransform) continue;
        auto* mesh = t.textTransform->GetComponent<engine::TextMesh>();
        if (!mesh) {
            ReportOnce("Localization: registered text '" + t.description + "' (" + t.textTransform->name() +
                       ") has no text mesh");
            continue;
        }
        mesh->font = FontName(font);
        ShowOn(*mesh, source->texts[std::size_t(index)], language);
        t.textScale = source->scales[std::size_t(index)];
        // Always counted from the base: a base of 2 with scale 0.8 shows at 1.6, and a later
        // language with scale 1 brings it back to 2.
        t.textTransform->transform().SetLocalScale(t.basicScale * t.textScale);
    }

    // These three are read and kept in every scene, although only the house hands them on below.
    items_ = ReadReported(pathToLocalizationFileItems, language);
    subscription_ = ReadReported(pathToLocalizationFileSubscription, language);
    notifications_ = ReadReported(pathToLocalizationFileNotifications, language).texts;
    appliedLanguage_ = language;
    // Counted before the check of the scene, so applications outside the house count too.
    ++applications_;

    // Only the house has the catalogues, the level labels, the planner and the
    // growth names; other scenes' services leave them to the house's service.
    if (engine().activeScene() != kMainScene) return;
    HandItemNames(engine(), DressUpCharacter, items_);
    if (LevelControler) LevelControler->SetLevelText();
    HandNotificationTexts(NotifControler, notifications_);
    if (Subscription) Subscription->Localize(subscription_.texts, subscription_.scales);
    SetStaticStrings();
    // The bubbles are hidden while a panel (the language screen, say) is open: they are
    // reached as they are, shown or not, so the promotion comes back in the new language.
    if (auto* bubbles = engine().FindObjectOfType<ControlBubbles>(true)) bubbles->RefreshPromotionTexts();
}

void Localization::ChangeLanguageByIndex(int index) {
    if (index < 0 || index >= Languages::kCount) {
        Log::Warning("Localization: language index ", index, " out of range, using 0 (", kEnglish, ")");
        index = 0;
    }
    // The index is stored beside the name that ChangeLanguage stores. A change made directly by
    // name leaves the old index in place.
    PlayerPrefs::SetInt(kIndexPrefKey, index);
    ChangeLanguage(std::string(Languages::NameAt(index)));
}

// Works once: as long as the key is stored, later calls are ignored, so the native side cannot
// override a language chosen afterwards.
void Localization::ChangeLanguageECL(std::string language) {
    if (PlayerPrefs::HasKey(kNativeLanguagePrefKey)) return;
    // Marked before the name is looked up, so an unknown language uses up the one chance as well
    // and ends at index 0.
    PlayerPrefs::SetInt(kNativeLanguagePrefKey, 1);
    int index = Languages::IndexOf(language);
    if (index < 0) {
        Log::Warning("Localization: the native side sent unknown language '", CutUtf8(language, kLoggedNameBytes),
                     "', using ", kEnglish);
        index = 0;
    }
    ChangeLanguageByIndex(index);
}

void Localization::SetStaticStrings() {
    // One read serves all twelve entries: the same texts the getters return.
    std::vector<std::string> gaps;
    const Entries e = Read(pathToLocalizationFile, Languages::Current(), &gaps);
    for (const auto& line : gaps) ReportOnce(line);
    // An entry that does not exist gives an empty string, so the names below can always be put
    // together.
    auto at = [&](int i) { return i >= 0 && std::size_t(i) < e.size() ? e.texts[std::size_t(i)] : std::string(); };
    // The shared stage word comes first, then a space and the stage's own name. If the second is
    // missing, the word and the space remain.
    auto name = [&](int stage) { return at(TextIds::kStageWord) + " " + at(stage); };
    // The growth screen takes its stage names from these strings, so they must be renewed with
    // every change of language.
    ConstSet::sizeBaby = name(TextIds::kStageBaby);
    ConstSet::sizeKind = name(TextIds::kStageKindergartner);
    ConstSet::sizeKid = name(TextIds::kStageKid);
    ConstSet::sizeTeen = name(TextIds::kStageTeen);
    ConstSet::sizeStudent = name(TextIds::kStageStudent);
    ConstSet::sizeAdult = name(TextIds::kStageAdult);
}
