/*
 * Runs the newsletter form: it tracks taps and focus, checks the name and address, posts them and
 * handles the answer. Update turns a press and release on one object into Act, which leads to
 * SendDugme; that marks bad fields or locks the form and calls Send, whose result arrives in
 * Answered. A non-null request_ means a transfer is under way and blocks a second one.
 * podesiPozicijuForme records that the form is raised, and prebacio that the focus has already
 * jumped between the fields once. Both address tests must pass: the first checks the converted
 * address against a pattern, the second the parts as typed.
 */
#include "services/EmailSubscription.hpp"

#include <idn2.h>

#include <cstdlib>
#include <locale>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "platform/Settings.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "services/InputField.hpp"
#include "ui/Localization.hpp"
#include "services/TextWrap.hpp"

using engine::PlayerPrefs;

namespace {

constexpr engine::Vec3 kFormDown{0, -1.58f, 0};
constexpr engine::Vec3 kFormUp{0, 2.9f, 0};
constexpr double kLowerAfter = 0.5;

// Decodes UTF-8 so that the checks see characters instead of bytes. A byte that cannot start a
// sequence, or a sequence cut off by the end of the string, yields U+FFFD and skips one byte, so
// the loop always moves on.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + std::size_t(n) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9, n is 2 and the mask 0x1F,
        // leaving 3; the next byte adds 0x29, giving (3 << 6) | 0x29 = 0xE9.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | ((unsigned char)s[i + std::size_t(k)] & 0x3F);
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

// Numeric characters: the decimal digits of the common scripts, super- and
// subscripts, fractions, Roman numerals and circled numbers.
bool IsNumberChar(char32_t c) {
    if (c >= '0' && c <= '9') return true;
    // The zero of each script; its digits are the ten code points starting there.
    const char32_t zeros[] = {0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6,
                              0x0D66, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10};
    for (char32_t z : zeros)
        if (c >= z && c <= z + 9) return true;
    return c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0xBC && c <= 0xBE) || (c >= 0x2070 && c <= 0x2079) ||
           (c >= 0x2080 && c <= 0x2089) || (c >= 0x2150 && c <= 0x2189) || (c >= 0x2460 && c <= 0x249B) ||
           (c >= 0x2776 && c <= 0x2793) || c == 0x3007 || (c >= 0x3021 && c <= 0x3029);
}

bool IsLetterOrDigit(char32_t c) {
    if (c < 0x80) return std::isalnum(int(c)) != 0;
    static const std::locale* unicode = [] () -> const std::locale* {
        try {
            return new std::locale("C.UTF-8");  // kept for the process: classification only
        } catch (const std::exception&) {
            return nullptr;
        }
    }();
    // When the system lacks this locale, every character beyond ASCII passes as a letter, except
    // the mark left by a decoding error.
    if (!unicode) return c != 0xFFFD;
    return std::isalnum(wchar_t(c), *unicode) || IsNumberChar(c);
}

bool IsWord(char32_t c) { return c == '_' || IsLetterOrDigit(c); }

// The dot is missing on purpose of the caller's loop, which handles it separately to refuse two in
// a row.
bool IsLocalSpecial(char32_t c) {
    const std::u32string specials = U"-!#$%&'*+/=?^{}|~`";
    return specials.find(c) != std::u32string::npos;
}

// True for an empty list as well, so callers test for emptiness first.
bool AllNumbers(const std::vector<char32_t>& s) {
    for (char32_t c : s)
        if (!IsNumberChar(c)) return false;
    return true;
}

// Moves i past the digits it reads. It reads up to four, so that a fourth digit is noticed and
// refused: "1234" ends with n = 4 and fails.
bool DigitsOneToThree(const std::vector<char32_t>& s, std::size_t& i) {
    std::size_t n = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 4) ++i, ++n;
    return n >= 1 && n <= 3;
}

// Empty parts are kept and there is at least one part: "a..b" gives "a", "" and "b". The callers
// rely on this to find doubled, leading and trailing separators.
std::vector<std::vector<char32_t>> Split(const std::vector<char32_t>& s, char32_t sep) {
    std::vector<std::vector<char32_t>> parts(1);
    for (char32_t c : s) {
        if (c == sep) parts.emplace_back();
        else parts.back().push_back(c);
    }
    return parts;
}

}  // namespace

