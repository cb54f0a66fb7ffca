// The newsletter form: its checks, the post the service sees, and what the player
// gets for it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/ConstSet.hpp"
#include "core/PlayerAge.hpp"
#include "engine/Camera.hpp"
#include "engine/Prefs.hpp"
#include "platform/HttpClient.hpp"
#include "platform/Settings.hpp"
#include "services/EmailSubscription.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "services/InputField.hpp"
#include "ui/RewardDialog.hpp"

namespace {

using engine::PlayerPrefs;

// A name of digits alone fails in the Latin and in the Arabic script, and so does a lone fraction
// sign, while one letter beside a digit is enough to pass. A single space passes too, so the check
// is no test for visible text; the empty name fails.
TEST(NewsletterChecks, Names) {
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"123", false}, {"a1", true}, {"1a", true}, {"٣٤", false}, {"Ана", true}, {"½", false}, {" ", true}};
    for (auto [name, good] : cases) EXPECT_EQ(EmailSubscription::NameIsGood(name), good) << name;
}

TEST(NewsletterChecks, Addresses) {
    struct Case {
        const char* address;
        bool pattern, parts;
        bool invalidDomain = false;
    };
    const Case cases[] = {
        {"ana@primer.rs", true, true},
        {"", false, false},
        {"a@b@mail.com", false, false},            // two "@"
        {"ana@mail.c0m", true, false},             // the second label holds a digit
        {"ana@mail.c", false, true},               // final label of one letter
        {"ana@mail.abcdefghijklmnopqr", false, true},  // of 18
        {"ana@mail.abcdefghijklmnopq", true, true},    // of 17
        {"ana..b@mail.com", false, true},
        {"ana.b@mail.com", true, true},
        {".ana@mail.com", false, true},
        {"ana.@mail.com", false, true},
        {"\"ana maria\"@mail.com", true, true},
        {"ana@[192.168.0.1]", true, false},
        {"ana@[1920.168.0.1]", false, false},
        {"123@mail.com", true, false},             // a local part of numbers only
        {"ana@mail", false, false},
        {"ana@bücher.de", true, true},             // through its ASCII form
        {"ana@☃.com", false, true, true},          // no ASCII form
        {"jürgen@mail.de", true, true},
        {"ana_b-c+d@sub.mail.co", true, true},
        {"ana@-mail.com", false, true},
        {"ANA@MAIL.COM", true, true},
    };
    for (const Case& c : cases) {
        // Fresh for each row, because the check reports through this reference and a value left by
        // an earlier row would spoil the comparison.
        bool invalid = false;
        EXPECT_EQ(EmailSubscription::AddressMatchesPattern(c.address, invalid), c.pattern) << c.address;
        EXPECT_EQ(invalid, c.invalidDomain) << c.address;
        EXPECT_EQ(EmailSubscription::AddressPartsAreGood(c.address), c.parts) << c.address;
    }
}

TEST(NewsletterChecks, NineLanguagesHaveTheirOwnListsAndEveryOtherSharesOne) {
    // The expected list ids are read from the same settings the form uses, so changing an id there
    // needs no change here.
    const auto& s = platform::Settings::Current();
    EXPECT_EQ(EmailSubscription::ListIdFor("Srpski"), s.Get("newsletter_list_Srpski"));
    EXPECT_EQ(EmailSubscription::ListIdFor("Engleski"), s.Get("newsletter_list_Engleski"));
    EXPECT_EQ(EmailSubscription::ListIdFor("Hrvatski"), s.Get("newsletter_list_other"));
    // Without this the comparisons above could hold for the wrong reason: if the Serbian list and
    // the shared one were equal, a lookup that ignored the language would pass.
    EXPECT_NE(s.Get("newsletter_list_Srpski"), s.Get("newsletter_list_other"));
    for (const char* l : {"Hrvatski", "Nemacki", "Japanski"})
        EXPECT_EQ(EmailSubscription::ListIdFor(l), s.Get("newsletter_list_other")) << l;
}

TEST(NewsletterChecks, ServiceAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://newsletter.example.org/subscribe", true}, {"http://newsletter.example.org/subscribe", false},
        {"http://127.0.0.1:8080/subscribe", true},          {"http://localhost/subscribe", true},
        {"http://[::1]:9/subscribe", true},                 {"http://127.0.0.1.evil.org/subscribe", false},
        {"http://127.0.0.1@evil.org/subscribe", false},     {"ftp://127.0.0.1/subscribe", false},
        {"https:///subscribe", false},                      {"", false},
    };
    for (auto [url, safe] : cases) EXPECT_EQ(platform::IsSafeServiceAddress(url), safe) << url;
}

