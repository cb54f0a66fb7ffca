#pragma once
// The start-up gate's own small text table, in 18 languages, chosen once per run
// from the device's language (not the game's stored one), English otherwise.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

class LocalizationObjectController;

class LocalizationManager : public engine::Component {
public:
    static constexpr std::string_view kFolder = "GdprLocalizations";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxEntryBytes = 1024;

    enum class LaguageEnums { NotDefined, en, ar, ja, ko, sr, zh, da, de, es, fr, pt, it, ru, tr, vi, nb, sv, nl };
    static constexpr std::array<std::string_view, 19> kCodes = {"",   "en", "ar", "ja", "ko", "sr", "zh",
                                                                 "da", "de", "es", "fr", "pt", "it", "ru",
                                                                 "tr", "vi", "nb", "sv", "nl"};

    static LocalizationManager* instance;
    // Font names by script; the renderer picks the face that covers each.
    std::string universalFont = "Universal", arabicFont = "Arabic", koreanFont = "Korean", japanFont = "Japanese",
                chineseFont = "Chinese";

    // The gate language of a locale's language code: that language when it is a
    // gate language, English otherwise (also for no code).
    static LaguageEnums LanguageOfCode(std::string_view code);
    static std::string_view CodeOf(LaguageEnums l);
    // The detected language, computed once per run.
    static LaguageEnums SystemLanguage();
    // Forgets the detected language (a test's new device).
    static void ForgetDetection();
    // The entries of a gate language's file, English when that one is missing.
    static std::vector<std::string> ReadTable(LaguageEnums l);
    // A language tag the renderer shapes with ("zh-Hans" for Chinese).
    static std::string RenderTag(LaguageEnums l);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string ReturnLocalizedText(int index);
    // Entry `index` in the gate language, through the manager when one lives (the
    // gate), else read afresh (the settings screen's consent form).
    static std::string GateText(int index);
    std::string ReturnAppropriateFont() const;
    LaguageEnums language() const { return SystemLanguage(); }

    // LocalizeUITexts: every gate text subscribes while it is shown.
    static void Subscribe(LocalizationObjectController* c);
    static void Unsubscribe(LocalizationObjectController* c);
    static void LocalizeUITexts();

private:
    std::optional<std::vector<std::string>> xmlHolder_;
};
