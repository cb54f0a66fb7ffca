/*
 * Fills a panel's text meshes with the interface texts of the current language and gives them a
 * matching font. Awake checks that a language file exists and applies it; OnEnable applies it
 * again only if the language has changed since. PromeniJezik does the work for each listed text:
 * look up its entry, optionally flatten and wrap it, then show it. The too-tired variant replaces
 * that step and joins four entries into one text.
 */
#include "ui/xmlParserUIText.hpp"

#include "core/Languages.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"
#include "services/TextWrap.hpp"

namespace {

constexpr std::string_view kArabic = "Arapski";

// Replaces the two characters slash and n, not a real line break, with one space: "a/nb" becomes
// "a b".
void Flatten(std::string& s) {
    for (std::size_t at = s.find("/n"); at != std::string::npos; at = s.find("/n", at + 1)) s.replace(at, 2, " ");
}

// Gives null for an unset transform or one without a text mesh, so callers must test the result.
engine::TextMesh* MeshOf(const xmlParserUIText::Texts& t) {
    return t.textTransform ? t.textTransform->GetComponent<engine::TextMesh>() : nullptr;
}

Localization::Entries ReadInterface(std::string_view language) {
    std::vector<std::string> gaps;
    Localization::Entries e = Localization::Read(Localization::pathToLocalizationFile, language, &gaps);
    Localization::ReportGaps(gaps);
    return e;
}

}  // namespace

// Thai is tested first because ProveriJezikZaFont is also true for it and would give it the
// special font.
xmlParserUIText::FontKind xmlParserUIText::FontKindFor(std::string_view language) {
    if (language == "Tajlandski") return FontKind::Thai;
    return ProveriJezikZaFont(language) ? FontKind::Special : FontKind::Standard;
}

// True means the special font. Any name outside this list, even an unknown one, gets that answer.
bool xmlParserUIText::ProveriJezikZaFont(std::string_view language) {
    for (std::string_view plain : {"Arapski", "Japanski", "Kineski", "Koreanski", "Ruski", "Vijetnamski"})
        if (language == plain) return false;
    return true;
}

xmlParserUIText::xmlParserUIText() {
    Expose("ProveriLokalizaciju", &xmlParserUIText::ProveriLokalizaciju);
    Expose("PromeniJezik", &xmlParserUIText::PromeniJezik);
    Expose("PromeniFontZaTai", &xmlParserUIText::PromeniFontZaTai);
    Expose("VratiSpecijalniFont", &xmlParserUIText::VratiSpecijalniFont);
    Expose("VartiObicanFont", &xmlParserUIText::VartiObicanFont);
    Expose("SrediArapskiObicni", &xmlParserUIText::SrediArapskiObicni);
}

void xmlParserUIText::Awake() {
    ProveriLokalizaciju();
    // With no file to read, prviPut stays false, so later calls of OnEnable do nothing either.
    if (!proveriLokalizaciju) return;
    PromeniJezik();
    // Remembering the language keeps the OnEnable that follows from applying the same texts a
    // second time.
    trenutniJezik = Languages::Current();
    prviPut = true;
}

void xmlParserUIText::OnEnable() { ApplyIfLanguageChanged(); }

void xmlParserUIText::ApplyIfLanguageChanged() {
    if (!proveriLokalizaciju || !prviPut) return;
    const std::string language = Languages::Current();
    if (language == trenutniJezik) return;
    PromeniJezik();
    trenutniJezik = language;
}

void xmlParserUIText::ProveriLokalizaciju() {
    const std::string language = Languages::Current();
    auto exists = [](std::string_view lang) {
        return engine::Resources::Resolve(std::string(Localization::pathToLocalizationFile) + std::string(lang) +
                                          ".xml")
            .has_value();
    };
    // The default language's file is enough, so a missing translation alone does not switch the
    // panel off.
    proveriLokalizaciju = exists(language) || exists(Languages::kDefault);
    if (!proveriLokalizaciju)
        Localization::ReportGaps({"panel texts of '" + gameObject().name() + "': no interface texts at all"});
}

const std::string& xmlParserUIText::FontFor(std::string_view language) const {
    switch (FontKindFor(language)) {
        case FontKind::Thai: return thaiFont;
        case FontKind::Standard: return StandardFont;
        case FontKind::Special: break;
    }
    return specijalniFont;
}

