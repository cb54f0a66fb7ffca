/*
 * Finds the gate's language, reads its XML table and pushes the texts to the subscribed
 * controllers. The language is detected once and shared by all managers, while each manager keeps
 * its own table, read at the first lookup after Start clears it. Controllers subscribe while
 * enabled and pull their entry through `instance`, so a manager must be awake before any text can
 * appear.
 */
#include "services/LocalizationManager.hpp"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "platform/DeviceLocale.hpp"
#include "services/LocalizationObjectController.hpp"

LocalizationManager* LocalizationManager::instance = nullptr;

namespace {

std::optional<LocalizationManager::LaguageEnums>& Detected() {
    static std::optional<LocalizationManager::LaguageEnums> d;
    return d;
}

std::vector<LocalizationObjectController*>& Subscribers() {
    static std::vector<LocalizationObjectController*> s;
    return s;
}

// Shortens to at most `max` bytes without splitting a UTF-8 character. With max 4, "abcé" (61 62
// 63 C3 A9) would be cut at A9, so the cut moves back to C3 and "abc" remains.
std::string Cut(std::string s, std::size_t max) {
    if (s.size() <= max) return s;
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.resize(cut);
    return s;
}

// Gives nullopt for a missing, oversized or unparsable file, which lets ReadTable fall back to
// English.
std::optional<std::vector<std::string>> ReadFile(std::string_view code) {
    const std::string path = std::string(LocalizationManager::kFolder) + "/" + std::string(code) + ".xml";
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    if (text->size() > LocalizationManager::kMaxFileBytes) {
        engine::Log::Warning("gate texts: ", path, " is larger than ", LocalizationManager::kMaxFileBytes, " bytes");
        return std::nullopt;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size()) || !doc.document_element()) {
        engine::Log::Warning("gate texts: ", path, " is not an XML text table");
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (pugi::xml_node n : doc.document_element().children()) {
        if (out.size() >= LocalizationManager::kMaxEntries) break;
        // An element without text still adds an empty string, so the indexes of later entries do
        // not shift.
        out.push_back(Cut(n.child_value(), LocalizationManager::kMaxEntryBytes));
    }
    return out;
}

}  // namespace

// Only the first two letters count, so "pt-BR" gives pt. The match is case-sensitive, and the loop
// starts at 1 because entry 0 is the empty code of NotDefined, which an empty input would
// otherwise match.
LocalizationManager::LaguageEnums LocalizationManager::LanguageOfCode(std::string_view code) {
    if (code.size() > 2) code = code.substr(0, 2);
    for (std::size_t i = 1; i < kCodes.size(); ++i)
        if (kCodes[i] == code) return LaguageEnums(i);
    return LaguageEnums::en;
}

// The enum value is the index into `kCodes`, so both lists must keep the same order.
std::string_view LocalizationManager::CodeOf(LaguageEnums l) { return kCodes[std::size_t(l)]; }

LocalizationManager::LaguageEnums LocalizationManager::SystemLanguage() {
    auto& d = Detected();
    if (!d) d = LanguageOfCode(platform::DeviceLanguageCode());
    return *d;
}

void LocalizationManager::ForgetDetection() { Detected().reset(); }

// The fallback replaces the whole table: a file that reads well but has fewer entries is not
// filled up from English. When English is missing too, the table is empty and lookups give empty
// strings.
std::vector<std::string> LocalizationManager::ReadTable(LaguageEnums l) {
    if (l == LaguageEnums::NotDefined) l = LaguageEnums::en;
    if (auto t = ReadFile(CodeOf(l))) return *t;
    engine::Log::Warning("gate texts: no table for \"", CodeOf(l), "\"; showing English");
    if (auto t = ReadFile("en")) return *t;
    engine::Log::Error("gate texts: the English table is missing");
    return {};
}

std::string LocalizationManager::RenderTag(LaguageEnums l) {
    if (l == LaguageEnums::zh) return "zh-Hans";
    if (l == LaguageEnums::NotDefined) return "en";
    return std::string(CodeOf(l));
}

void LocalizationManager::Awake() { instance = this; }

// Texts enabled before this manager woke found no `instance` and stayed unset; this pass fills
// them in.
void LocalizationManager::Start() {
    xmlHolder_.reset();
    LocalizeUITexts();
}

void LocalizationManager::OnDestroy() {
    // A newer manager may already have taken the pointer, and destroying the old one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

std::string LocalizationManager::ReturnLocalizedText(int index) {
    if (!xmlHolder_) xmlHolder_ = ReadTable(SystemLanguage());
    // The negative test comes first, because the cast would turn -1 into a huge index.
    if (index < 0 || std::size_t(index) >= xmlHolder_->size()) {
        engine::Log::Warning("gate texts: there is no entry ", index);
        return {};
    }
    return (*xmlHolder_)[std::size_t(index)];
}

std::string LocalizationManager::GateText(int index) {
    if (instance) return instance->ReturnLocalizedText(index);
    // Without a manager nothing is cached, so each call reads and parses the file again.
    const auto table = ReadTable(SystemLanguage());
    if (index < 0 || std::size_t(index) >= table.size()) return {};
    return table[std::size_t(index)];
}

std::string LocalizationManager::ReturnAppropriateFont() const {
    switch (SystemLanguage()) {
        case LaguageEnums::ar: return arabicFont;
        case LaguageEnums::ja: return japanFont;
        case LaguageEnums::ko: return koreanFont;
        case LaguageEnums::zh: return chineseFont;
        default: return universalFont;
    }
}

void LocalizationManager::Subscribe(LocalizationObjectController* c) {
    auto& s = Subscribers();
    // A controller is listed once however often it subscribes, so one Unsubscribe is enough to
    // remove it.
    if (std::find(s.begin(), s.end(), c) == s.end()) s.push_back(c);
}

void LocalizationManager::Unsubscribe(LocalizationObjectController* c) {
    auto& s = Subscribers();
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

void LocalizationManager::LocalizeUITexts() {
    // A copy: a text may be switched off while it updates.
    const std::vector<LocalizationObjectController*> now = Subscribers();
    for (auto* c : now) {
        c->UpdateText();
    }
}
