#include "services/Comunication.hpp"

#include <filesystem>

#include "core/ConstSet.hpp"
#include "core/Languages.hpp"
#include "core/PlayerData.hpp"
#include "core/PrefsArrays.hpp"
#include "core/StoredDate.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "platform/Analytics.hpp"
#include "platform/Links.hpp"
#include "platform/Permissions.hpp"
#include "platform/Settings.hpp"
#include "services/ControlNotifications.hpp"
#include "services/FirebaseSve.hpp"
#include "services/GPlayScript.hpp"
#include "services/MiscellaneousHelper.hpp"
#include "ui/CallByName.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/MediatorAnimatorController.hpp"

using engine::PlayerPrefs;

Comunication* Comunication::cs = nullptr;
bool Comunication::Chartboost = false;
bool Comunication::ImaNet = false;
bool Comunication::noviRate = false;
bool Comunication::moguNotifikacije = true;
bool Comunication::blockListeningVideo = false;
bool Comunication::microphonePermission = true;
std::function<int()> Comunication::shownPhoto;

namespace {
constexpr int kMainScene = 1;
constexpr int kTutorialScene = 11;
constexpr int kBrushingScene = 12;

// Sends a message to an object the game means as optional: nothing when the object
// is not there; a shown object that has no such receiver is logged by the engine.
void SendIfThere(engine::Engine& e, std::string_view object, std::string_view method, const engine::MessageArg& arg = {}) {
    if (e.Find(object)) e.SendMessageTo(object, method, arg);
}
}  // namespace

void Comunication::ResetStatics() {
    cs = nullptr;
    Chartboost = false;
    ImaNet = false;
    noviRate = false;
    moguNotifikacije = true;
    blockListeningVideo = false;
    microphonePermission = true;
    shownPhoto = nullptr;
}