// A one-request HTTP server on 127.0.0.1: answers `status` or, with 0, never answers.
struct Server {
    int listener = -1;
    int port = 0;
    std::thread thread;
    // Ends the silent wait of a server made with status 0. It is atomic because the destructor
    // sets it while the server thread polls it.
    std::atomic<bool> done{false};
    // The server thread appends to it and no longer changes it once it replies or begins its
    // silent wait. Tests therefore read it after the form has stopped sending.
    std::string request;  // everything it was sent
    explicit Server(int status) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and bind picks a free one, which is read back below. Test runs
        // side by side then do not fight over a fixed port.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t len = sizeof a;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        ::listen(listener, 1);
        // The thread serves a single connection and ends. The port is known and the socket is
        // listening before it starts, so a client may connect as soon as the constructor returns.
        thread = std::thread([this, status] {
            int c = ::accept(listener, nullptr, nullptr);
            if (c < 0) return;
            char buf[4096];
            // TCP may deliver the request in pieces, so reading goes on until the headers and the
            // announced body are in. With the blank line found at 150 and a Content-Length of 90,
            // that takes 150 + 4 + 90 = 244 bytes.
            for (;;) {
                const auto end = request.find("\r\n\r\n");
                if (end != std::string::npos) {
                    const auto cl = request.find("Content-Length: ");
                    // The header name with its colon and space is 16 characters, and stoul stops
                    // at the line end after the digits. A request without the header counts as
                    // having no body.
                    const std::size_t body = cl == std::string::npos ? 0 : std::stoul(request.substr(cl + 16));
                    if (request.size() >= end + 4 + body) break;
                }
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                // A client that closes early or a failed read ends the loop with whatever has
                // arrived.
                if (n <= 0) break;
                request.append(buf, std::size_t(n));
            }
            if (status > 0) {
                // The announced length of 2 matches the "ok" at the end, so the client knows the
                // answer is complete without waiting for the close.
                const std::string reply = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                ::send(c, reply.data(), reply.size(), 0);
            } else {
                while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::close(c);
        });
    }
    ~Server() {
        // The order matters. The flag releases a silent server, the shutdown wakes an accept that
        // no client ever reached, and just then can the join return. A thread still joinable when
        // its object is destroyed would end the whole test program.
        done = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        thread.join();
    }
    // Needs the blank line after the headers to have arrived; the 4 skips its two line ends.
    std::string Body() const { return request.substr(request.find("\r\n\r\n") + 4); }
};

