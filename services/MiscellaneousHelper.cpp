/*
 * Stands between the game and the device services: it passes on network, volume, toast, link and
 * permission requests, and turns the answers into the form the screens expect. Links, shared
 * pictures and mails must meet fixed rules before they leave the game. Install checks go through
 * GamePackage and IsPackageInstalled; their results reach the Comunication hub name by name, or
 * the cross-promotion tiles as one string. Nothing is remembered between calls, so each one asks
 * the current platform services afresh.
 */
#include "services/MiscellaneousHelper.hpp"

#include <algorithm>
#include <filesystem>

#include "core/ConstSet.hpp"
#include "core/Languages.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/RegularFile.hpp"
#include "engine/Texture2D.hpp"
#include "engine/Resources.hpp"
#include "engine/TextMeasure.hpp"
#include "platform/DeviceHelper.hpp"
#include "platform/Links.hpp"
#include "platform/Permissions.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"
#include "services/Comunication.hpp"
#include "services/TextWrap.hpp"
#include "ui/DownloadControll.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"

namespace fs = std::filesystem;

bool MiscellaneousHelper::HasNetworkConnection() { return platform::DeviceHelper::Current().HasNetworkConnection(); }
std::optional<int> MiscellaneousHelper::ReturnDeviceVolumeLevel() {
    auto v = platform::DeviceHelper::Current().ReturnDeviceVolumeLevel();
    // Both ends, 0 and kMaxVolumeStep, are valid steps. Anything outside becomes nullopt, so
    // callers handle a single form of "unknown".
    if (v && (*v < 0 || *v > platform::DeviceHelper::kMaxVolumeStep)) {
        engine::Log::Warning("device: volume step ", *v, " is out of range; treated as unreadable");
        return std::nullopt;
    }
    return v;
}
void MiscellaneousHelper::OpenSettingsMicrophone() { platform::DeviceHelper::Current().OpenSettingsMicrophone(); }
void MiscellaneousHelper::OpenSettingsWifi() { platform::DeviceHelper::Current().OpenSettingsWifi(); }
void MiscellaneousHelper::ShowToastMessage(const std::string& m) { platform::DeviceHelper::Current().ShowToastMessage(m); }

namespace {
// The message broken into the lines that let the toast draw it largest.
std::string ToastLines(const std::string& text, const std::string& language) {
    using platform::DeviceHelper;
    std::string best = text;
    float bestScale = 0;
    // Tries wrap widths from half to twice the toast's width and measures each result. Lines twice
    // as wide as the toast would be drawn at 0.5, while a wrap that fits both ways reaches the cap
    // of 1. The lower bounds on width and height prevent a division by zero for empty text.
    for (float ems = DeviceHelper::kToastWidthEms * 0.5f; ems <= DeviceHelper::kToastWidthEms * 2; ems += 1) {
        const std::string lines = ui::WrapToWidth(text, language, ems);
        const engine::TextExtent size = engine::ShapedExtent(lines, language);
        const float scale = std::min({1.0f, DeviceHelper::kToastWidthEms / std::max(size.width, 1e-3f),
                                      DeviceHelper::kToastHeightEms / std::max(size.height, 1e-3f)});
        // The small margin keeps rounding noise from replacing an equal result, so among ties the
        // narrowest wrap wins.
        if (scale > bestScale + 1e-4f) {
            best = lines;
            bestScale = scale;
        }
    }
    return best;
}

void SayNothingOpensLinks() {
    const std::string language = Languages::Current();
    const std::string text = ToastLines(Localization::GetText2(TextIds::kNoLinkOpener), language);
    // The language goes along with the text because the lines were measured with that language's
    // shaping.
    platform::DeviceHelper::Current().ShowToastMessage(text, language);
}
}  // namespace

bool MiscellaneousHelper::OpenLink(const std::string& url) {
    if (platform::Links::Current().Open(url)) return true;
    // A refused address was never the opener's to take.
    if (platform::IsAllowedLink(url)) SayNothingOpensLinks();
    return false;
}

// Works as OpenLink does, but with the rule for app links deciding whether the player is told that
// no opener was found.
bool MiscellaneousHelper::OpenAppLink(const std::string& url) {
    if (platform::Links::Current().OpenAppLink(url)) return true;
    if (platform::IsAllowedAppLink(url)) SayNothingOpensLinks();
    return false;
}
bool MiscellaneousHelper::IsPackageInstalled(const std::string& p) {
    // An empty name counts as not installed without asking the device; GamePackage relies on this
    // for games it does not know.
    return !p.empty() && platform::DeviceHelper::Current().IsPackageInstalled(p);
}
void MiscellaneousHelper::MoveAppToBackground(const std::string&) { platform::DeviceHelper::Current().MoveAppToBackground(); }