Comunication::Comunication() {
    // Lifecycle and start-up chain.
    Expose("UvodnaReklamaKraj", &Comunication::UvodnaReklamaKraj);
    Expose("UpaliLoader", &Comunication::UpaliLoader);
    Expose("PodesiJezik", &Comunication::PodesiJezik);
    Expose("UpaliIgru", &Comunication::UpaliIgru);
    Expose("PodesiNaPocetku", &Comunication::PodesiNaPocetku);
    Expose("ProveraDozvola", &Comunication::ProveraDozvola);
    Expose("Scrub", &Comunication::Scrub);
    Expose("UcitajGlavnuScenu", &Comunication::UcitajGlavnuScenu);
    Expose("CancelNotifications", &Comunication::CancelNotifications);
    // Native messages, permissions, cloud saves, scores.
    Expose("ImaPermisiju", &Comunication::ImaPermisiju);
    Expose("NemaPermisiju", &Comunication::NemaPermisiju);
    Expose("PrikaziPrviDijalog", &Comunication::PrikaziPrviDijalog);
    Expose("PrikaziDrugiDijalog", &Comunication::PrikaziDrugiDijalog);
    Expose("PozoviPermisijuMicrophone", &Comunication::PozoviPermisijuMicrophone);
    Expose("GoToSettingsMicrophone", &Comunication::GoToSettingsMicrophone);
    Expose("OsveziGaleriju", &Comunication::OsveziGaleriju);
    Expose("PozoviPermisijuExternalStorage", &Comunication::NothingToDo);
    Expose("GoToSettingsExternalStorage", &Comunication::NothingToDo);
    Expose("ProveriPermisijuExternalStorage", &Comunication::NothingToDo);
    Expose("ScoreZaSmash", &Comunication::ScoreZaSmash);
    Expose("ScoreZaFlappy", &Comunication::ScoreZaFlappy);
    Expose("ScoreZaSpikes", &Comunication::ScoreZaSpikes);
    Expose("ScoreZaSnakes", &Comunication::ScoreZaSnakes);
    Expose("ScoreZaWatchOut", &Comunication::ScoreZaWatchOut);
    Expose("ScoreZaJump", &Comunication::ScoreZaJump);
    Expose("ScoreZaMajmune", &Comunication::ScoreZaMajmune);
    Expose("SnimiFajloveSaClauda", &Comunication::SnimiFajloveSaClauda);
    Expose("SnimljeniSuFajloviSaClauda", &Comunication::SnimljeniSuFajloviSaClauda);
    Expose("ProveriBrojSnimljenihFajlova", &Comunication::ProveriBrojSnimljenihFajlova);
    Expose("UspesnoSnimljenoNaClaud", &Comunication::UspesnoSnimljenoNaClaud);
    Expose("GreskaUSnimanju", &Comunication::GreskaUSnimanju);
    Expose("NijeDostupanClaud", &Comunication::NijeDostupanClaud);
    Expose("ProveraInterneta", &Comunication::ProveraInterneta);
    Expose("ProverioNet", &Comunication::ProverioNet);
    Expose("ProverioUpdate", &Comunication::ProverioUpdate);
    Expose("ProveriUpdate", &Comunication::NothingToDo);
    Expose("NoviRate", &Comunication::NoviRate);
    Expose("RazneFunkcije", &Comunication::RazneFunkcije);
    Expose("OnemoguciResume", &Comunication::OnemoguciResume);
    Expose("SendAppToBackground", &Comunication::SendAppToBackground);
    Expose("ErrorDialogAS", &Comunication::ErrorDialogAS);
    Expose("ChartboostOn", &Comunication::ChartboostOn);
    Expose("ChartboostOff", &Comunication::ChartboostOff);
    Expose("SkloniChartboost", &Comunication::SkloniChartboost);
    Expose("PodesiChatHead", &Comunication::PodesiChatHead);
    Expose("Tvitni", &Comunication::Tvitni);
    // Links, shares, installed apps, social rewards.
    Expose("PodesiShopInstalirane", &Comunication::PodesiShopInstalirane);
    Expose("PodesavamAkoImaInstalirane", &Comunication::PodesavamAkoImaInstalirane);
    Expose("PodesavamAkoNemaInstalirane", &Comunication::PodesavamAkoNemaInstalirane);
    Expose("ProveriDownload", &Comunication::ProveriDownload);
    Expose("PodesiIkoniceNakonProvere", &Comunication::PodesiIkoniceNakonProvere);
    Expose("OtvoriIgru", &Comunication::OtvoriIgru);
    Expose("Rate", &Comunication::Rate);
    Expose("MoreGames", &Comunication::MoreGames);
    Expose("ContactUs", &Comunication::ContactUs);
    Expose("OpenPrivacy", &Comunication::OpenPrivacy);
    Expose("CallFAQ", &Comunication::CallFAQ);
    Expose("OtvoriLink", &Comunication::OtvoriLink);
    Expose("InstagramShareSlike", &Comunication::InstagramShareSlike);
    Expose("TwitterShareSlike", &Comunication::TwitterShareSlike);
    Expose("FaceShareSlike", &Comunication::FaceShareSlike);
    Expose("DefaultShareSlike", &Comunication::DefaultShareSlike);
    Expose("TumbrlShareSlike", &Comunication::TumbrlShareSlike);
    Expose("UspesanFacebookShareShop", &Comunication::UspesanFacebookShareShop);
    Expose("UspesanInstaShareShop", &Comunication::UspesanInstaShareShop);
    Expose("UspesanTwitterShareShop", &Comunication::UspesanTwitterShareShop);
    Expose("UspesanDefaultShareShop", &Comunication::UspesanDefaultShareShop);
    Expose("CallFollowVK", &Comunication::CallFollowVK);
    Expose("CallSubscribeYoutube", &Comunication::CallSubscribeYoutube);
    Expose("CallFBLikeCompany", &Comunication::CallFBLikeCompany);
    Expose("CallFBLikePage", &Comunication::CallFBLikePage);
    Expose("CallShareGame", &Comunication::CallShareGame);
    Expose("CallTweet", &Comunication::CallTweet);
    Expose("CallFollowOnTwitter", &Comunication::CallFollowOnTwitter);
    Expose("CallGoogleInvite", &Comunication::CallGoogleInvite);
    Expose("ZapratioVK", &Comunication::ZapratioVK);
    Expose("SubscribovaoYT", &Comunication::SubscribovaoYT);
    Expose("LajkovaoCompany", &Comunication::LajkovaoCompany);
    Expose("LajkovaoPage", &Comunication::LajkovaoPage);
    Expose("ShareovaoGame", &Comunication::ShareovaoGame);
    Expose("Tvitovao", &Comunication::Tvitovao);
    Expose("ZapratioTW", &Comunication::ZapratioTW);
    Expose("GoogleInviteSuccesfull", &Comunication::GoogleInviteSuccesfull);
    Expose("ProveriShopDugmice", &Comunication::ProveriShopDugmice);
    Expose("Invajtovao", &Comunication::Invajtovao);
    // Analytics.
    Expose("LogujFirebase", &Comunication::LogujFirebase);
    Expose("LogujAppsFlyer", &Comunication::LogujAppsFlyer);
    Expose("LogujFlurryDogadjaj", &Comunication::LogujFlurryDogadjaj);
    Expose("LogujDogadjaj", &Comunication::LogujDogadjaj);
    Expose("LogujFBDogadjaj", &Comunication::LogujFBDogadjaj);
    Expose("LogujFlurry", &Comunication::LogujFlurry);
}