// The main scene with the newsletter form already open, a fake HTTP client that records posts, and
// the log captured. It swaps process-wide objects, so the destructor puts harmless ones back for
// the next test.
struct Form : coretest::MainScene {
    std::shared_ptr<platform::Settings> settings = platform::Settings::Load("");
    std::shared_ptr<platform::FakeHttpClient> fake = std::make_shared<platform::FakeHttpClient>();
    EmailSubscription* form = nullptr;
    std::vector<std::string> log;
    engine::Log::Sink previousSink;
    Form() {
        // Settings, client and log sink go in before Start, so that anything the scene reads or
        // logs while starting already meets the test's own.
        platform::Settings::SetCurrent(settings);
        platform::HttpClient::SetCurrent(fake);
        previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { log.emplace_back(m); });
        Start();
        Seconds(0.2);
        nav().FullScreenSubScribe();
        Seconds(0.2);
        // Looked up after the navigator has been asked for the screen and has had frames to bring
        // it up. The pointer belongs to the scene, not to this fixture.
        form = e.Find("Full Screen (17) - Subscribe")->GetComponent<EmailSubscription>();
    }
    ~Form() {
        // The sink holds a pointer to this object and writes into its log, so it has to be taken
        // out before the members are destroyed.
        engine::Log::SetSink(previousSink);
        // A fresh fake also replaces the real client that one of the tests installs, so no later
        // test reaches the network by accident.
        platform::HttpClient::SetCurrent(std::make_shared<platform::FakeHttpClient>());
        platform::Settings::SetCurrent(platform::Settings::Load(""));
    }
    // Sets the texts directly, without focus or key events, for tests that are about sending
    // rather than typing.
    void Type(const std::string& n, const std::string& m) {
        form->nameField->SetText(n);
        form->emailField->SetText(m);
    }
    // A missing object counts as not shown, and an object that is itself on counts as hidden under
    // a parent that is off.
    bool Shown(engine::GameObject* g) const { return g && g->activeInHierarchy(); }
    bool Logged(const std::string& part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(Newsletter, ABadFieldIsMarkedUntilItsLengthChanges) {
    Form f;
    ASSERT_NE(f.form, nullptr);
    f.Type("123", "ana@primer.rs");
    f.form->SendDugme();
    f.Seconds(0.1);
    EXPECT_TRUE(f.Shown(f.form->errorName));
    EXPECT_FALSE(f.Shown(f.form->errorEmail));
    // One bad field is enough to hold the post back, although the address is good.
    EXPECT_TRUE(f.fake->posts.empty());
    // "1234" is still digits alone and so still a bad name. The mark going away shows that it
    // follows the length, 3 against 4, and not a new check of the text.
    f.form->nameField->SetText("1234");  // one character more: the mark goes
    f.Seconds(0.1);
    EXPECT_FALSE(f.Shown(f.form->errorName));
    f.form->nameField->SetText("123");  // back to the marked length: it stays away
    f.Seconds(0.1);
    EXPECT_FALSE(f.Shown(f.form->errorName));
}

// Typing: a tap gives a field the keyboard, Return hands it to the other field the
// first time, Backspace takes whole characters away, and the limit holds.
TEST(Newsletter, TypedTextGoesToTheFieldThatHasTheKeyboard) {
    Form f;
    // Projects the object's place in the world to screen pixels and puts press and release in
    // frames of their own, so that the input code sees a full tap.
    auto tap = [&](engine::GameObject* g) {
        const engine::Camera* cam = engine::Camera::main();
        const engine::Vec3 at = cam->WorldToScreenPoint(g->transform().position());
        f.e.input().QueuePress({at.x, at.y});
        f.e.Frame(1.0 / 60);
        f.e.input().QueueRelease({at.x, at.y});
        f.e.Frame(1.0 / 60);
    };
    auto key = [&](engine::KeyCode k) {
        f.e.input().QueueKey(k, true);
        f.e.Frame(1.0 / 60);
        f.e.input().QueueKey(k, false);
        f.e.Frame(1.0 / 60);
    };
    tap(&f.form->nameField->gameObject());
    ASSERT_TRUE(f.form->nameField->isFocused());
    EXPECT_TRUE(f.e.input().textInputWanted());
    // The control character is dropped and the backspace removes the whole "é", which is two bytes
    // in UTF-8. Taking a single byte would leave a broken character after "Ana".
    f.e.input().QueueText("Anaé\x01\b");
    f.e.Frame(1.0 / 60);
    EXPECT_EQ(f.form->nameField->text(), "Ana");
    f.Seconds(0.1);
    EXPECT_FALSE(f.Shown(f.form->introTekst));  // the form is up while typing
    key(engine::KeyCode::Return);
    EXPECT_FALSE(f.form->nameField->isFocused());
    EXPECT_TRUE(f.form->emailField->isFocused());
    // All 300 characters come in one frame, so the limit has to cut within a batch: 254 stay and
    // 46 are lost.
    f.e.input().QueueText(std::string(300, 'x'));
    f.e.Frame(1.0 / 60);
    EXPECT_EQ(f.form->emailField->length(), 254u);
    key(engine::KeyCode::Return);  // the second end of editing moves nothing
    EXPECT_FALSE(f.form->nameField->isFocused());
    EXPECT_FALSE(f.form->emailField->isFocused());
    EXPECT_FALSE(f.e.input().textInputWanted());
    // Longer than the half second the form waits, so the intro text must be back by now.
    f.Seconds(0.7);
    EXPECT_TRUE(f.Shown(f.form->introTekst));  // and down again half a second after
}

TEST(Newsletter, ASuccessPaysTwoHundredCoinsOncePerInstall) {
    Form f;
    f.Type("Ana", "ana@primer.rs");
    f.form->SendDugme();
    f.Seconds(0.1);
    ASSERT_EQ(f.fake->posts.size(), 1u);
    EXPECT_EQ(f.fake->posts[0].url, "https://newsletter.example.org/subscribe");
    // The body is form-encoded, so the "@" travels as %40. No language is set in this test, and
    // the English list is the one expected.
    EXPECT_EQ(f.fake->posts[0].body, "name=Ana&email=ana%40primer.rs&Igrica=Vellop&list=" +
                                         f.settings->Get("newsletter_list_Engleski"));
    // The fake keeps the post open until Answer is called, which lets the test look at the waiting
    // state: the loader is up and the fields are locked.
    EXPECT_TRUE(f.Shown(f.form->loader));
    EXPECT_FALSE(f.form->nameField->interactable);
    ASSERT_TRUE(f.fake->Answer({true, 200, ""}));
    f.Seconds(0.2);
    // This stored mark is what makes the reward a single one; the second subscription below finds
    // it set.
    EXPECT_EQ(PlayerPrefs::GetInt("subscribeovao", 0), 1);
    EXPECT_TRUE(f.Asked("FullScreenCoinsShop"));
    EXPECT_TRUE(f.Asked("DialogRewardFBVideoTWVK"));
    // The reward dialog shows the amount it was handed and pays it when closed.
    auto* dialog = f.e.Find("Dialog (6) - Reward");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetComponent<RewardDialog>()->reward, 200);
    // Read while the dialog is still open, because the coins are paid on closing and not when the
    // service answers.
    const int before = ConstSet::coinsCount;
    dialog->GetComponent<RewardDialog>()->XButtonClicked();
    f.Seconds(2);
    EXPECT_EQ(ConstSet::coinsCount, before + 200);

    // The same install subscribing again gets to the shop, not a second reward.
    f.nav().requests.clear();
    f.nav().FullScreenSubScribe();
    f.Seconds(0.2);
    f.Type("Ana", "ana@primer.rs");
    f.form->SendDugme();
    ASSERT_TRUE(f.fake->Answer({true, 200, ""}));
    f.Seconds(0.2);
    EXPECT_TRUE(f.Asked("FullScreenCoinsShop"));
    // The requests were cleared before the second round, so the dialog asked for in the first one
    // cannot count here.
    EXPECT_FALSE(f.Asked("DialogRewardFBVideoTWVK"));
    // The player's address is personal data and must stay out of the log, here checked over both
    // subscriptions.
    EXPECT_FALSE(f.Logged("ana@primer.rs"));
}