// Changes the font of every listed text that has a mesh, including those not marked for
// translation.
void xmlParserUIText::PutFont(const std::string& font) {
    for (const Texts& t : texts)
        if (auto* mesh = MeshOf(t)) mesh->font = font;
}

void xmlParserUIText::PromeniJezik() {
    const std::string language = Languages::Current();
    Localization::Entries entries = ReadInterface(language);
    PutFont(FontFor(language));
    for (const Texts& t : texts) {
        if (!t.lokalizujText) continue;
        // A bad index is reported and skipped, so the remaining texts are still filled. With 10
        // entries, index 9 is the last valid one.
        if (t.xmlIndex < 0 || std::size_t(t.xmlIndex) >= entries.size()) {
            Localization::ReportGaps({"panel texts of '" + gameObject().name() + "': text '" + t.description +
                                      "' names entry " + std::to_string(t.xmlIndex) + ", which no resource has"});
            continue;
        }
        std::string& entry = entries.texts[std::size_t(t.xmlIndex)];
        // The table itself is flattened: later texts of the same entry see it so.
        if (t.flatTheText) Flatten(entry);
        // Wrapping comes after flattening, so the old breaks do not add to the new ones; a column
        // count of 0 leaves the entry unwrapped.
        if (auto* mesh = MeshOf(t))
            Localization::ShowOn(*mesh, t.wrapColumns > 0 ? ui::WrapToColumns(entry, t.wrapColumns, language) : entry, language);
    }
}

void xmlParserUIText::PromeniFontZaTai() { PutFont(thaiFont); }
void xmlParserUIText::VratiSpecijalniFont() { PutFont(specijalniFont); }
void xmlParserUIText::VartiObicanFont() { PutFont(StandardFont); }

void xmlParserUIText::SrediArapskiObicni() {
    // For texts put on in logical order: each becomes its shaped form.
    for (const Texts& t : texts) {
        if (!t.lokalizujText) continue;
        if (auto* mesh = MeshOf(t)) {
            // Copied first, because ShowOn is about to replace the mesh's own text.
            const std::string logical = mesh->text;
            Localization::ShowOn(*mesh, logical, kArabic);
        }
    }
}

// Returns the entry already shaped for the current language, so it should not be shaped again
// before display.
std::string xmlParserUIText::VratiMiTekst(int i) {
    const std::string language = Languages::Current();
    return Localization::ShapedFor(Localization::Entry(Localization::pathToLocalizationFile, language, i), language);
}

std::string xmlParserUIText::VratiMiTekst2(int i) { return VratiMiTekst(i); }

// Reads the whole table on each call, so it is costly to use every frame. An index outside the
// table gives a scale of 1.
float xmlParserUIText::VratiVelicinu(int i) {
    const Localization::Entries e = ReadInterface(Languages::Current());
    return i >= 0 && std::size_t(i) < e.size() ? e.scales[std::size_t(i)] : 1.0f;
}

// Joins the entries in order. From "A/nB" and "C" most languages get "A B C" on one line, while
// Arabic keeps "A/nB" as it is and puts a real line break before "C". An empty list gives an empty
// string.
std::string xmlParserUIText_too_tired::Sentences(const std::vector<std::string>& entries, std::string_view language) {
    std::string out;
    const bool arabic = language == kArabic;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string part = entries[i];
        if (!arabic) Flatten(part);
        if (i > 0) out += arabic ? " \n " : " ";
        out += part;
    }
    return out;
}

// Writes only the first listed text; the others just receive the font. That text's own index and
// translation flag are not consulted, since the entries come from fixed ids.
void xmlParserUIText_too_tired::PromeniJezik() {
    const std::string language = Languages::Current();
    const Localization::Entries entries = ReadInterface(language);
    PutFont(FontFor(language));
    if (texts.empty()) return;
    std::vector<std::string> sentences;
    // Ids beyond the end of the table are left out, so a short table gives fewer sentences.
    for (int i : {TextIds::kTooTired1, TextIds::kTooTired2, TextIds::kTooTired3, TextIds::kTooTired4})
        if (std::size_t(i) < entries.size()) sentences.push_back(entries.texts[std::size_t(i)]);
    // Every line is shaped on its own, so each Arabic sentence keeps its own order.
    std::string shown = Sentences(sentences, language);
    if (texts.front().wrapColumns > 0) shown = ui::WrapToColumns(shown, texts.front().wrapColumns, language);
    if (auto* mesh = MeshOf(texts.front())) Localization::ShowOn(*mesh, shown, language);
}