// Refuses an empty name and one made of numbers alone: "123" fails, "Ana3" passes.
bool EmailSubscription::NameIsGood(const std::string& n) {
    const auto cps = CodePoints(n);
    return !cps.empty() && !AllNumbers(cps);
}

bool EmailSubscription::AddressMatchesPattern(const std::string& address, bool& invalidDomain) {
    invalidDomain = false;
    if (address.empty()) return false;
    std::string converted = address;
    if (const std::size_t at = address.find('@'); at != std::string::npos && at + 1 < address.size()) {
        const std::string domain = address.substr(at + 1);
        bool ascii = true;
        for (unsigned char c : domain) ascii = ascii && c < 0x80;
        if (!ascii) {
            char* out = nullptr;
            const int rc = idn2_to_ascii_8z(domain.c_str(), &out, IDN2_NONTRANSITIONAL);
            if (rc != IDN2_OK || !out) {
                if (out) idn2_free(out);
                invalidDomain = true;
                return false;
            }
            converted = address.substr(0, at + 1) + out;
            // The library allocated this buffer, so it goes back through the library's own free,
            // after its text has been copied.
            idn2_free(out);
        }
    }
    const auto s = CodePoints(converted);
    std::size_t i = 0;
    // A quoted local part may hold anything but another quote. It needs at least one character and
    // a closing quote, and i ends just behind that quote, where the @ must follow.
    if (s[0] == '"') {
        std::size_t j = 1;
        while (j < s.size() && s[j] != '"') ++j;
        if (j == 1 || j >= s.size()) return false;
        i = j + 1;
    } else {
        if (!IsLetterOrDigit(s[0])) return false;
        i = 1;
        while (i < s.size() && s[i] != '@') {
            const char32_t c = s[i];
            if (c == '.') {
                if (i + 1 < s.size() && s[i + 1] == '.') return false;
            } else if (!IsWord(c) && !IsLocalSpecial(c)) {
                return false;
            }
            ++i;
        }
        if (!IsLetterOrDigit(s[i - 1])) return false;
    }
    if (i >= s.size() || s[i] != '@') return false;
    const std::vector<char32_t> domain(s.begin() + std::ptrdiff_t(i + 1), s.end());
    if (domain.empty()) return false;
    if (domain[0] == '[') {
        std::size_t k = 1;
        for (int group = 0; group < 4; ++group) {
            if (!DigitsOneToThree(domain, k)) return false;
            if (group < 3) {
                if (k >= domain.size() || domain[k] != '.') return false;
                ++k;
            }
        }
        return k + 1 == domain.size() && domain[k] == ']';
    }
    const auto labels = Split(domain, '.');
    // At least two labels are required, so "ann@mail" fails.
    if (labels.size() < 2) return false;
    // Every label but the last starts with a letter or digit and may go on with word characters
    // and hyphens. An empty label, as in "ann@x..com", fails.
    for (std::size_t l = 0; l + 1 < labels.size(); ++l) {
        const auto& label = labels[l];
        if (label.empty() || !IsLetterOrDigit(label[0])) return false;
        for (char32_t c : label)
            if (!IsWord(c) && c != '-') return false;
    }
    const auto& last = labels.back();
    // The last label has stricter rules: 2 to 17 characters, letters and digits only.
    if (last.size() < 2 || last.size() > 17) return false;
    for (char32_t c : last)
        if (!IsLetterOrDigit(c)) return false;
    return true;
}

bool EmailSubscription::AddressPartsAreGood(const std::string& address) {
    const auto parts = Split(CodePoints(address), '@');
    // Exactly one @ is allowed, so a second one inside a quoted local part is refused here. A
    // local part of numbers alone is refused too.
    if (parts.size() != 2 || parts[0].empty() || AllNumbers(parts[0])) return false;
    const auto labels = Split(parts[1], '.');
    if (labels.size() < 2 || labels.front().empty() || labels.back().empty() || labels[1].empty()) return false;
    for (char32_t c : labels[1])
        if (IsNumberChar(c)) return false;
    return true;
}