TEST(Newsletter, AFailureGivesTheFormBackWithTheTextsKept) {
    Form f;
    f.Type("Ana", "ana@primer.rs");
    f.form->SendDugme();
    ASSERT_TRUE(f.fake->Answer({false, 500, "the service answered 500"}));
    f.Seconds(0.2);
    EXPECT_FALSE(f.Shown(f.form->loader));
    EXPECT_TRUE(f.form->nameField->interactable);
    EXPECT_EQ(f.form->emailField->text(), "ana@primer.rs");
    EXPECT_FALSE(f.Asked("DialogRewardFBVideoTWVK"));
    // The mark stays at 0 after a failure, so a later attempt that succeeds still earns the
    // reward.
    EXPECT_EQ(PlayerPrefs::GetInt("subscribeovao", 0), 0);
}

TEST(Newsletter, APlainHttpServiceElsewhereGetsNothing) {
    Form f;
    // Changed after the form is open, so the form has to read the address when it sends. Plain
    // http to a host other than this machine is refused before a post is made.
    f.settings->Set("newsletter_base_url", "http://newsletter.example.org");
    f.Type("Ana", "ana@primer.rs");
    f.form->SendDugme();
    f.Seconds(0.2);
    EXPECT_TRUE(f.fake->posts.empty());
    EXPECT_FALSE(f.Shown(f.form->loader));
    // A refusal leaves the form usable just as a failed post does, so the player is not stuck
    // behind the loader.
    EXPECT_TRUE(f.form->emailField->interactable);
    EXPECT_FALSE(f.Asked("DialogRewardFBVideoTWVK"));
}