// ---------------------------------------------------------------- lifecycle

void Comunication::Awake() {
    if (cs && cs != this) {
        engine().Destroy(&gameObject());
        return;
    }
    cs = this;
    engine().DontDestroyOnLoad(&gameObject());
    if (!hookAdded_) {
        hookAdded_ = true;
        engine::Engine* eng = &engine();
        std::uint64_t self = gameObject().id();
        // The hook outlives this hub if it is destroyed; it finds it by id or does nothing.
        eng->OnSceneLoaded([eng, self](int index) {
            engine::GameObject* g = eng->Lookup(self);
            Comunication* hub = g && !g->destroyed() ? g->GetComponent<Comunication>() : nullptr;
            if (hub && hub == cs) hub->OnSceneLoaded(index);
        });
    }
}

void Comunication::Start() {
    if (cs != this) return;
    engine().DontDestroyOnLoad(&gameObject());
}

void Comunication::OnDestroy() {
    if (cs == this) cs = nullptr;
}

engine::GameObject* Comunication::Resolve(std::uint64_t id) const {
    if (!id) return nullptr;
    engine::GameObject* g = engine().Lookup(id);
    return g && !g->destroyed() ? g : nullptr;
}

void Comunication::SetLoader(engine::GameObject* g) { loader_ = g ? g->id() : 0; }
void Comunication::SetScoreReceiver(GPlayScript* glue) { scoreGlue_ = glue ? glue->gameObject().id() : 0; }
engine::GameObject* Comunication::loader() const { return Resolve(loader_); }
ControlFlow* Comunication::controlFlow() const {
    engine::GameObject* g = Resolve(controlFlow_);
    return g ? g->GetComponent<ControlFlow>() : nullptr;
}

void Comunication::OnSceneLoaded(int buildIndex) {
    CancelNotifications();
    if (buildIndex != kMainScene) return;
    if (auto* m = MediatorAnimatorController::Find()) {
        if (m->controlFlow) controlFlow_ = m->controlFlow->gameObject().id();
        if (m->LoaderGoogleGlavna) loader_ = m->LoaderGoogleGlavna->id();
    }
}

void Comunication::OnApplicationPause(bool paused) {
    if (!paused && cs == this) OnResume();
}

void Comunication::OnResume() {
    if (engine().activeScene() == kMainScene)
        if (auto* m = MediatorAnimatorController::Find(); m && m->controlFlow) controlFlow_ = m->controlFlow->gameObject().id();
    ProveraInterneta();
    PodesiShopInstalirane();
    ProveriShopDugmice();
    moguNotifikacije = true;
}

// ---------------------------------------------------------------- start-up chain

void Comunication::UvodnaReklamaKraj(std::string) {
    // The chain runs once per launch, whichever of the entry screen's endings calls first.
    if (poceoUcitavanjeScene) {
        engine::Log::Info("hub: the start-up set-up has already run; this hand-over changes nothing");
        return;
    }
    UpaliLoader("");
    std::optional<int> volume = MiscellaneousHelper::ReturnDeviceVolumeLevel();
    if (!volume) {
        engine::Log::Info("hub: the device volume cannot be read; starting without the volume hint");
        UpaliIgru("nepali");
        return;
    }
    PodesiJezik(PlayerPrefs::GetString("language", "Engleski"));
    UpaliIgru(*volume < 3 ? "pali" : "nepali");
}

void Comunication::UpaliLoader(std::string) {
    LogujPrviPut("ftu1_6_loading_screen_imp");
    if (engine::GameObject* l = loader()) l->SetActive(true);
    else engine::Log::Warning("hub: no loading screen in this scene; the start-up chain cannot load the game");
}

void Comunication::PodesiJezik(std::string jezik) {
    poceoUcitavanjeScene = true;
    if (PlayerPrefs::HasKey("language")) return;
    // The name comes from the native side or the store: only a known language reaches a path.
    PlayerPrefs::SetString("language", Languages::Sanitize(jezik));
}

