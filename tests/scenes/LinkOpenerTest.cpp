// The legal screen's links on a computer whose link opener is missing or fails: the
// player taps the row in the house and reads why nothing opened, in their language.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/Languages.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "platform/DeviceHelper.hpp"
#include "platform/Links.hpp"
#include "platform/Settings.hpp"
#include "services/MiscellaneousHelper.hpp"
#include "tests/ui/ScreensFixture.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"

namespace {

namespace fs = std::filesystem;

// Used both to ask whether the note is shown and to find its text component.
constexpr const char* kToast = "DesktopToast/Text";

// PATH and DISPLAY as the test sets them, and back as they were afterwards.
class Environment {
public:
    // The old values are saved in the initialiser list, before the body overwrites them. A null
    // `display` removes the variable altogether. PATH is replaced, not extended, so an opener
    // installed on the machine running the test is not found through it.
    Environment(const std::string& path, const char* display) : path_(Get("PATH")), display_(Get("DISPLAY")) {
        ::setenv("PATH", path.c_str(), 1);
        if (display) ::setenv("DISPLAY", display, 1);
        else ::unsetenv("DISPLAY");
    }
    // A variable that was unset before is unset again, not left as an empty string.
    ~Environment() {
        Put("PATH", path_);
        Put("DISPLAY", display_);
    }

private:
    // Copies the value at once, since the pointer from getenv may stop being valid when setenv
    // changes the variable.
    static std::optional<std::string> Get(const char* n) {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static void Put(const char* n, const std::optional<std::string>& v) {
        if (v) ::setenv(n, v->c_str(), 1);
        else ::unsetenv(n);
    }
    std::optional<std::string> path_, display_;
};

// A link opener that notes the address it was handed and ends with `exitCode`.
void WriteOpener(const fs::path& bin, const fs::path& note, int exitCode) {
    const fs::path opener = bin / "xdg-open";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is made executable. The note is written before the exit, so it exists even when the
    // opener reports failure.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << note.string() << "'\nexit " << exitCode << "\n";
    ::chmod(opener.c_str(), 0755);
}

// Removes spaces and line breaks so that a wrapped text equals its unwrapped entry: "a b\nc" and
// "a b c" both become "abc".
std::string Letters(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; }), s.end());
    return s;
}

struct Case {
    const char* name;
    int opener;  // -1: none installed; else its exit code
    // Null means DISPLAY is unset for the case.
    const char* display;
    // Last part of the row's path on the legal screen.
    const char* row;
    bool toast;
};

TEST(LinkOpener, ThePlayerIsToldWhenNothingOpensTheLegalScreensLinks) {
    const Case cases[] = {
        {"no opener installed", -1, ":0", "PrivacyPolicy", true},
        {"the opener fails", 3, ":0", "PrivacyPolicy", true},
        {"the opener fails the support mail", 3, ":0", "ContactUs", true},
        {"no display to open in", 0, nullptr, "FAQ", true},
        {"the opener takes it", 0, ":0", "PrivacyPolicy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screenstest::TempDir bin;
        const fs::path note = bin.path / "opened.txt";
        if (c.opener >= 0) WriteOpener(bin.path, note, c.opener);
        // Declared before the house and therefore destroyed after it, so the house runs wholly
        // under this PATH and DISPLAY.
        Environment env(bin.path.string(), c.display);
        screenstest::House h;
        h.doubles.settings->Set("support_email", "help@vellop.example.org");
        // Set once the house is built, so the taps below reach the desktop implementations.
        platform::Links::SetCurrent(std::make_shared<platform::DesktopLinks>());
        platform::DeviceHelper::SetCurrent(std::make_shared<platform::DesktopDeviceHelper>());
        engine::PlayerPrefs::SetString(std::string(Languages::kPrefKey), "Nemacki");
        // The house is already running when the preference changes, so it is told to take up the
        // new language.
        h.e.SendMessageTo("Localization", "RefreshLanguage");
        h.TapObject("SettingsBut");
        h.Seconds(0.5);
        h.TapObject("Full Screen (0) - Settings/ListFrame/Content/Rows/LegalAndSupport");
        h.Seconds(0.5);
        h.TapObject(std::string("Full Screen (5) - Legal Support/ListFrame/Content/Rows/") + c.row);
        h.Seconds(0.5);
        // The note tells whether the opener ran, not whether it succeeded: exit code 3 with a
        // display leaves one, exit code 0 without a display leaves none.
        EXPECT_EQ(fs::exists(note), c.opener >= 0 && c.display != nullptr) << "the opener is asked when it can open";
        // Asserted because the text is read through the found object next.
        ASSERT_EQ(h.Shown(kToast), c.toast);
        if (c.toast) {
            const auto* text = h.e.Find(kToast)->GetComponent<engine::TextMesh>();
            EXPECT_EQ(Letters(text->text),
                      Letters(Localization::Entry(Localization::pathToLocalizationFile, "Nemacki", TextIds::kNoLinkOpener)));
            EXPECT_EQ(text->language, "Nemacki");
            h.Seconds(3);
            EXPECT_FALSE(h.Shown(kToast)) << "the note goes by itself";
        }
        platform::Links::SetCurrent(std::make_shared<platform::RecordingLinks>());
        platform::DeviceHelper::SetCurrent(std::make_shared<platform::FakeDeviceHelper>());
    }
}

// In every language the note is whole on at most two lines, drawn at a readable size.
TEST(LinkOpener, TheNoteFitsItsStripInEveryLanguage) {
    // The directory stays empty, so no opener is found on PATH and each OpenLink call in the loop
    // is expected to return false.
    screenstest::TempDir bin;
    Environment env(bin.path.string(), ":0");
    screenstest::House h;
    platform::Links::SetCurrent(std::make_shared<platform::DesktopLinks>());
    platform::DeviceHelper::SetCurrent(std::make_shared<platform::DesktopDeviceHelper>());
    // One house serves all the languages, so each pass must read its own note and not the one
    // before.
    for (std::string_view name : Languages::Names()) {
        const std::string language(name);
        SCOPED_TRACE(language);
        engine::PlayerPrefs::SetString(std::string(Languages::kPrefKey), language);
        EXPECT_FALSE(MiscellaneousHelper::OpenLink("https://vellop.example.org/privacy"));
        h.e.Frame(1.0 / 60);  // the note before goes at the end of the frame
        engine::GameObject* toast = h.e.Find(kToast);
        ASSERT_NE(toast, nullptr);
        const auto* text = toast->GetComponent<engine::TextMesh>();
        const std::string entry =
            Localization::Entry(Localization::pathToLocalizationFile, language, TextIds::kNoLinkOpener);
        EXPECT_EQ(Letters(text->text), Letters(entry)) << "the whole sentence";
        // One line break at most means two lines at most.
        EXPECT_LE(std::count(text->text.begin(), text->text.end(), '\n'), 1) << text->text;
        EXPECT_GE(text->characterSize, 0.1f * 0.8f) << "drawn much smaller than the game's other notes";
    }
    platform::Links::SetCurrent(std::make_shared<platform::RecordingLinks>());
    platform::DeviceHelper::SetCurrent(std::make_shared<platform::FakeDeviceHelper>());
}

}  // namespace