// The language is compared by its stored name, which also forms the end of the settings key; an
// unlisted name falls back to the shared list.
std::string EmailSubscription::ListIdFor(const std::string& language) {
    static const char* own[] = {"Arapski", "Engleski", "Francuski", "Portugalski", "Ruski",
                                "Spanski", "Srpski",   "Turski",    "Vijetnamski"};
    for (const char* l : own)
        if (language == l) return platform::Settings::Current().Get(std::string("newsletter_list_") + l);
    return platform::Settings::Current().Get("newsletter_list_other");
}

platform::FormFields EmailSubscription::Fields(const std::string& n, const std::string& e, const std::string& language) {
    return {{"name", n}, {"email", e}, {"Igrica", "Vellop"}, {"list", ListIdFor(language)}};
}

EmailSubscription::EmailSubscription() {
    Expose("EndEditName", &EmailSubscription::EndEditName);
    Expose("EndEditEmail", &EmailSubscription::EndEditEmail);
}

void EmailSubscription::Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void EmailSubscription::FieldsEnabled(bool on) {
    if (nameField) nameField->interactable = on;
    if (emailField) emailField->interactable = on;
}

void EmailSubscription::Log(const char* what) {
    // The event is sent only when a receiver is found, so the form also works without one.
    if (engine().FindNeeded("Comunication", "LogujDogadjaj")) engine().SendMessageTo("Comunication", "LogujDogadjaj", std::string(what));
}

void EmailSubscription::OnEnable() {
    Show(loader, false);
    FieldsEnabled(true);
    if (nameField) nameField->SetText("");
    if (emailField) emailField->SetText("");
    name.clear();
    email.clear();
    Show(errorName, false);
    Show(errorEmail, false);
    proveriErrorIme = proveriErrorEmail = false;
    duzinaName = duzinaEmail = 0;
    podesiPozicijuForme = false;
    // Forgetting the last press keeps a release that began before the form opened from counting as
    // a tap.
    rez2dKamera.clear();
    Log("Subscribe: Ekran Otvoren");
    StartTask("PlaceFormSoon", PlaceFormSoon());
}

engine::Task EmailSubscription::PlaceFormSoon() {
    co_await engine::WaitSeconds(0.05);
    PlaceForm(kFormDown.y, 0);
    Show(introTekst, true);
    prebacio = false;
}

void EmailSubscription::PlaceForm(float formY, float panelY) {
    if (forma) forma->transform().SetLocalPosition({0, formY, 0});
    if (panel) {
        const engine::Vec3 p = panel->transform().localPosition();
        // A panelY of 0 means back to rest and also zeroes x and z; any other height keeps them.
        panel->transform().SetLocalPosition({panelY == 0 ? 0 : p.x, panelY, panelY == 0 ? 0 : p.z});
    }
}

void EmailSubscription::OnDisable() {
    Show(loader, false);
    FieldsEnabled(true);
    prebacio = false;
    // A lowering still waiting would otherwise move the form after it was closed.
    StopTask("LowerForm");
    // A request under way is dropped with the form; its answer changes nothing.
    request_.reset();
}

void EmailSubscription::OnApplicationPause(bool paused) {
    // Acts only on the return to the game. A running request stays in request_, so the form can be
    // edited again but SendDugme refuses until the answer is in.
    if (paused) return;
    Show(loader, false);
    FieldsEnabled(true);
}

// Ending one field moves the focus to the other, once. Without prebacio the two handlers would
// keep passing the focus back and forth; it is cleared again when the form is lowered, freshly
// placed or disabled.
void EmailSubscription::EndEditName() {
    if (prebacio || !emailField) return;
    prebacio = true;
    emailField->ActivateInputField();
}

void EmailSubscription::EndEditEmail() {
    if (prebacio || !nameField) return;
    prebacio = true;
    nameField->ActivateInputField();
}

void EmailSubscription::Localize(const std::vector<std::string>& strings, const std::vector<float>&) {
    strings_ = strings;
    const std::string language = PlayerPrefs::GetString("language", "Engleski");
    // A missing entry becomes an empty text instead of an access past the end.
    auto entry = [&](int i) { return std::size_t(i) < strings.size() ? strings[std::size_t(i)] : std::string(); };
    for (std::size_t t = 0; t < texts.size() && t < std::size(kTextEntries); ++t) {
        // An absent label must stay in the list as null, because the position decides which entry
        // each label gets.
        if (!texts[t]) continue;
        std::string text = entry(kTextEntries[t]);
        if (kTextEntries[t] == 6 && introColumns > 0) text = ui::WrapToColumns(text, introColumns, language);
        Localization::ShowOn(*texts[t], text, language);
    }
    if (nameHint)
        if (auto* m = nameHint->GetComponent<engine::TextMesh>()) Localization::ShowOn(*m, entry(1), language);
    if (emailHint)
        if (auto* m = emailHint->GetComponent<engine::TextMesh>()) Localization::ShowOn(*m, entry(2), language);
}