void Comunication::UpaliIgru(std::string pom) {
    poceoUcitavanjeScene = true;
    moguNotifikacije = true;
    PodesiNaPocetku();
    ConstSet::showVolumeAndroid = pom == "pali" && PlayerPrefs::GetInt("sessionindex", 0) != 1;
    if (PlayerPrefs::HasKey("TutorialShown")) {
        if (pom == "scrub") ConstSet::sceneIndexToLoad = kBrushingScene;
        else if (!scrub) ConstSet::sceneIndexToLoad = kMainScene;
    } else {
        PlayerPrefs::SetString("TutorialShown", "aaa");
        ConstSet::sceneIndexToLoad = kTutorialScene;
    }
    engine::Log::Info("hub: start-up chooses scene ", ConstSet::sceneIndexToLoad);
}

void Comunication::PodesiNaPocetku() {
    int sesija = PlayerPrefs::GetInt("Sesija", 0);
    if (sesija != 4) ++sesija;
    PlayerPrefs::SetInt("Sesija", sesija);
    if (!PlayerPrefs::HasKey("PrviPut")) {
        std::vector<int> stock = PrefsArrays::GetIntArray("kolicinaNamirnicaPotions", 0, 4);
        stock.resize(4, 0);
        for (int i = 0; i < 4; ++i) kolicinaNamirnicaPotions[i] = stock[std::size_t(i)];
        kolicinaNamirnicaPotions[int(ConstSet::Potions::SkipSleep)] += 1;
        PrefsArrays::SetIntArray("kolicinaNamirnicaPotions",
                                 {kolicinaNamirnicaPotions, kolicinaNamirnicaPotions + 4});
        StoredDate::Save("VremePrvogPaljenjaRetention", engine::Clock::Now());
        PlayerPrefs::SetString("PrviPut", "sad");
        PlayerPrefs::SetInt("brojKoina", 0);
        PlayerPrefs::SetInt("LeftToSleep", 0);
        StoredDate::Save("OldExitTime", engine::Clock::Now());
        PlayerPrefs::Save();
    }
    ProveraInterneta();
    ProveraDozvola();
    MiscellaneousHelper::ProveriInstaliraneAplikacije();
}

void Comunication::ProveraDozvola() {
    ConstSet::notificationOn = PlayerPrefs::GetInt("NotificationOn", 1) == 1;
    engine::AudioListener::SetMixerVolumeDb(PlayerPrefs::GetInt("soundOn", 1) == 1 ? 0.0f : -80.0f);
}

void Comunication::Scrub(std::string) {
    ConstSet::sceneIndexToLoad = kBrushingScene;
    if (engine::GameObject* l = loader()) {
        scrub = true;
        l->SetActive(true);
    }
}

void Comunication::UcitajGlavnuScenu() {
    if (poceoUcitavanjeScene) return;
    UpaliIgru("sadsa");
}

void Comunication::CancelNotifications() {
    if (auto* planner = engine().FindObjectOfType<ControlNotifications>(true)) planner->CancelNotifications();
    else engine::Log::Debug("hub: no reminder planner in this scene; nothing to cancel");
}

// ---------------------------------------------------------------- permissions

bool Comunication::CheckMicPermision() {
    microphonePermission = platform::Permissions::Current().IsGranted(platform::Permissions::kMicrophone);
    return microphonePermission;
}

void Comunication::PermissionAnswered(const std::string& arg, bool granted) {
    LogujPrviPut("ftu1_30_mic_allow_click", granted ? "ok" : "cancel");
    if (arg == "microphone")
        SendIfThere(engine(), "PermissionsCheckThenStart", granted ? "ImaPermisijuMikrofon" : "NemaPermisijuMikrofon");
}

void Comunication::ImaPermisiju(std::string arg) { PermissionAnswered(arg, true); }
void Comunication::NemaPermisiju(std::string arg) { PermissionAnswered(arg, false); }

void Comunication::PrikaziPrviDijalog(std::string arg) {
    if (arg != "microphone") return;
    if (engine::GameObject* g = mikrofonEkranAndroid) g->SetActive(true);
    else engine::Log::Warning("hub: the first microphone screen is not in this build");
}

void Comunication::PrikaziDrugiDijalog(std::string arg) {
    if (arg != "microphone") return;
    if (engine::GameObject* g = mikrofonEkranAndroid2) g->SetActive(true);
    else engine::Log::Warning("hub: the second microphone screen is not in this build");
}