TEST(Newsletter, TheBackKeyWaitsWhileADialogIsOpen) {
    Form f;
    // The flag is static and outlives the scene, so it is lowered again further down. The first
    // press is released while the flag is up, which shows that a blocked key is forgotten and not
    // acted on later.
    ConstSet::dialogActive = true;
    f.e.input().QueueKey(engine::KeyCode::Escape, true);
    f.Seconds(0.05);
    f.e.input().QueueKey(engine::KeyCode::Escape, false);
    f.Seconds(0.05);
    EXPECT_FALSE(f.Asked("FullScreenCoinsShop"));
    ConstSet::dialogActive = false;
    f.e.input().QueueKey(engine::KeyCode::Escape, true);
    f.Seconds(0.05);
    f.e.input().QueueKey(engine::KeyCode::Escape, false);
    f.Seconds(0.05);
    EXPECT_TRUE(f.Asked("FullScreenCoinsShop"));
}

TEST(Newsletter, PlayersUnderThirteenAreNotOfferedTheForm) {
    // An age of -1 means none is stored, and such a player is offered the form. 12 and 13 stand on
    // the two sides of the limit.
    const std::pair<int, bool> cases[] = {{-1, true}, {10, false}, {12, false}, {13, true}, {30, true}};
    for (auto [age, offered] : cases) {
        SCOPED_TRACE(age);
        // The bare scene is used because the Form fixture takes the form's component while it is
        // built, which needs a form that is offered.
        coretest::MainScene h;
        // Stored before Start, so the scene starts with the age already known.
        if (age >= 0) PlayerAge::Store(age);
        h.Start();
        h.Seconds(0.2);
        h.nav().FullScreenSubScribe();
        h.Seconds(0.2);
        EXPECT_EQ(h.e.Find("Full Screen (17) - Subscribe") != nullptr, offered);
    }
}

// The real client against a server of our own: what it saw, and how its answers land.
TEST(Newsletter, TheServiceSeesTheFormAndItsErrorsAndSilenceAreFailures) {
    struct Case {
        int status;  // 0: never answers
        bool paid;
    };
    for (const Case c : {Case{200, true}, Case{500, false}, Case{404, false}, Case{0, false}}) {
        SCOPED_TRACE(c.status);
        // Declared before the form, so it is destroyed after it: the client is let go first, and
        // then the server thread is stopped.
        Server server(c.status);
        Form f;
        platform::HttpClient::SetCurrent(std::make_shared<platform::CurlHttpClient>());
        // The base ends in a slash, yet the request line checked below has just one before
        // "subscribe", so joining the two must not double it.
        f.settings->Set("newsletter_base_url", "http://127.0.0.1:" + std::to_string(server.port) + "/");
        // Keeps the silent case short: the client gives up after one second, and that has to count
        // as a failure.
        f.settings->Set("newsletter_timeout_seconds", "1");
        PlayerPrefs::SetString("language", "Hrvatski");
        f.Type("Ana Marí & Co=", "ana+news@primer.rs");
        f.form->SendDugme();
        // The client and the server live in real time while frames move the game clock, so each
        // round also sleeps. 600 rounds of 5 ms give at least 3 real seconds, well over the
        // one-second timeout, and the cap keeps a stuck request from hanging the test.
        for (int i = 0; i < 600 && f.form->sending(); ++i) {
            f.e.Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        f.Seconds(0.1);
        EXPECT_FALSE(f.form->sending());
        EXPECT_EQ(f.Asked("DialogRewardFBVideoTWVK"), c.paid);
        EXPECT_EQ(PlayerPrefs::GetInt("subscribeovao", 0), c.paid ? 1 : 0);
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the request begins with that line.
        EXPECT_EQ(server.request.rfind("POST /subscribe HTTP/1.1\r\n", 0), 0u) << server.request;
        EXPECT_NE(server.request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
        // A space becomes "+", so the real plus in the address has to go as %2B or it would be
        // read back as a space. The "í" goes as its two UTF-8 bytes, and "&" and "=" are escaped
        // because they separate the fields. Croatian has no list of its own and gets the shared
        // one.
        EXPECT_EQ(server.Body(), "name=Ana+Mar%C3%AD+%26+Co%3D&email=ana%2Bnews%40primer.rs&Igrica=Vellop&list=" +
                                     f.settings->Get("newsletter_list_other"));
        // Holds for the failures as well, where an error message could easily quote what was sent.
        EXPECT_FALSE(f.Logged("primer.rs"));
        EXPECT_FALSE(f.Logged("Ana Mar"));
    }
}

}  // namespace