void EmailSubscription::OpenCoinsShop() {
    if (Comunication::cs) Comunication::cs->LogujFirebase("shop_other_way_click");
    if (controlFlow) controlFlow->FullScreenCoinsShop();
}

void EmailSubscription::Update() {
    // 1. The back key, while no dialog is open.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !ConstSet::dialogActive) {
        // With this flag set the key only sends the message and the form stays open; otherwise it
        // leaves for the coins shop.
        if (Comunication::Chartboost) engine().SendMessageTo("Comunication", "SkloniChartboost");
        else OpenCoinsShop();
        return;
    }
    // 2. Press and release on the same object.
    const engine::Camera* cam = HudCamera ? HudCamera : engine::Camera::main();
    // Gives the name of the object under the pointer, or an empty string when there is no camera,
    // no hit or an open dialog. Taps are matched by name, so two objects with the same name count
    // as one.
    auto under = [&]() -> std::string {
        if (!cam || ConstSet::dialogActive) return {};
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit, 100)) return {};
        return hit.gameObject()->name();
    };
    if (engine::Input::GetMouseButtonDown(0)) rez2dKamera = under();
    if (engine::Input::GetMouseButtonUp(0) && !rez2dKamera.empty() && under() == rez2dKamera) Act(rez2dKamera);
    // The tap may have opened the shop and disabled this form; going on could start a lowering on
    // a closed form.
    if (!isActiveAndEnabled()) return;

    // 3. Placeholders and error marks.
    struct Field {
        InputField* field;
        engine::GameObject* hint;
        engine::GameObject* mark;
        // References, so that the shared loop below writes straight into the component's own
        // fields.
        bool& waiting;
        int& length;
    };
    for (Field f : {Field{nameField, nameHint, errorName, proveriErrorIme, duzinaName},
                    Field{emailField, emailHint, errorEmail, proveriErrorEmail, duzinaEmail}}) {
        if (!f.field) continue;
        if (f.field->text().empty()) {
            // An error mark stays until the text is non-empty and its length differs from the one
            // refused. If "12" was refused, length holds 2, and typing a third character removes
            // the mark.
            Show(f.hint, true);
        } else if (f.waiting && int(f.field->length()) != f.length) {
            Show(f.hint, false);
            Show(f.mark, false);
            f.waiting = false;
            f.length = 0;
        }
        if (!f.field->text().empty()) Show(f.hint, false);
    }

    // 4. The form rises while a field takes input and comes down half a second after.
    const bool typing = (nameField && nameField->isFocused()) || (emailField && emailField->isFocused());
    if (typing) {
        // Raising happens once per round of typing, not every frame.
        if (!podesiPozicijuForme) {
            podesiPozicijuForme = true;
            Show(introTekst, false);
            PlaceForm(kFormUp.y, panelRaisedY);
            // Moving to the other field within the half second cancels the pending lowering, so
            // the form does not drop in between.
            StopTask("LowerForm");
        }
    } else if (podesiPozicijuForme && rez2dKamera != "SendDugme" && rez2dKamera != "xDugmeSubscribe") {
        if (nameField && nameField->text().empty()) Show(nameHint, true);
        if (emailField && emailField->text().empty()) Show(emailHint, true);
        podesiPozicijuForme = false;
        StartTask("LowerForm", LowerForm());
    }
}

engine::Task EmailSubscription::LowerForm() {
    co_await engine::WaitSeconds(kLowerAfter);
    PlaceForm(kFormDown.y, 0);
    Show(introTekst, true);
    prebacio = false;
}

void EmailSubscription::Act(const std::string& button) {
    // Other objects are ignored without a sound. The two field buttons only click here.
    if (button != "xDugmeSubscribe" && button != "NameDugme" && button != "EmailDugme" && button != "SendDugme") return;
    if (SoundController::sc) SoundController::sc->PlaySound(0);
    if (button == "xDugmeSubscribe") OpenCoinsShop();
    else if (button == "SendDugme") SendDugme();
}