void Comunication::PozoviPermisijuMicrophone() {
    // The answers come back as messages to the hub, as the phone's permission dialog sends them.
    auto answer = [](const char* method) {
        return [method](const std::string&) {
            if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->SendMessageTo("Comunication", method, std::string("microphone"));
        };
    };
    MiscellaneousHelper::CheckAndRequestPermission(platform::Permissions::kMicrophone, answer("ImaPermisiju"),
                                                   answer("NemaPermisiju"), answer("NemaPermisiju"));
}

void Comunication::GoToSettingsMicrophone() { MiscellaneousHelper::OpenSettingsMicrophone(); }

void Comunication::OsveziGaleriju(std::string) {
    if (PlayerPrefs::HasKey("pitaoZaWriteExtPermisiju")) return;
    PlayerPrefs::SetString("pitaoZaWriteExtPermisiju", "aaa");
    MiscellaneousHelper::CheckAndRequestPermission(
        platform::Permissions::kWriteStorage,
        [](const std::string&) {
            if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->SendMessageTo("Comunication", "ImaPermisiju", std::string("writeExternal"));
        },
        nullptr, nullptr);
}

// ---------------------------------------------------------------- scores and saves

void Comunication::ScoreFor(int board, int score) {
    GPlayScript* glue = nullptr;
    if (engine::GameObject* g = Resolve(scoreGlue_)) glue = g->GetComponent<GPlayScript>();
    if (!glue)
        if (engine::GameObject* g = engine().Find("GooglePlay")) glue = g->GetComponent<GPlayScript>();
    if (!glue) {
        engine::Log::Debug("hub: no games service here; score ", score, " for leaderboard ", board, " not published");
        return;
    }
    glue->PublishScore(board, score);
}

void Comunication::ScoreZaSmash(int s) { ScoreFor(0, s); }
void Comunication::ScoreZaFlappy(int s) { ScoreFor(1, s); }
void Comunication::ScoreZaSpikes(int s) { ScoreFor(2, s); }
void Comunication::ScoreZaSnakes(int s) { ScoreFor(3, s); }
void Comunication::ScoreZaWatchOut(int s) { ScoreFor(4, s); }
void Comunication::ScoreZaJump(int s) { ScoreFor(5, s); }
void Comunication::ScoreZaMajmune(int s) { ScoreFor(6, s); }

void Comunication::SnimiFajloveSaClauda() { Invoke("ProveriBrojSnimljenihFajlova", kSlotCountDelay); }
void Comunication::SnimljeniSuFajloviSaClauda(std::string) { ProveriBrojSnimljenihFajlova(); }

void Comunication::ProveriBrojSnimljenihFajlova() {
    std::string dir = engine::Application::persistentDataPath();
    if (!dir.empty()) {
        std::error_code ec;
        while (brojFajlova <= kMaxSlotFile &&
               std::filesystem::is_regular_file(dir + "/playerInfo" + std::to_string(brojFajlova) + ".dat", ec)) {
            ++brojFajlova;
            ++brojNadjenih;
        }
    }
    PlayerPrefs::SetInt("brojSacuvanihProgresa", brojNadjenih);
    SendIfThere(engine(), "SaveGame", "PodesiLoadSaveEkranNaPocetku", brojNadjenih);
}

void Comunication::UspesnoSnimljenoNaClaud(std::string) { SendIfThere(engine(), "ControlFlow", "DialogSuccessfulSave"); }
void Comunication::GreskaUSnimanju(std::string) { SendIfThere(engine(), "ControlFlow", "DialogErrorSaving"); }
void Comunication::NijeDostupanClaud(std::string) { SendIfThere(engine(), "ControlFlow", "DialogCheckInternetConn"); }

// ---------------------------------------------------------------- small switches

void Comunication::ProveraInterneta() {
    ImaNet = MiscellaneousHelper::HasNetworkConnection();
    engine::Log::Debug("hub: network ", ImaNet ? "available" : "not available");
}
void Comunication::ProverioNet(std::string arg) { ImaNet = arg == "ima"; }
void Comunication::ProverioUpdate() { SendIfThere(engine(), "SofrwareCheck", "ImaUpdate"); }
void Comunication::NoviRate(std::string arg) { noviRate = arg == "novi"; }
void Comunication::RazneFunkcije(std::string) { moguNotifikacije = false; }
void Comunication::OnemoguciResume() { moguNotifikacije = false; }
void Comunication::SendAppToBackground() { MiscellaneousHelper::MoveAppToBackground("a"); }
void Comunication::ErrorDialogAS(std::string) { MiscellaneousHelper::ShowToastMessage("Please try again later"); }
void Comunication::ChartboostOn(std::string) { Chartboost = true; }
void Comunication::ChartboostOff(std::string) { Chartboost = false; }