bool MiscellaneousHelper::LaunchPackage(const std::string& package) {
    if (!IsPackageInstalled(package)) return false;
    engine::Log::Info("device: starting ", package);
    return true;
}

// Only names listed in `kGames` reach the settings, under the key "package_" plus the name; others
// give an empty package.
std::string MiscellaneousHelper::GamePackage(std::string_view game) {
    for (auto g : kGames)
        if (g == game) return platform::Settings::Current().Get("package_" + std::string(g));
    return {};
}

// Reports every listed app, then every game, to the hub as installed or not. An app with several
// packages counts as installed when one of them is found.
void MiscellaneousHelper::ProveriInstaliraneAplikacije() {
    struct App {
        const char* name;
        std::vector<const char*> packages;
    };
    static const App apps[] = {
        {"youtube", {"com.google.android.youtube"}},
        {"Twitter", {"com.twitter.android"}},
        {"Facebook", {"com.facebook.katana"}},
        {"vkontakte", {"com.vkontakte.android"}},
        {"instagram", {"com.instagram.android"}},
        {"line", {"jp.naver.line.android"}},
        {"viber", {"com.viber.voip"}},
        {"telegram", {"org.telegram.messenger", "org.thunderdog.challegram", "org.telegram.multi", "ru.telegramrus.call"}},
    };
    auto answer = [](const std::string& name, bool installed) {
        // The hub is looked up again for each answer, since handling the previous one may have
        // removed it. False ends the whole run.
        if (!Comunication::cs) return false;
        if (installed) Comunication::cs->PodesavamAkoImaInstalirane(name);
        else Comunication::cs->PodesavamAkoNemaInstalirane(name);
        return true;
    };
    for (const App& a : apps) {
        bool installed = false;
        for (const char* p : a.packages)
            if (IsPackageInstalled(p)) {
                installed = true;
                break;
            }
        if (!answer(a.name, installed)) return;
    }
    for (auto g : kGames)
        if (!answer(std::string(g), IsPackageInstalled(GamePackage(g)))) return;
}

// One letter per game in the order of `kGames`, 'i' for installed and 'n' for not: with three
// games and only the second installed, the result is "nin". The receiver matches letters to games
// by position, so the order matters.
std::string MiscellaneousHelper::DownloadStates() {
    std::string states;
    for (auto g : kGames) states += IsPackageInstalled(GamePackage(g)) ? 'i' : 'n';
    return states;
}

void MiscellaneousHelper::ProveriDownload() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    std::string states = DownloadStates();
    // The answer goes to the tiles alone: another screen's "SetIcons" (the level-up items)
    // must not run on a device answer, and roots without tiles are no missed call.
    if (auto* tiles = e->FindObjectOfType<DownloadControll>()) tiles->gameObject().SendMessage("SetIcons", states);
    else engine::Log::Debug("device: no cross-promotion tiles are shown");
}

// Calls one of the three callbacks, with an empty string. If the permission is already held,
// `granted` runs before this method returns, so callers must have their state ready beforehand.
void MiscellaneousHelper::CheckAndRequestPermission(const std::string& permission, Callback granted, Callback denied,
                                                    Callback deniedForGood) {
    engine::Log::Debug("permissions: checking ", permission);
    auto& p = platform::Permissions::Current();
    if (p.IsGranted(permission)) {
        if (granted) granted("");
        return;
    }
    // The callbacks are captured by copy, because the answer may come after this call and its
    // parameters are gone.
    p.Request(permission, [granted, denied, deniedForGood](platform::PermissionAnswer a) {
        const Callback& c = a == platform::PermissionAnswer::Granted  ? granted
                            : a == platform::PermissionAnswer::Denied ? denied
                                                                      : deniedForGood;
        if (c) c("");
    });
}

