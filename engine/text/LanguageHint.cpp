/*
 * Resolves a language name or tag to a shaping tag and a Han form through one fixed table. A
 * lookup tries an exact, case-sensitive name match first and then compares primary subtags, so
 * region and script parts of a tag do not count. The returned tags are views of string literals,
 * so they outlive the caller's argument.
 */
#include "engine/text/LanguageHint.hpp"

#include <array>
#include <cctype>
#include <string>

namespace engine::text {
namespace {

struct Entry {
    std::string_view name;
    std::string_view tag;
    HanVariant han;
};

// The count must equal the number of rows: spare entries would have empty names, and an empty
// query would match one of them as known.
constexpr std::array<Entry, 27> kLanguages{{
    {"Engleski", "en", HanVariant::Chinese},     {"Francuski", "fr", HanVariant::Chinese},
    {"Spanski", "es", HanVariant::Chinese},      {"Nemacki", "de", HanVariant::Chinese},
    {"Portugalski", "pt", HanVariant::Chinese},  {"Ruski", "ru", HanVariant::Chinese},
    {"Holandski", "nl", HanVariant::Chinese},    {"Italijanski", "it", HanVariant::Chinese},
    {"Arapski", "ar", HanVariant::Chinese},      {"Danski", "da", HanVariant::Chinese},
    {"Poljski", "pl", HanVariant::Chinese},      {"Tajlandski", "th", HanVariant::Chinese},
    {"Indonezanski", "id", HanVariant::Chinese}, {"Malezijski", "ms", HanVariant::Chinese},
    {"Vijetnamski", "vi", HanVariant::Chinese},  {"Turski", "tr", HanVariant::Chinese},
    {"Srpski", "sr", HanVariant::Chinese},       {"Hrvatski", "hr", HanVariant::Chinese},
    {"Japanski", "ja", HanVariant::Japanese},    {"Kineski", "zh-Hans", HanVariant::Chinese},
    {"Koreanski", "ko", HanVariant::Korean},     {"Madjarski", "hu", HanVariant::Chinese},
    {"Norveski", "nb", HanVariant::Chinese},     {"Svedski", "sv", HanVariant::Chinese},
    {"Rumunski", "ro", HanVariant::Chinese},     {"Ceski", "cs", HanVariant::Chinese},
    {"Slovacki", "sk", HanVariant::Chinese},
}};

// The primary subtag of a BCP 47 tag, lower-cased: "ko-KR" -> "ko".
std::string PrimarySubtag(std::string_view tag) {
    std::string out;
    for (char c : tag) {
        if (c == '-' || c == '_') break;
        // One character that is not a letter, or a ninth letter, rejects the whole tag: "en US"
        // gives an empty string, not "en".
        if (!std::isalpha(static_cast<unsigned char>(c)) || out.size() >= 8) return {};
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

LanguageInfo LookupLanguage(std::string_view name) {
    for (const Entry& e : kLanguages) {
        if (e.name == name) return {e.tag, e.han, true};
    }
    const std::string primary = PrimarySubtag(name);
    if (!primary.empty()) {
        for (const Entry& e : kLanguages) {
            // "zh-TW" reduces to "zh" and so lands on the "zh-Hans" row.
            if (PrimarySubtag(e.tag) == primary) return {e.tag, e.han, true};
        }
    }
    return {"en", HanVariant::Chinese, false};
}

}  // namespace engine::text