// ---------------------------------------------------------------- analytics

void Comunication::LogujFirebase(std::string name) {
    engine::Log::Debug("hub: analytics event ", name);
    if (!FirebaseSve::firebaseSve) {
        engine::Log::Error("hub: no analytics starter is running; the event ", name, " is dropped");
        return;
    }
    FirebaseSve::firebaseSve->LogujFirebase(name);
}

void Comunication::LogujFirebaseParameter(const std::string& name, const std::string& value) {
    engine::Log::Debug("hub: analytics event ", name, " with a value");
    if (!FirebaseSve::firebaseSve) {
        engine::Log::Error("hub: no analytics starter is running; the event ", name, " is dropped");
        return;
    }
    FirebaseSve::firebaseSve->LogujFirebaseParam(name, value);
}

void Comunication::LogujAppsFlyer(std::string name) {
    platform::Analytics::Current().Log({"attribution", name, "", ""});
}

void Comunication::LogujFlurryDogadjaj(std::string text) { engine::Log::Debug("event: ", text); }
void Comunication::LogujDogadjaj(std::string text) { engine::Log::Debug("event: ", text); }

bool Comunication::LogujPrviPut(const std::string& name, const std::string& value) {
    if (!ConstSet::firstTimeUser || PlayerPrefs::HasKey(name)) return false;
    PlayerPrefs::SetString(name, "asd");
    if (value.empty()) LogujFirebase(name);
    else LogujFirebaseParameter(name, value);
    return true;
}

// ---------------------------------------------------------------- installed apps

void Comunication::PodesiShopInstalirane() { MiscellaneousHelper::ProveriInstaliraneAplikacije(); }

namespace {
bool* InstalledFlag(const std::string& app) {
    struct Row {
        const char* name;
        bool* flag;
    };
    static const Row rows[] = {
        {"Facebook", &ConstSet::hasFBapp}, {"Twitter", &ConstSet::hasTWapp},     {"vkontakte", &ConstSet::hasVKapp},
        {"youtube", &ConstSet::hasYTapp},  {"instagram", &ConstSet::hasINapp},   {"line", &ConstSet::hasLNapp},
        {"viber", &ConstSet::hasVBapp},    {"telegram", &ConstSet::hasTGapp},    {"Oskil", &ConstSet::hasOskil},
        {"Lunabel", &ConstSet::hasLunabel}, {"Vinsy", &ConstSet::hasVinsy},      {"Pirra", &ConstSet::hasPirra},
        {"Dablo", &ConstSet::hasDablo},
    };
    for (const Row& r : rows)
        if (app == r.name) return r.flag;
    return nullptr;
}
}  // namespace

void Comunication::PodesavamAkoImaInstalirane(std::string app) {
    if (bool* f = InstalledFlag(app)) *f = true;
    if (app == "Dablo") PodesiIkoniceNakonProvere("");
}

void Comunication::PodesavamAkoNemaInstalirane(std::string app) {
    if (bool* f = InstalledFlag(app)) *f = false;
    if (app == "Dablo") PodesiIkoniceNakonProvere("");
}

void Comunication::ProveriDownload() { MiscellaneousHelper::ProveriDownload(); }

void Comunication::PodesiIkoniceNakonProvere(std::string) {
    SendIfThere(engine(), "Full Screen (6) - Coins Shop", "AdjustList");
    SendIfThere(engine(), "ShareButtons", "ChckAppsAndReorderBtns");
}

// ---------------------------------------------------------------- the maker's games and links

void Comunication::OtvoriIgru(std::string game) {
    std::string package = game == "Oskil" ? platform::Settings::Current().Get("package_Oskil_launch")
                                          : MiscellaneousHelper::GamePackage(game);
    if (!MiscellaneousHelper::LaunchPackage(package))
        engine::Log::Debug("hub: the game ", game.substr(0, 40), " is not installed; nothing to start");
}

void Comunication::AppsFlyerCrossPromo(const std::string& game, const std::string& odakle) {
    OtvoriIgru(game);
    if (game != "Oskil" && game != "Lunabel" && game != "Vinsy") return;
    const std::string package = MiscellaneousHelper::GamePackage(game);
    const std::string campaign = platform::Settings::Current().Get("cross_promotion_campaign", "VellopCampaign");
    platform::AnalyticsEvent click{"attribution", "cross_promotion_click", "odakle", odakle};
    click.details = {{"campaign", campaign}, {"package", package}};
    platform::Analytics::Current().Log(click);
    // The attribution service takes the player to the game's store page.
    OpenAddress("the store page of " + game, platform::Settings::Current().Get("store_page_prefix") + package);
}