namespace {
// "Photo0<n>.png", the only names the game gives its photos.
bool IsPhotoName(const std::string& name) {
    // The length test demands at least one digit between the 6-character start and the 4-character
    // end: "Photo07.png" has 11 characters and passes, "Photo0.png" has 10 and fails. The limit of
    // 32 leaves room for up to 22 digits.
    constexpr std::string_view kStart = "Photo0", kEnd = ".png";
    if (name.size() <= kStart.size() + kEnd.size() || name.size() > 32 || !name.starts_with(kStart) ||
        !name.ends_with(kEnd))
        return false;
    for (std::size_t i = kStart.size(); i < name.size() - kEnd.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// Compares the paths with links and ".." resolved, so two spellings of one folder match. A path
// that cannot be resolved counts as different, which refuses the share.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec, ec2;
    const fs::path ca = fs::weakly_canonical(a, ec), cb = fs::weakly_canonical(b, ec2);
    return !ec && !ec2 && ca == cb;
}
}  // namespace

// Accepts two kinds of file: a numbered photo directly in `ConstSet::path` that reads as a PNG,
// and "featured.jpg" in the data folder's "temp_image_folder". Everything else is refused.
bool MiscellaneousHelper::MaySharePicture(const std::string& imagePath) {
    if (imagePath.empty() || imagePath.size() > 4096) return false;
    const fs::path file(imagePath);
    const std::string name = file.filename().string();
    // The folder is compared resolved; the file itself is read without following a
    // link and must have no other name, so what is shared is the game's own file.
    if (!ConstSet::path.empty() && IsPhotoName(name) && SameFolder(file.parent_path(), ConstSet::path))
        return engine::Texture2D::ReadPngFile(imagePath, false).has_value();
    const std::string dataDir = engine::Application::persistentDataPath();
    // With an empty data folder the joined path would be relative and resolve against the working
    // directory, hence the first test.
    if (!dataDir.empty() && name == "featured.jpg" &&
        SameFolder(file.parent_path(), fs::path(dataDir) / "temp_image_folder")) {
        engine::RegularFile f = engine::RegularFile::Open(file, false);
        return f.ok() && f.links() == 1 && f.size() <= engine::Texture2D::kMaxFileBytes;
    }
    return false;
}

// True means the picture was handed to the share sheet, not that it was shared. On refusal the
// result is false and `done` is never called, so callers must handle that case themselves.
bool MiscellaneousHelper::Share_Image(const std::string& imagePath, const std::string& packageName,
                                      const std::string& text, std::function<void(bool)> done) {
    if (!MaySharePicture(imagePath)) {
        engine::Log::Warning("share: refused a file that is not one of the game's photos or its share picture");
        return false;
    }
    platform::ShareSheet::Current().Share({fs::path(imagePath), packageName, text}, std::move(done));
    return true;
}

// Percent-encodes the text byte by byte, so "é" becomes "%C3%A9" and a line break "%0A".
std::string MiscellaneousHelper::MyEscapeURL(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    // A typed plus is already "%2B" here, so each '+' left stands for a space and can become
    // "%20": "a+b c" goes through "a%2Bb+c" to "a%2Bb%20c".
    std::string spaced;
    for (char c : out) {
        if (c == '+') spaced += "%20";
        else spaced += c;
    }
    return spaced;
}

// The device texts are escaped, so an '&' in a device name cannot end the body field early. The
// address itself is inserted unescaped, which is why SendEmail tests it first.
std::string MiscellaneousHelper::FeedbackMailAddress() {
    platform::DeviceInfo d = platform::DeviceHelper::Current().Info();
    std::string body = MyEscapeURL("Debug-Info: \n") + MyEscapeURL("Device Model: " + d.model + "\n") +
                       MyEscapeURL("Device Name: " + d.name + "\n") + MyEscapeURL("Device Type: " + d.type + "\n") +
                       MyEscapeURL("Operating System: " + d.operatingSystem + "\n");
    return "mailto:" + platform::Settings::Current().Get("support_email") + "?subject=" +
           MyEscapeURL("Vellop Android OS Feedback") + "&body=" + body;
}

void MiscellaneousHelper::SendEmail() {
    if (!platform::IsMailAddress(platform::Settings::Current().Get("support_email"))) {
        engine::Log::Warning("device: the support address is not a plain mail address; no mail opened");
        return;
    }
    std::string url = FeedbackMailAddress();
    // The second test covers the finished link, including its length and escaped parts as far as
    // IsAllowedLink judges them; only then may OpenLink have it.
    if (!platform::IsAllowedLink(url)) {
        engine::Log::Warning("device: the support address is not set; no mail opened");
        return;
    }
    OpenLink(url);
}
