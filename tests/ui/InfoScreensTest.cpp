/*
 * Opens the legal, credits and other information panels in the house scene and checks what their
 * rows, buttons and the back key lead to. Info attaches HubCalls to the "Comunication" object, so
 * a request sent by a screen ends up as a name and argument pair in one ordered list. The tests
 * tap, let scene time pass, then read either that list or the number of the shown panel, where -1
 * means that no panel is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ConstSet.hpp"
#include "tests/ui/ScreensFixture.hpp"

namespace {

// Notes what reaches the hub from the screens.
class HubCalls : public engine::Component {
public:
    // The exposed strings are the names the requests arrive under, so they have to match what the
    // screens send.
    HubCalls() {
        Expose("ContactUs", &HubCalls::ContactUs);
        Expose("OpenPrivacy", &HubCalls::OpenPrivacy);
        Expose("CallFAQ", &HubCalls::CallFAQ);
        Expose("OtvoriLink", &HubCalls::OtvoriLink);
    }
    void ContactUs() { calls.emplace_back("ContactUs", ""); }
    void OpenPrivacy() { calls.emplace_back("OpenPrivacy", ""); }
    void CallFAQ() { calls.emplace_back("CallFAQ", ""); }
    void OtvoriLink(std::string link) { calls.emplace_back("OtvoriLink", std::move(link)); }
    std::vector<std::pair<std::string, std::string>> calls;
};

struct Info : screenstest::House {
    HubCalls* hub = nullptr;
    Info() { hub = e.Find("Comunication")->AddComponent<HubCalls>(); }
    void Open(int panel) {
        panels().ShowFullScreen(panel);
        Seconds(0.1);
    }
    std::string Panel(int t) { return panels().Panel(t)->name(); }
    void TapRow(int panel, const std::string& row) { TapObject(Panel(panel) + "/ListFrame/Content/Rows/" + row); }
};

TEST(LegalScreen, ARowActsAfterItsDelayAndOnlyTheLastOfQuickTaps) {
    struct Case {
        const char* row;
        const char* call;
    };
    const Case cases[] = {{"ContactUs", "ContactUs"}, {"PrivacyPolicy", "OpenPrivacy"}, {"FAQ", "CallFAQ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Info s;
        s.Open(5);
        // The second tap comes 0.05 s after the first. If each tap acted by itself, the list would
        // hold two calls at the end instead of one.
        s.TapRow(5, c.row);
        s.Seconds(0.05);
        s.TapRow(5, c.row);
        EXPECT_TRUE(s.hub->calls.empty()) << "nothing before the delay";
        s.Seconds(0.3);
        ASSERT_EQ(s.hub->calls.size(), 1u);
        EXPECT_EQ(s.hub->calls[0].first, c.call);
    }
    Info s;
    s.Open(5);
    s.TapRow(5, "Credits");
    s.Seconds(0.3);
    EXPECT_EQ(s.ShownPanel(), 11);
}

// Back leads to the screen each hangs off, X to the room; the back key does the
// back action, but not while a dialog is open.
TEST(InfoScreens, BackLeadsWhereTheScreenHangsOffXToTheRoom) {
    struct Case {
        int panel, back;
    };
    // Each pair is a panel and where back leads from it: credits (11) returns to the legal screen
    // (5), while 5 itself returns to panel 0.
    const Case cases[] = {{5, 0}, {11, 5}, {1, 0}, {10, 5}, {8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Info s;
        s.Open(c.panel);
        s.TapObject(s.Panel(c.panel) + "/BackButton");
        s.Seconds(0.1);
        EXPECT_EQ(s.ShownPanel(), c.back);
        // The first back action has left the panel, so it is opened again before the key is tried.
        s.Open(c.panel);
        s.nav().DialogErrorSaving();
        s.Seconds(0.1);
        s.BackKey();  // closes the dialog only
        s.Seconds(0.1);
        EXPECT_EQ(s.ShownPanel(), c.panel);
        s.BackKey();
        s.Seconds(0.1);
        EXPECT_EQ(s.ShownPanel(), c.back);
        s.Open(c.panel);
        s.TapObject(s.Panel(c.panel) + "/X");
        s.Seconds(0.3);
        EXPECT_EQ(s.ShownPanel(), -1);
    }
}

TEST(CreditsScreen, TheLinkButtonsOpenTheirAddresses) {
    Info s;
    s.Open(11);
    s.TapObject(s.Panel(11) + "/MusicLink");
    s.TapObject(s.Panel(11) + "/ccatribLink");
    s.TapRow(11, "Thanks");  // a row only clicks
    s.Seconds(0.3);
    // The order matters in this comparison, and a call from the "Thanks" row would make the list
    // too long.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"OtvoriLink", "https://vellop.example.org/credits/music"},
        {"OtvoriLink", "https://creativecommons.org/licenses/by/3.0/"}};
    EXPECT_EQ(s.hub->calls, expected);
}

}  // namespace