void Comunication::OpenAddress(const std::string& what, const std::string& url) {
    if (!platform::IsAllowedLink(url)) {
        engine::Log::Warning("hub: ", what, " is not an http, https or mailto address; not opened");
        return;
    }
    platform::Links::Current().Open(url);
}

void Comunication::Rate() { OpenAddress("the store page", platform::Settings::Current().Get("store_page_url")); }
void Comunication::MoreGames() {
    LogujFirebase("more_games_click");
    OpenAddress("the developer page", platform::Settings::Current().Get("developer_page_url"));
}
void Comunication::ContactUs() { MiscellaneousHelper::SendEmail(); }
void Comunication::OpenPrivacy() { OpenAddress("the privacy page", platform::Settings::Current().Get("privacy_policy_url")); }
void Comunication::CallFAQ() { OpenAddress("the help page", platform::Settings::Current().Get("faq_url")); }
void Comunication::OtvoriLink(std::string link) {
    engine::Log::Debug("hub: open a link");
    OpenAddress("a link", link);
}

// ---------------------------------------------------------------- shares

std::string Comunication::ShareText() {
    auto& s = platform::Settings::Current();
    return s.Get("share_text") + " " + s.Get("share_short_link");
}

std::string Comunication::VratiTekstZaTvitSlike() const {
    static const char* own[] = {"Francuski", "Malezijski", "Holandski", "Hrvatski", "Indonezanski", "Ruski", "Vijetnamski",
                                "Nemacki", "Kineski", "Portugalski", "Tajlandski", "Spanski", "Turski"};
    std::string language = PlayerPrefs::GetString("language", "Engleski");
    if (language == "Srpski") language = "Hrvatski";
    std::string key = "tweet_text_Engleski";
    for (const char* l : own)
        if (language == l) key = std::string("tweet_text_") + l;
    auto& s = platform::Settings::Current();
    return s.Get(key, s.Get("tweet_text_Engleski")) + " " + s.Get("share_short_link");
}

void Comunication::ShareFile(const std::string& path, const std::string& package, const std::string& text) {
    moguNotifikacije = false;
    engine::Log::Debug("hub: share a picture to ", package);
    MiscellaneousHelper::Share_Image(path, package, text);
}

void Comunication::InstagramShareSlike(std::string path) { ShareFile(path, "com.instagram.android", ShareText()); }
void Comunication::FaceShareSlike(std::string path) { ShareFile(path, "com.facebook.katana", ShareText()); }
void Comunication::DefaultShareSlike(std::string path) { ShareFile(path, "default_share", ShareText()); }

void Comunication::TwitterShareSlike(std::string) {
    int shown = shownPhoto ? shownPhoto() : -1;
    if (shown < 0) {
        moguNotifikacije = false;
        engine::Log::Warning("hub: no photo is on show; nothing to tweet");
        return;
    }
    ShareFile(ConstSet::path + "/Photo0" + std::to_string(shown) + ".png", "com.twitter.android", VratiTekstZaTvitSlike());
}

void Comunication::TumbrlShareSlike(std::string) {
    moguNotifikacije = false;
    engine::Log::Debug("hub: this share has no target; nothing shared");
}

namespace {
void CoinsShopShare(const char* handler) {
    auto* m = MediatorAnimatorController::Find();
    if (m && m->CoinsShop && m->CoinsShop->activeInHierarchy()) ui::CallByName(m->CoinsShop, handler);
}
}  // namespace

void Comunication::UspesanFacebookShareShop(std::string) { CoinsShopShare("UspesanFacebookShare"); }
void Comunication::UspesanInstaShareShop(std::string) { CoinsShopShare("UspesanInstagramShare"); }
void Comunication::UspesanTwitterShareShop(std::string) { CoinsShopShare("UspesanTwitterShare"); }
void Comunication::UspesanDefaultShareShop(std::string) { CoinsShopShare("UspesanDefaultShare"); }

// ---------------------------------------------------------------- social offers

struct Comunication::SocialOffer {
    bool Comunication::*pending;
    const char* link;  // the setting with the page's address; empty: no page
    std::string key;   // the preference that holds 1 once the reward was paid
    const char* source;
};