void EmailSubscription::SendDugme() {
    if (request_) return;  // one request at a time
    name = nameField ? nameField->text() : std::string();
    email = emailField ? emailField->text() : std::string();
    // Both fields are checked before returning, so one press can mark both.
    const bool nameGood = NameIsGood(name);
    if (!nameGood) {
        Show(errorName, true);
        proveriErrorIme = true;
        // Update compares against this length to see when the player has edited the refused text.
        duzinaName = nameField ? int(nameField->length()) : 0;
    } else {
        Show(errorName, false);
    }
    const bool emailGood = AddressMatchesPattern(email, invalid) && AddressPartsAreGood(email);
    if (!emailGood) {
        Show(errorEmail, true);
        proveriErrorEmail = true;
        duzinaEmail = emailField ? int(emailField->length()) : 0;
    } else {
        Show(errorEmail, false);
    }
    if (!nameGood || !emailGood) return;
    Show(errorName, false);
    Show(errorEmail, false);
    Show(loader, true);
    if (nameField) nameField->DeactivateInputField();
    if (emailField) emailField->DeactivateInputField();
    // Locked until Answered reports a failure, or until the form is closed or the game resumes.
    FieldsEnabled(false);
    duzinaName = duzinaEmail = 0;
    proveriErrorIme = proveriErrorEmail = false;
    Send();
}

void EmailSubscription::Send() {
    const auto& settings = platform::Settings::Current();
    // Trailing slashes are cut so that a base ending in "/" does not give "//subscribe".
    std::string base = settings.Get("newsletter_base_url");
    while (!base.empty() && base.back() == '/') base.pop_back();
    const std::string url = base + "/subscribe";
    // The weak pointer expires with the component, so a late answer never reaches a destroyed
    // object.
    auto done = [life = std::weak_ptr<bool>(alive_), this](platform::HttpResult r) {
        if (life.lock()) Answered(r);
    };
    if (!platform::IsSafeServiceAddress(url)) {
        // The name and the address go nowhere but to an https service (or this machine).
        engine::Log::Warning("newsletter: the service address is neither https nor this machine; nothing sent");
        platform::HttpResult r;
        r.error = "unsafe service address";
        // Posted rather than called at once, because Answered clears request_. The empty transfer
        // set below keeps the form busy until then; a direct call would run first and leave
        // request_ set, blocking later sends.
        engine().mainThread().Post([done, r] { done(r); });
        request_ = std::make_unique<platform::HttpTransfer>();
        return;
    }
    const double timeout = settings.GetSeconds("newsletter_timeout_seconds", kTimeoutSeconds, 1, 120);
    request_ = platform::HttpClient::Current().PostForm(
        url, Fields(name, email, PlayerPrefs::GetString("language", "Engleski")), timeout, done);
}

void EmailSubscription::Answered(const platform::HttpResult& r) {
    // Cleared first on both outcomes, so that another attempt is possible after a failure.
    request_.reset();
    if (!r.ok) {
        engine::Log::Info("newsletter: the subscription failed (", r.error, ")");
        Log("Subscribe: Subscribe Greska");
        Show(loader, false);
        FieldsEnabled(true);
        return;
    }
    StopTask("LowerForm");
    // Keeps an end-of-edit from activating the other field while the form is being left.
    prebacio = true;
    Log("Subscribe: Subscribe Uspesan");
    PlayerPrefs::SetInt("subscribeovao", 1);
    OpenCoinsShop();
    // Every success is recorded and leads to the shop, but a repeated one stops here without
    // coins.
    if (PlayerPrefs::GetInt(kRewardPaidKey, 0) == 1) {
        engine::Log::Info("newsletter: the subscription reward was paid on this install before");
        return;
    }
    // Marked as paid before the amounts are set, so a later success on this install cannot pay
    // again.
    PlayerPrefs::SetInt(kRewardPaidKey, 1);
    ConstSet::coinsfromminigames = kReward;
    ConstSet::miniGamesReward = true;
    ConstSet::watchedVideoCoinsReward = kReward;
    if (controlFlow) controlFlow->DialogRewardFBVideoTWVK("subscription");
}