namespace {
enum Offers { kVK, kYouTube, kLikeCompany, kLikePage, kShareGame, kTweet, kFollowTwitter, kInvite, kOfferCount };
}

const Comunication::SocialOffer& Comunication::Offer(int which) {
    static const SocialOffer offers[kOfferCount] = {
        {&Comunication::FollowVK, "vk_page_url", std::string(PlayerData::kVkFollowKey), "vk"},
        {&Comunication::SubscribeYoutube, "video_channel_url", "subscribovaoYouTube", "yt"},
        {&Comunication::FBLikeCompany, "company_page_url", "lajkovao", "l1"},
        {&Comunication::FBLikePage, "game_page_url", "lajkovao_2", "l2"},
        {&Comunication::ShareGame, "", "shareovao", "sh"},
        {&Comunication::Tweet, "", "tvitovao", "tw"},
        {&Comunication::FollowOnTwitter, "short_message_profile_url", "zapratio", "za"},
        {&Comunication::GoogleInvite, "", "inviteovao", "in"},
    };
    return offers[which];
}

void Comunication::CallOffer(int which) {
    const SocialOffer& o = Offer(which);
    if (PlayerPrefs::GetInt(o.key, 0) == 1) {
        engine::Log::Info("hub: the ", o.source, " reward was paid before; this visit pays nothing");
    } else {
        this->*o.pending = true;
    }
    if (which == kShareGame || which == kTweet) {
        std::string dir = engine::Application::persistentDataPath();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::create_directories(dir + "/temp_image_folder", ec);
        const std::string picture = dir + "/temp_image_folder/featured.jpg";
        if (which == kShareGame) ShareFile(picture, "default_share", ShareText());
        else ShareFile(picture, "com.twitter.android", VratiTekstZaTvitSlike());
    } else if (*o.link) {
        OpenAddress(std::string("the ") + o.source + " page", platform::Settings::Current().Get(o.link));
    }
}

void Comunication::PayOffer(int which) {
    const SocialOffer& o = Offer(which);
    this->*o.pending = false;
    if (PlayerPrefs::GetInt(o.key, 0) == 1) {
        engine::Log::Info("hub: the ", o.source, " reward was paid before; not paid again");
        return;
    }
    PlayerPrefs::SetInt(o.key, 1);
    ConstSet::watchedVideoCoinsReward = 200;
    if (ControlFlow* cf = controlFlow()) cf->DialogRewardFBVideoTWVK(o.source);
    else engine::Log::Debug("hub: no navigator here; the ", o.source, " reward dialog is skipped");
}

void Comunication::CallFollowVK() { CallOffer(kVK); }
void Comunication::CallSubscribeYoutube() { CallOffer(kYouTube); }
void Comunication::CallFBLikeCompany() { CallOffer(kLikeCompany); }
void Comunication::CallFBLikePage() { CallOffer(kLikePage); }
void Comunication::CallShareGame() { CallOffer(kShareGame); }
void Comunication::CallTweet() { CallOffer(kTweet); }
void Comunication::CallFollowOnTwitter() { CallOffer(kFollowTwitter); }
void Comunication::CallGoogleInvite() { CallOffer(kInvite); }
void Comunication::ZapratioVK(std::string) { PayOffer(kVK); }
void Comunication::SubscribovaoYT(std::string) { PayOffer(kYouTube); }
void Comunication::LajkovaoCompany(std::string) { PayOffer(kLikeCompany); }
void Comunication::LajkovaoPage(std::string) { PayOffer(kLikePage); }
void Comunication::ShareovaoGame(std::string) { PayOffer(kShareGame); }
void Comunication::Tvitovao(std::string) { PayOffer(kTweet); }
void Comunication::ZapratioTW(std::string) { PayOffer(kFollowTwitter); }
void Comunication::GoogleInviteSuccesfull(std::string) {
    PayOffer(kInvite);
    PodesiIkoniceNakonProvere("");
}

void Comunication::ProveriShopDugmice() {
    StopTask("ProveriShopDugmice");
    StartTask("ProveriShopDugmice", SocialCheck());
}

engine::Task Comunication::SocialCheck() {
    co_await engine::WaitSeconds(kSocialCheckDelay);
    for (int which = kVK; which <= kFollowTwitter; ++which)
        if (this->*Offer(which).pending) PayOffer(which);
    PodesiIkoniceNakonProvere("");
}

void Comunication::Invajtovao(std::string) { PlayerPrefs::SetInt("brojacInvajtova", PlayerPrefs::GetInt("brojacInvajtova", 0) + 1); }
