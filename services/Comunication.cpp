/*
 * Acts as the game's hub: it takes messages by method name from the platform side and from other
 * objects, and passes the outcome on to the scene, the stored preferences, analytics and the
 * advert manager. The first instance survives scene changes and is reached through cs. Start hooks
 * up the adverts, while UvodnaReklamaKraj runs the start-up chain, which ends by choosing the
 * scene index to load. Advert callbacks test a shared alive flag before they touch the hub, and
 * native adverts are left in members with a flag that Update picks up.
 */
#include "services/Comunication.hpp"

#include <filesystem>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "rooms/LivingRoomMain.hpp"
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
#include "platform/AdService.hpp"
#include "platform/Analytics.hpp"
#include "platform/Links.hpp"
#include "platform/Permissions.hpp"
#include "platform/Settings.hpp"
#include "services/AdsManager.hpp"
#include "services/ControlNotifications.hpp"
#include "services/NotificationController.hpp"
#include "platform/LocalNotifications.hpp"
#include "services/GameAds.hpp"
#include "services/NativeAdKontroler.hpp"
#include "services/NativeInterstitialController.hpp"
#include "services/FirebaseSve.hpp"
#include "services/GPlayScript.hpp"
#include "services/MiscellaneousHelper.hpp"
#include "engine/TextMesh.hpp"
#include "services/CallByName.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/WatchVideoAfterShowerDialog.hpp"
#include "ui/tocakSrece.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/MediatorAnimatorController.hpp"

using engine::PlayerPrefs;

// Set by Awake of the first hub and cleared by that hub's OnDestroy; it is null outside that span,
// so code that uses it has to test it.
Comunication* Comunication::cs = nullptr;
bool Comunication::Chartboost = false;
bool Comunication::ImaNet = false;
bool Comunication::noviRate = false;
// Goes false when the player is led out of the game on purpose, by a share, an interstitial or a
// video, so that no reminders are planned for that pause. OnResume and the end of an advert set it
// true again.
bool Comunication::moguNotifikacije = true;
// True from the start of a rewarded video until it ends, so the pet does not listen while the
// video plays.
bool Comunication::blockListeningVideo = false;
bool Comunication::microphonePermission = true;
// Supplied from outside the hub: gives the number of the photo on show, where a negative number,
// or no function at all, means that there is none.
std::function<int()> Comunication::shownPhoto;
bool Comunication::aktivanNativeBubble = false;
bool Comunication::imaNativeAdInterstitial = false;
bool Comunication::imaVelikuSlikuNativeIntersititial = false;
std::string Comunication::adtitleFaceInterstitial, Comunication::adCalltoActionFaceInterstitial,
    Comunication::adDescriptionInterstitial, Comunication::adAdChoiceUrlInterstitial;

namespace {
// Build indexes, compared with activeScene() and written to ConstSet::sceneIndexToLoad, so they
// must follow the scene order of the build.
constexpr int kMainScene = 1;
constexpr int kTutorialScene = 11;
constexpr int kBrushingScene = 12;

// Sends a message to an object the game means as optional: nothing when the object
// is not there; a shown object that has no such receiver is logged by the engine.
// A descendant of `g` by name, hidden ones included.
engine::GameObject* FindBelow(engine::GameObject* g, std::string_view name) {
    // Goes depth first and tests a child before that child's own subtree, so among objects of the
    // same name the first in that order wins. The starting object itself is not tested.
    for (engine::GameObject* c : g->children()) {
        if (c->name() == name) return c;
        if (engine::GameObject* d = FindBelow(c, name)) return d;
    }
    return nullptr;
}

void SendIfThere(engine::Engine& e, std::string_view object, std::string_view method, const engine::MessageArg& arg = {}) {
    if (e.Find(object)) e.SendMessageTo(object, method, arg);
}
}  // namespace

// The statics outlive any hub object, so this puts them back to the values they have at program
// start. A new static needs a line here as well as its definition above.
void Comunication::ResetStatics() {
    cs = nullptr;
    Chartboost = false;
    ImaNet = false;
    noviRate = false;
    moguNotifikacije = true;
    blockListeningVideo = false;
    microphonePermission = true;
    shownPhoto = nullptr;
    aktivanNativeBubble = false;
    imaNativeAdInterstitial = imaVelikuSlikuNativeIntersititial = false;
    adtitleFaceInterstitial.clear();
    adCalltoActionFaceInterstitial.clear();
    adDescriptionInterstitial.clear();
    adAdChoiceUrlInterstitial.clear();
}

// Messages find the hub's methods by these strings; the permission answers, for example, send
// "ImaPermisiju". A method that is renamed needs its old string kept here, or its senders changed
// with it.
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
    // These names stay registered although no work follows, so a message sent to them still finds
    // a receiver.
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
    // Adverts.
    Expose("ProveriInterstitial", &Comunication::ProveriInterstitial);
    Expose("ImaInterstitial", &Comunication::ImaInterstitial);
    Expose("NemaInterstitial", &Comunication::NemaInterstitial);
    Expose("Reklame", &Comunication::Reklame);
    Expose("ShownInterstitial", &Comunication::ShownInterstitial);
    Expose("ProveriVideoReklame", &Comunication::ProveriVideoReklame);
    Expose("ProverioVideoReklame", &Comunication::ProverioVideoReklame);
    Expose("ProveriVideoReklamePreDijaloga", &Comunication::ProveriVideoReklamePreDijaloga);
    Expose("TipVideoReklameJe", &Comunication::TipVideoReklameJe);
    Expose("PustiVideoReklame", &Comunication::PustiVideoReklame);
    Expose("OdgledaoVideoReklame", &Comunication::OdgledaoVideoReklame);
    Expose("UgasiZvukZaVideoReklame", &Comunication::UgasiZvukZaVideoReklame);
    Expose("UpaliZvukZaVideoReklame", &Comunication::UpaliZvukZaVideoReklame);
    Expose("UcitajReklameMiniIgrice", &Comunication::UcitajReklameMiniIgrice);
    Expose("UcitajNoviBubbleAd", &Comunication::UcitajNoviBubbleAd);
    Expose("PodesiAdTitle", &Comunication::PodesiAdTitle);
    Expose("PodesiCallToAction", &Comunication::PodesiCallToAction);
    Expose("PodesiAdBody", &Comunication::PodesiAdBody);
    Expose("PodesiAdChoiceUrl", &Comunication::PodesiAdChoiceUrl);
    Expose("UcitanNativeAd", &Comunication::UcitanNativeAd);
    Expose("KliknutoInstallDugme", &Comunication::KliknutoInstallDugme);
    Expose("InitNativeAds", &Comunication::InitNativeAds);
    Expose("InitializeNativeAll", &Comunication::InitializeNativeAll);
    Expose("RequestNativeInterstitial", &Comunication::RequestNativeInterstitial);
    Expose("UcitajNoviNativeInterstitialAd", &Comunication::UcitajNoviNativeInterstitialAd);
    Expose("UpaliNativeInterstitial", &Comunication::UpaliNativeInterstitial);
    Expose("OtvoriNativeInterstitialAd", &Comunication::OtvoriNativeInterstitialAd);
    Expose("PodesiAdTitleInterstitial", &Comunication::PodesiAdTitleInterstitial);
    Expose("PodesiCallToActionInterstitial", &Comunication::PodesiCallToActionInterstitial);
    Expose("PodesiDescriptionInterstitial", &Comunication::PodesiDescriptionInterstitial);
    Expose("OglasJeSaVelikuSliku", &Comunication::OglasJeSaVelikuSliku);
    Expose("UcitanNativeAdZaInterstitial", &Comunication::UcitanNativeAdZaInterstitial);
}

// ---------------------------------------------------------------- lifecycle

void Comunication::Awake() {
    // A scene that brings its own hub loses it here, and the first hub keeps its state, scene hook
    // and advert listeners.
    if (cs && cs != this) {
        engine().Destroy(&gameObject());
        return;
    }
    cs = this;
    engine().DontDestroyOnLoad(&gameObject());
    // The flag belongs to the object, so it adds its scene hook once even if Awake were to run
    // again.
    if (!hookAdded_) {
        hookAdded_ = true;
        engine::Engine* eng = &engine();
        std::uint64_t self = gameObject().id();
        // The hook outlives this hub if it is destroyed; it finds it by id or does nothing.
        eng->OnSceneLoaded([eng, self](int index) {
            engine::GameObject* g = eng->Lookup(self);
            Comunication* hub = g && !g->destroyed() ? g->GetComponent<Comunication>() : nullptr;
            // Being alive is not enough: the hub must also be the current one, so a duplicate
            // waiting for its destruction does not react to the scene.
            if (hub && hub == cs) hub->OnSceneLoaded(index);
        });
    }
}

void Comunication::Start() {
    // A duplicate may still reach Start before it is gone; it must not register advert listeners
    // next to those of the first hub.
    if (cs != this) return;
    engine().DontDestroyOnLoad(&gameObject());
    InitAds();
}

void Comunication::OnDestroy() {
    *alive_ = false;
    // The alive flag is already down at this point, so a callback that still arrives leaves the
    // hub alone. Tokens are handed back only while the manager exists, since its lists go with it.
    if (AdsManager::Instance)
        for (int token : adListeners_) AdsManager::Instance->RemoveListener(token);
    adListeners_.clear();
    if (cs == this) cs = nullptr;
}

// Scene objects are kept as ids and looked up at each use, so one that went away with its scene
// gives null instead of a dangling pointer. An id of 0 means that none was set.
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
    // Runs for every loaded scene, so reminders planned during a pause do not remain once the game
    // is open; the rest concerns the main scene alone.
    CancelNotifications();
    if (buildIndex != kMainScene) return;
    // The bubble holder of the new house learns whether a native advert waits.
    if (auto* bubbles = engine().FindObjectOfType<ControlBubbles>(true)) bubbles->nativeAdLoaded = NativeAdKontroler::ad_loaded;
    // The navigator and the loading screen belong to the scene, so their ids are taken again
    // whenever it loads. A field that is null leaves the earlier id in place, which Resolve turns
    // into null once that object is gone.
    if (auto* m = MediatorAnimatorController::Find()) {
        if (m->controlFlow) controlFlow_ = m->controlFlow->gameObject().id();
        if (m->LoaderGoogleGlavna) loader_ = m->LoaderGoogleGlavna->id();
    }
}

void Comunication::OnApplicationPause(bool paused) {
    // Going to the background needs nothing from the hub; the return does, and only the current
    // hub acts on it.
    if (!paused && cs == this) OnResume();
}

void Comunication::OnResume() {
    if (engine().activeScene() == kMainScene)
        if (auto* m = MediatorAnimatorController::Find(); m && m->controlFlow) controlFlow_ = m->controlFlow->gameObject().id();
    // While the player was away the network, the installed apps and the social offers may have
    // changed, so the three are looked at again. The last call is what pays an offer whose page
    // was just visited.
    ProveraInterneta();
    PodesiShopInstalirane();
    ProveriShopDugmice();
    moguNotifikacije = true;
}

// ---------------------------------------------------------------- start-up chain

void Comunication::UvodnaReklamaKraj(std::string) {
    // The chain runs once per launch, whichever of the entry screen's endings calls first.
    if (poceoUcitavanjeScene) {
        // UpaliIgru, PodesiJezik and this method share poceoUcitavanjeScene: the first two raise
        // it, so a second ending of the entry screen stops here instead of choosing a scene twice.
        engine::Log::Info("hub: the start-up set-up has already run; this hand-over changes nothing");
        return;
    }
    // The loading screen goes up before the set-up work, so the player does not look at a still
    // entry screen meanwhile.
    UpaliLoader("");
    std::optional<int> volume = MiscellaneousHelper::ReturnDeviceVolumeLevel();
    if (!volume) {
        engine::Log::Info("hub: the device volume cannot be read; starting without the volume hint");
        UpaliIgru("nepali");
        return;
    }
    PodesiJezik(PlayerPrefs::GetString("language", "Engleski"));
    // Levels 0 to 2 ask for the volume hint, 3 and above do not. UpaliIgru still drops the hint
    // when the stored session index is 1.
    UpaliIgru(*volume < 3 ? "pali" : "nepali");
}

void Comunication::UpaliLoader(std::string) {
    LogujPrviPut("ftu1_6_loading_screen_imp");
    if (engine::GameObject* l = loader()) l->SetActive(true);
    else engine::Log::Warning("hub: no loading screen in this scene; the start-up chain cannot load the game");
}

void Comunication::PodesiJezik(std::string jezik) {
    poceoUcitavanjeScene = true;
    // A language stored earlier wins, so the argument counts only until the first one has been
    // saved.
    if (PlayerPrefs::HasKey("language")) return;
    // The name comes from the native side or the store: only a known language reaches a path.
    PlayerPrefs::SetString("language", Languages::Sanitize(jezik));
}

// Prepares the saved data and then picks the scene. A first run gets the tutorial whatever pom
// says; later runs get the brushing scene for "scrub" and otherwise the main scene, unless Scrub
// has chosen already.
void Comunication::UpaliIgru(std::string pom) {
    poceoUcitavanjeScene = true;
    moguNotifikacije = true;
    PodesiNaPocetku();
    // Only the word "pali" asks for the hint, so other arguments, such as "nepali" or "scrub",
    // switch it off.
    ConstSet::showVolumeAndroid = pom == "pali" && PlayerPrefs::GetInt("sessionindex", 0) != 1;
    if (PlayerPrefs::HasKey("TutorialShown")) {
        if (pom == "scrub") ConstSet::sceneIndexToLoad = kBrushingScene;
        else if (!scrub) ConstSet::sceneIndexToLoad = kMainScene;
    } else {
        // The mark is written when the tutorial is chosen, not when it is finished, so the next
        // start takes the other branch even if the tutorial was left halfway.
        PlayerPrefs::SetString("TutorialShown", "aaa");
        ConstSet::sceneIndexToLoad = kTutorialScene;
    }
    engine::Log::Info("hub: start-up chooses scene ", ConstSet::sceneIndexToLoad);
}

void Comunication::PodesiNaPocetku() {
    int sesija = PlayerPrefs::GetInt("Sesija", 0);
    // Counts up to 4 and stays there: 0 becomes 1, 3 becomes 4, and 4 remains 4.
    if (sesija != 4) ++sesija;
    PlayerPrefs::SetInt("Sesija", sesija);
    // The key "PrviPut" guards the first-run values. It is set within the block, so the extra
    // potion is given and the coins are zeroed once per installation, not at each start.
    if (!PlayerPrefs::HasKey("PrviPut")) {
        std::vector<int> stock = PrefsArrays::GetIntArray("kolicinaNamirnicaPotions", 0, 4);
        // The loop below reads four entries, so a stored array of another length is cut or filled
        // with zeros first.
        stock.resize(4, 0);
        for (int i = 0; i < 4; ++i) kolicinaNamirnicaPotions[i] = stock[std::size_t(i)];
        kolicinaNamirnicaPotions[int(ConstSet::Potions::SkipSleep)] += 1;
        PrefsArrays::SetIntArray("kolicinaNamirnicaPotions",
                                 {kolicinaNamirnicaPotions, kolicinaNamirnicaPotions + 4});
        // This date is the zero point for the day count in DodajNaBrojOdgledanihVidea.
        StoredDate::Save("VremePrvogPaljenjaRetention", engine::Clock::Now());
        PlayerPrefs::SetString("PrviPut", "sad");
        PlayerPrefs::SetInt("brojKoina", 0);
        PlayerPrefs::SetInt("LeftToSleep", 0);
        StoredDate::Save("OldExitTime", engine::Clock::Now());
        // Saved explicitly at the end, so the guard key and the starting values are written out
        // together.
        PlayerPrefs::Save();
    }
    ProveraInterneta();
    ProveraDozvola();
    MiscellaneousHelper::ProveriInstaliraneAplikacije();
}

// Both switches count as on while nothing is stored. Sound off does not stop the listener; it
// lowers the mixer to -80 dB, which is practically silent, and 0 dB restores full level.
void Comunication::ProveraDozvola() {
    ConstSet::notificationOn = PlayerPrefs::GetInt("NotificationOn", 1) == 1;
    engine::AudioListener::SetMixerVolumeDb(PlayerPrefs::GetInt("soundOn", 1) == 1 ? 0.0f : -80.0f);
}

void Comunication::Scrub(std::string) {
    // The index is set before the loading screen is switched on, since that screen depends on it.
    ConstSet::sceneIndexToLoad = kBrushingScene;
    if (engine::GameObject* l = loader()) {
        // Keeps UpaliIgru from putting the main scene back over this choice. Without a loading
        // screen the flag stays down and the usual choice applies.
        scrub = true;
        l->SetActive(true);
    }
}

void Comunication::UcitajGlavnuScenu() {
    if (poceoUcitavanjeScene) return;
    // The word passed on is neither "pali" nor "scrub", so there is no volume hint and the scene
    // follows the normal choice.
    UpaliIgru("sadsa");
}

void Comunication::CancelNotifications() {
    // Three routes in order of preference: a planner in the scene, hidden ones included, then the
    // shared controller, then the platform itself. The last makes the cancelling work in scenes
    // that have neither of the others.
    if (auto* planner = engine().FindObjectOfType<ControlNotifications>(true)) planner->CancelNotifications();
    else if (NotificationController::instance) NotificationController::instance->CancelAllNotif();
    else {
        platform::LocalNotifications::Current().CancelAll();
        engine::Log::Debug("hub: no reminder planner in this scene; cancelled through the platform");
    }
}

// ---------------------------------------------------------------- permissions

bool Comunication::CheckMicPermision() {
    // Asks the platform at each call, because the player can change the permission in the phone's
    // settings while the game is in the background. The static keeps the latest answer.
    microphonePermission = platform::Permissions::Current().IsGranted(platform::Permissions::kMicrophone);
    return microphonePermission;
}

void Comunication::PermissionAnswered(const std::string& arg, bool granted) {
    LogujPrviPut("ftu1_30_mic_allow_click", granted ? "ok" : "cancel");
    // Only the microphone answer is passed on to the scene. The storage question of OsveziGaleriju
    // answers with "writeExternal", which has no receiver here.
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
        // The callback names the hub's method instead of holding this, so an answer that comes
        // after the hub is gone has no dangling pointer to follow. It stores the bare character
        // pointer, so method must be a string literal.
        return [method](const std::string&) {
            if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->SendMessageTo("Comunication", method, std::string("microphone"));
        };
    };
    // The first callback means granted; the other two outcomes both count as a refusal and send
    // the same message.
    MiscellaneousHelper::CheckAndRequestPermission(platform::Permissions::kMicrophone, answer("ImaPermisiju"),
                                                   answer("NemaPermisiju"), answer("NemaPermisiju"));
}

void Comunication::GoToSettingsMicrophone() { MiscellaneousHelper::OpenSettingsMicrophone(); }

void Comunication::OsveziGaleriju(std::string) {
    if (PlayerPrefs::HasKey("pitaoZaWriteExtPermisiju")) return;
    // Written before the question is put, so the player is asked once per installation, whatever
    // the answer was.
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
    // The receiver named through SetScoreReceiver comes first, provided its object still exists;
    // the shared instance is the fallback.
    if (engine::GameObject* g = Resolve(scoreGlue_)) glue = g->GetComponent<GPlayScript>();
    if (!glue) glue = GPlayScript::instance;
    if (!glue) {
        // A game's score with no glue to publish it is lost for good: a fault, not a choice.
        engine().RecordMissedCall("no lookup", "GooglePlay", "PublishScore");
        return;
    }
    glue->PublishScore(board, score);
}

// The numbers 0 to 6 are the board positions given to PublishScore, so the order here must match
// the one it expects.
void Comunication::ScoreZaSmash(int s) { ScoreFor(0, s); }
void Comunication::ScoreZaFlappy(int s) { ScoreFor(1, s); }
void Comunication::ScoreZaSpikes(int s) { ScoreFor(2, s); }
void Comunication::ScoreZaSnakes(int s) { ScoreFor(3, s); }
void Comunication::ScoreZaWatchOut(int s) { ScoreFor(4, s); }
void Comunication::ScoreZaJump(int s) { ScoreFor(5, s); }
void Comunication::ScoreZaMajmune(int s) { ScoreFor(6, s); }

// This route waits kSlotCountDelay before it counts, while SnimljeniSuFajloviSaClauda counts at
// once.
void Comunication::SnimiFajloveSaClauda() { Invoke("ProveriBrojSnimljenihFajlova", kSlotCountDelay); }
void Comunication::SnimljeniSuFajloviSaClauda(std::string) { ProveriBrojSnimljenihFajlova(); }

void Comunication::ProveriBrojSnimljenihFajlova() {
    std::string dir = engine::Application::persistentDataPath();
    if (!dir.empty()) {
        std::error_code ec;
        // Counts numbered save files until the first gap: when the count stands at 2 and
        // playerInfo2.dat is missing, playerInfo3.dat is not looked at. Both counters are members,
        // so a later call goes on from there and does not count a file twice. With the error code
        // passed, a failed file check ends the loop instead of throwing.
        while (brojFajlova <= kMaxSlotFile &&
               std::filesystem::is_regular_file(dir + "/playerInfo" + std::to_string(brojFajlova) + ".dat", ec)) {
            ++brojFajlova;
            ++brojNadjenih;
        }
    }
    // An empty data path skips the search, but the count reached so far is still stored and sent,
    // so the save screen gets its answer.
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
// The word messages share one rule: the expected word sets the flag, and anything else, an empty
// string included, clears it.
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
    // There is no queue: an event that comes before the analytics starter exists is logged as an
    // error and lost, so callers need not wait for it or test for it.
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
    // The event's name is also the preference key that marks it as done, so it must not collide
    // with another setting. Users who are not marked as first-time log nothing and get false.
    if (!ConstSet::firstTimeUser || PlayerPrefs::HasKey(name)) return false;
    // Only the presence of the key is read back, so the stored text has no meaning.
    PlayerPrefs::SetString(name, "asd");
    // An empty value stands for an event without a parameter, as in the loading screen call, which
    // passes the name alone.
    if (value.empty()) LogujFirebase(name);
    else LogujFirebaseParameter(name, value);
    return true;
}

// ---------------------------------------------------------------- installed apps

void Comunication::PodesiShopInstalirane() { MiscellaneousHelper::ProveriInstaliraneAplikacije(); }

namespace {
// One table serves both the installed and the not installed answer. The comparison is exact, case
// included: "Facebook" and "youtube" match as written here, "facebook" does not. An unknown name
// gives null, which both callers skip.
bool* InstalledFlag(const std::string& app) {
    struct Row {
        const char* name;
        bool* flag;
    };
    static const Row rows[] = {
        {"Facebook", &ConstSet::hasFBapp}, {"Twitter", &ConstSet::hasTWapp},     {"vkontakte", &ConstSet::hasVKapp},
        {"youtube", &ConstSet::hasYTapp},  {"instagram", &ConstSet::hasINapp},   {"tumblr", &ConstSet::hasTMapp},
        {"line", &ConstSet::hasLNapp},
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
    // The other names change their flag without a refresh. A sender that reports this name last
    // therefore gets a single refresh, made with the new flags in place.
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
    // "Oskil" is started under a package name from its own setting; for the other games
    // GamePackage gives the name.
    std::string package = game == "Oskil" ? platform::Settings::Current().Get("package_Oskil_launch")
                                          : MiscellaneousHelper::GamePackage(game);
    if (!MiscellaneousHelper::LaunchPackage(package))
        engine::Log::Debug("hub: the game ", game.substr(0, 40), " is not installed; nothing to start");
}

void Comunication::AppsFlyerCrossPromo(const std::string& game, const std::string& odakle) {
    OtvoriIgru(game);
    // These three names also log a promotion click and lead to a store page; any other game stops
    // after the attempt to start it.
    if (game != "Oskil" && game != "Lunabel" && game != "Vinsy") return;
    const std::string package = MiscellaneousHelper::GamePackage(game);
    const std::string campaign = platform::Settings::Current().Get("cross_promotion_campaign", "VellopCampaign");
    platform::AnalyticsEvent click{"attribution", "cross_promotion_click", "odakle", odakle};
    // Both details travel with the click event, so a click can be tied to its campaign and to the
    // game it was for.
    click.details = {{"campaign", campaign}, {"package", package}};
    platform::Analytics::Current().Log(click);
    // The attribution service takes the player to the game's store page.
    OpenAddress("the store page of " + game, platform::Settings::Current().Get("store_page_prefix") + package);
}

// Addresses from the settings and from messages pass through here before OpenLink, so the check of
// the address kind sits in one place. The log names the target by its description and leaves the
// address out.
void Comunication::OpenAddress(const std::string& what, const std::string& url) {
    if (!platform::IsAllowedLink(url)) {
        engine::Log::Warning("hub: ", what, " is not an http, https or mailto address; not opened");
        return;
    }
    MiscellaneousHelper::OpenLink(url);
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
    // These languages have a tweet text of their own; any other keeps the English key. "Srpski"
    // borrows from "Hrvatski", so it reads tweet_text_Hrvatski.
    static const char* own[] = {"Francuski", "Malezijski", "Holandski", "Hrvatski", "Indonezanski", "Ruski", "Vijetnamski",
                                "Nemacki", "Kineski", "Portugalski", "Tajlandski", "Spanski", "Turski"};
    std::string language = PlayerPrefs::GetString("language", "Engleski");
    if (language == "Srpski") language = "Hrvatski";
    std::string key = "tweet_text_Engleski";
    for (const char* l : own)
        if (language == l) key = std::string("tweet_text_") + l;
    auto& s = platform::Settings::Current();
    // A language from the list whose own text is not in the settings still gets the English one,
    // as the default of this lookup.
    return s.Get(key, s.Get("tweet_text_Engleski")) + " " + s.Get("share_short_link");
}

void Comunication::ShareFile(const std::string& path, const std::string& package, const std::string& text) {
    // Sharing takes the player into another app, which pauses the game; the flag keeps reminders
    // from being planned for that pause until OnResume raises it again.
    moguNotifikacije = false;
    engine::Log::Debug("hub: share a picture to ", package);
    MiscellaneousHelper::Share_Image(path, package, text);
}

void Comunication::InstagramShareSlike(std::string path) { ShareFile(path, "com.instagram.android", ShareText()); }
void Comunication::FaceShareSlike(std::string path) { ShareFile(path, "com.facebook.katana", ShareText()); }
// "default_share" stands where the others give a package name, for a share that is not tied to one
// app.
void Comunication::DefaultShareSlike(std::string path) { ShareFile(path, "default_share", ShareText()); }

void Comunication::TwitterShareSlike(std::string) {
    // The path argument is not used. The picture comes from the number of the photo on show, and a
    // missing shownPhoto function counts as no photo.
    int shown = shownPhoto ? shownPhoto() : -1;
    if (shown < 0) {
        moguNotifikacije = false;
        engine::Log::Warning("hub: no photo is on show; nothing to tweet");
        return;
    }
    // The zero in the name is fixed text, not padding: photo 3 gives Photo03.png, and 12 would
    // give Photo012.png.
    ShareFile(ConstSet::path + "/Photo0" + std::to_string(shown) + ".png", "com.twitter.android", VratiTekstZaTvitSlike());
}

void Comunication::TumbrlShareSlike(std::string) {
    moguNotifikacije = false;
    engine::Log::Debug("hub: this share has no target; nothing shared");
}

namespace {
void CoinsShopShare(const char* handler) {
    auto* m = MediatorAnimatorController::Find();
    // The result of a share matters only to an open coins shop; while the shop is closed or absent
    // the message is dropped.
    if (m && m->CoinsShop && m->CoinsShop->activeInHierarchy()) ui::CallByName(m->CoinsShop, handler);
}
}  // namespace

void Comunication::UspesanFacebookShareShop(std::string) { CoinsShopShare("UspesanFacebookShare"); }
void Comunication::UspesanInstaShareShop(std::string) { CoinsShopShare("UspesanInstagramShare"); }
void Comunication::UspesanTwitterShareShop(std::string) { CoinsShopShare("UspesanTwitterShare"); }
void Comunication::UspesanDefaultShareShop(std::string) { CoinsShopShare("UspesanDefaultShare"); }

// ---------------------------------------------------------------- social offers

struct Comunication::SocialOffer {
    // A pointer to a hub member, which lets one table name the separate flag of each offer.
    // CallOffer raises the flag and PayOffer lowers it.
    bool Comunication::*pending;
    const char* link;  // the setting with the page's address; empty: no page
    std::string key;   // the preference that holds 1 once the reward was paid
    // A short code that goes to the reward dialog and into the log lines.
    const char* source;
};

namespace {
// The values index the table in Offer, so both must keep the same order. SocialCheck runs from the
// first value to kFollowTwitter, so a new offer placed in that range is also paid on a return to
// the game.
enum Offers { kVK, kYouTube, kLikeCompany, kLikePage, kShareGame, kTweet, kFollowTwitter, kInvite, kOfferCount };
}

const Comunication::SocialOffer& Comunication::Offer(int which) {
    // Built once, at the first call. The index is not checked, so which has to be one of the
    // Offers values below kOfferCount.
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

// Marks the offer as pending and sends the player off to the page or the share; no reward is paid
// yet. PayOffer does that later, called by SocialCheck after the return or by a message such as
// ZapratioVK. An offer that was already paid still opens its page, but without the mark.
void Comunication::CallOffer(int which) {
    const SocialOffer& o = Offer(which);
    if (PlayerPrefs::GetInt(o.key, 0) == 1) {
        engine::Log::Info("hub: the ", o.source, " reward was paid before; this visit pays nothing");
    } else {
        this->*o.pending = true;
    }
    if (which == kShareGame || which == kTweet) {
        // The share picture is written before it is handed over: nothing else writes it.
        const std::string picture = CoinsShopFullScreenInterface::WriteFeaturedImage();
        // The plain share lets the player pick the app and uses the general text, while the tweet
        // names its app and takes the text in the player's language.
        if (which == kShareGame) ShareFile(picture, "default_share", ShareText());
        else ShareFile(picture, "com.twitter.android", VratiTekstZaTvitSlike());
    } else if (*o.link) {
        // An offer with an empty link that is neither the share nor the tweet, which is the
        // invite, opens nothing and only has its flag set.
        OpenAddress(std::string("the ") + o.source + " page", platform::Settings::Current().Get(o.link));
    }
}

void Comunication::PayOffer(int which) {
    const SocialOffer& o = Offer(which);
    // Lowered before the paid test, so an offer that was paid earlier does not come up again at
    // the next SocialCheck.
    this->*o.pending = false;
    if (PlayerPrefs::GetInt(o.key, 0) == 1) {
        engine::Log::Info("hub: the ", o.source, " reward was paid before; not paid again");
        return;
    }
    // Marked as paid before the dialog opens. When a platform message and SocialCheck both arrive
    // for one visit, the second finds the 1 and pays nothing.
    PlayerPrefs::SetInt(o.key, 1);
    // This amount is shared with the video rewards, so it is set just before the dialog that
    // relies on it.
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
    // Stopping first leaves a single task: a second return within the delay restarts the wait
    // instead of running two checks side by side.
    StopTask("ProveriShopDugmice");
    StartTask("ProveriShopDugmice", SocialCheck());
}

engine::Task Comunication::SocialCheck() {
    // The wait gives the platform's own messages time to come first; those have then lowered their
    // flags through PayOffer, and the loop passes them over.
    co_await engine::WaitSeconds(kSocialCheckDelay);
    // The invite lies outside this range, so its reward comes only through GoogleInviteSuccesfull.
    for (int which = kVK; which <= kFollowTwitter; ++which)
        if (this->*Offer(which).pending) PayOffer(which);
    // Sent after the payments and also when nothing was due, so the buttons are put in order after
    // each return.
    PodesiIkoniceNakonProvere("");
}

void Comunication::Invajtovao(std::string) { PlayerPrefs::SetInt("brojacInvajtova", PlayerPrefs::GetInt("brojacInvajtova", 0) + 1); }

// ---------------------------------------------------------------- adverts

void Comunication::InitAds() {
    // Runs once per hub. The flag is raised only after a manager was found, so a call made without
    // one does not block a later attempt.
    if (adsInitialised_) return;
    AdsManager* m = AdsManager::Instance;
    if (!m) {
        engine::Log::Warning("hub: no advert manager in this scene; adverts are off this run");
        return;
    }
    adsInitialised_ = true;
    std::weak_ptr<bool> alive = alive_;
    // Wraps a listener so that it tests the alive flag before it uses this. The manager can
    // outlive the hub, and the weak pointer also covers the time after the flag itself is gone.
    auto guard = [alive, this](auto fn) {
        return [alive, this, fn](auto&&... a) {
            if (auto p = alive.lock(); p && *p) fn(this, a...);
        };
    };
    adListeners_.push_back(m->AddStateListener(guard([](Comunication* hub, const GameAdInfo& info, BaseAd::AdState st) {
        // Adverts are told apart by the address of their info, so GameAds must return the same
        // object at every call. For the entry advert each state other than loading and Loaded
        // counts as having none, Closed and Destroyed included.
        if (&info == &GameAds::InterstitialAdOnEntry() && st != BaseAd::AdState::InProcessOfLoading) {
            if (st == BaseAd::AdState::Loaded) hub->ImaInterstitial("");
            else hub->NemaInterstitial("");
        }
        if (&info == &GameAds::RewardedVideo()) {
            // Loading is reported as "nema" too, so hasVideo drops while a new video is fetched
            // and comes back with Loaded.
            hub->ProverioVideoReklame(st == BaseAd::AdState::Loaded ? "ima" : "nema");
            // A video that closed (watched or not) or was destroyed lets the pet listen
            // and the next pause plan its reminders again.
            if (st == BaseAd::AdState::Closed || st == BaseAd::AdState::Destroyed) hub->VideoEnded();
        }
        if (&info == &GameAds::InterstitialChurn() && st == BaseAd::AdState::Closed) moguNotifikacije = true;
    })));
    adListeners_.push_back(m->AddRewardListener(guard([](Comunication* hub, const GameAdInfo& info) {
        // The reward hangs on the service's reward report and not on Closed, so a video that is
        // closed early pays nothing.
        if (&info == &GameAds::RewardedVideo()) hub->OdgledaoVideoReklame("");
    })));
    // Left open as written, nothing would start the advert service, the native adverts
    // or the in-game interstitial; the hub does when it starts.
    // The manager's set-up also asks for the native adverts on the next frame.
    m->Initialize();
    // Requested ahead of need, because ShowAd does not load: it refuses an advert that is not yet
    // Loaded. The listeners above are added first, so the reports of this load reach the hub.
    m->LoadAd(&GameAds::InterstitialChurn());
}

void Comunication::ProveriInterstitial() {
    // The outcome of the load comes back through the state listener in InitAds. Without a manager
    // no report would come, so the entry screen is told at once that there is no advert.
    if (AdsManager::Instance) AdsManager::Instance->LoadAd(&GameAds::InterstitialAdOnEntry());
    else SendIfThere(engine(), "ReklamaNaPocetku", "NemaReklame");
}
void Comunication::ImaInterstitial(std::string) { SendIfThere(engine(), "ReklamaNaPocetku", "ImaReklame"); }
void Comunication::NemaInterstitial(std::string) { SendIfThere(engine(), "ReklamaNaPocetku", "NemaReklame"); }

std::string Comunication::PlacementLabel(int scene) {
    static const char* labels[] = {"Vuroz_Uvidi", "Flappy_Vellop", "Tic_Tac_Toe", "Vellop_vs_Spikes",
                                   "Snake", "Vellop_vs_Murrak", "Jumping_Vellop", "Zazudo_Rizaz"};
    // Scenes 3 to 10 map to entries 0 to 7, so scene 4 gives "Flappy_Vellop" and scene 7 gives
    // "Snake". Any other scene gives an empty string, which makes Reklame use its caller's label.
    return scene >= 3 && scene <= 10 ? labels[scene - 3] : "";
}

engine::Task Comunication::PokreniPosleUvodneReklame() {
    // The answer is ignored on purpose of the flow below: the chain goes on after kEntryHandOver
    // whether the advert was shown or refused, so a missing advert cannot hold up the start.
    if (AdsManager::Instance) AdsManager::Instance->ShowAd(&GameAds::InterstitialAdOnEntry(), [](bool) {});
    co_await engine::WaitSeconds(kEntryHandOver);
    UvodnaReklamaKraj("");
}

void Comunication::Reklame(std::string label) {
    // "Start" sets the hand-over task going and then follows the same steps as any other label.
    if (label == "Start") StartTask("PokreniPosleUvodneReklame", PokreniPosleUvodneReklame());
    engine::Log::Debug("hub: interstitial asked for at ", label.substr(0, 64));
    std::string scened = PlacementLabel(engine().activeScene());
    // The label becomes part of event names, so one supplied by a caller is cut to 64 characters;
    // a scene with its own label overrides it.
    arg_za_reklame = scened.empty() ? label.substr(0, 64) : scened;
    const double now = engine::Time::time();
    // Limits how often adverts appear. After a request accepted at time t, further ones are turned
    // away up to and including t + ReklameStep. A stored time of 0 means no request has been
    // accepted yet and lets this one through.
    if (_time >= now && _time != 0) return;
    _time = now + ReklameStep;
    moguNotifikacije = false;
    if (!AdsManager::Instance) {
        // Without a manager there is no interstitial, but a native advert that is ready can still
        // be offered.
        AfterInterstitial();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The answer comes at once when the show is refused, and through the main thread's queue when
    // the advert opens or fails. By then the hub may be gone, hence the flag.
    AdsManager::Instance->ShowAd(&GameAds::InterstitialChurn(), [alive, this](bool shown) {
        if (auto p = alive.lock(); !p || !*p) return;
        // An interstitial that never showed leaves no overlay to wait for.
        if (!shown) moguNotifikacije = true;
        AfterInterstitial();
    });
}

void Comunication::AfterInterstitial() {
    // Needs both the advert flag and the large picture flag, which Update raises once a native
    // advert with a picture has been unpacked.
    if (!ProveriSpremnostNativeInterstitial()) {
        engine::Log::Debug("hub: no native full-screen advert is ready");
        return;
    }
    // Kept apart from arg_za_reklame, which the next Reklame call may overwrite before the player
    // taps the panel; the click event must carry the place where the advert was shown.
    native_lokacija = arg_za_reklame;
    LogujFirebase("Int_all_imp");
    LogujFirebase("Int_" + arg_za_reklame + "_nt_imp");
    UpaliNativeInterstitial();
}

void Comunication::ShownInterstitial(std::string) {
    int n = PlayerPrefs::GetInt("brojPrikazanihReklama", 0) + 1;
    PlayerPrefs::SetInt("brojPrikazanihReklama", n);
    // The count goes on past ten, so equality is what logs this milestone once.
    if (n == 10) {
        LogujFlurryDogadjaj("int_imp_10");
        LogujFirebase("int_imp_10");
        LogujAppsFlyer("int_imp_10");
    }
}

void Comunication::ProveriVideoReklame(std::string) {
    if (!AdsManager::Instance) {
        // Whoever asked waits for an answer, so "nema" is sent even when there is nothing to ask.
        ProverioVideoReklame("nema");
        return;
    }
    AdsManager::Instance->LoadAd(&GameAds::RewardedVideo());
    // A video that is already loaded reports nothing new, yet the asker needs an
    // answer now: a mini-game clears its flag before asking, so that a revive is
    // offered only on this answer and never on one left from an earlier check.
    if (BaseAd* ad = AdsManager::Instance->AdFor(GameAds::RewardedVideo().adUnitID());
        ad && ad->state() == BaseAd::AdState::Loaded)
        ProverioVideoReklame("ima");
}

void Comunication::ProverioVideoReklame(std::string arg) {
    ConstSet::hasVideo = arg == "ima";
    // hasVideo is set in every scene, as the mini-games read it too; the panels told below exist
    // in the main scene.
    if (engine().activeScene() != kMainScene) return;
    auto* m = MediatorAnimatorController::Find();
    if (!m) return;
    // Only panels that are on screen are told, here and in the next two lines; a hidden one has to
    // read ConstSet::hasVideo when it opens.
    if (m->CoinsShop && m->CoinsShop->activeInHierarchy()) ui::CallByName(m->CoinsShop, "VideoChecked");
    if (m->LivingRoom && m->LivingRoom->gameObject().activeInHierarchy()) ui::CallByName(&m->LivingRoom->gameObject(), "VideosChecked");
    if (m->SkipSleepDialog && m->SkipSleepDialog->activeInHierarchy()) ui::CallByName(m->SkipSleepDialog, "VideoChecked");
}

void Comunication::ProveriVideoReklamePreDijaloga(std::string) { TipVideoReklameJe("Admob"); }

void Comunication::TipVideoReklameJe(std::string tip) {
    if (!engine().Find("0LivingRoom")) return;
    // The type "Admob" leads to the dialog that comes before a video, any other type to the video
    // itself.
    engine().SendMessageTo("0LivingRoom", tip == "Admob" ? "PrikaziDijalogPreVidea" : "PustiVideo");
}

std::string Comunication::VideoEvent(int purpose, bool done) {
    static const char* names[] = {"level_up", "treasure_chest", "shop_coins", "", "spin_again", "mini_flappy",
                                  "mini_spikes", "mini_snake", "mini_jump", "mini_banana", "skip_sleep"};
    // Purpose 4 gives "rw_spin_again_start" or "rw_spin_again_done". Entry 3 is a gap that keeps
    // the later names in step with ConstSet::videoType. Values outside the table give an empty
    // string, which callers take as nothing to log.
    if (purpose < 0 || purpose > 10 || purpose == 3) return {};
    return std::string("rw_") + names[purpose] + (done ? "_done" : "_start");
}

void Comunication::PustiVideoReklame() {
    LogujFirebase("rewarded_all_start");
    if (std::string ev = VideoEvent(int(ConstSet::videoType), false); !ev.empty()) LogujFirebase(ev);
    // Both switches are set before the show, since the video may open at any moment after it. They
    // are put back by VideoEnded, either here when the show is refused or from the state listener
    // once the video is closed or destroyed.
    blockListeningVideo = true;
    moguNotifikacije = false;
    if (!AdsManager::Instance) {
        VideoEnded();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    AdsManager::Instance->ShowAd(&GameAds::RewardedVideo(), [alive, this](bool shown) {
        if (auto p = alive.lock(); !p || !*p) return;
        if (!shown) VideoEnded();
    });
}

void Comunication::VideoEnded() {
    blockListeningVideo = false;
    moguNotifikacije = true;
}

void Comunication::PayCoins(int amount) {
    // The sum is made in long long, so a large wallet is capped at kWalletCap instead of
    // overflowing int. The stored count wins over ConstSet::coinsCount, which only fills in when
    // nothing is stored; afterwards both hold the same number.
    long long total = (long long)PlayerPrefs::GetInt("coinsCount", ConstSet::coinsCount) + amount;
    if (total > kWalletCap) total = kWalletCap;
    PlayerPrefs::SetInt("coinsCount", int(total));
    ConstSet::coinsCount = int(total);
    PlayerPrefs::Save();
}

// Pays for a watched video by ConstSet::videoType, which must still hold the purpose it had when
// the video was started. The main scene goes through the switch, five game scenes get a message
// that lets the game go on, and other scenes only log.
void Comunication::OdgledaoVideoReklame(std::string) {
    LogujFirebase("rewarded_all_done");
    LogujAppsFlyer("rewarded_all_done");
    DodajNaBrojOdgledanihVidea();
    const int purpose = int(ConstSet::videoType);
    if (std::string ev = VideoEvent(purpose, true); !ev.empty()) LogujFirebase(ev);
    blockListeningVideo = false;
    const int scene = engine().activeScene();
    if (scene == kMainScene) {
        // Raised around the switch, so the receivers called from it can tell that a video was
        // watched; it is lowered again right after.
        ConstSet::watchedVideoReward = true;
        using V = ConstSet::VideoAdType;
        switch (ConstSet::videoType) {
            case V::LevelUp:
                for (const char* panel : {"Full Screen (2) - Level Up", "Full Screen (12) - Level up above Max level",
                                          "Full Screen (16) - Level Up Grow"})
                    if (engine().Find(panel)) {
                        // The first panel that Find gives takes the message, and the break keeps a
                        // second one from doubling the reward again.
                        engine().SendMessageTo(panel, "WatchedDoubleRewardVideo");
                        break;
                    }
                break;
            case V::TreasureChest: PayCoins(kChestReward); break;
            case V::SpinAgain:
                // The wheel on show spins again; as written this purpose fell to the coins
                // shop, which is never open over the wheel, and paid nothing.
                if (auto* wheel = engine().FindObjectOfType<tocakSrece>()) wheel->OdgledaoJeVideo();
                else engine::Log::Warning("hub: a spin-again video was watched with no wheel on show");
                break;
            case V::SkipSleep:
                // The hub pays nothing itself here; the dialog decides what the watched video
                // does, and without the dialog the message is dropped.
                SendIfThere(engine(), "SkipSleepDijalog", "WatchedSkipSleepVideo");
                break;
            case V::AfterShower:
                if (engine::GameObject* d = engine().Find("Dialog (20) - Watch Video After Shower"))
                    if (auto* dialog = d->GetComponent<WatchVideoAfterShowerDialog>()) dialog->VideoWatched();
                break;
            default:
                if (engine::GameObject* shop = engine().Find("Full Screen (6) - Coins Shop")) {
                    // The search has to include hidden objects, because the reward dialog is not
                    // on show yet. The amount is written first, so the dialog opens with the right
                    // text.
                    if (engine::GameObject* amount = FindBelow(shop, "coinsAmountShopRewardDialog"))
                        if (auto* t = amount->GetComponent<engine::TextMesh>()) t->text = "+" + std::to_string(kShopVideoReward);
                    if (engine::GameObject* dialog = FindBelow(shop, "ShopRewardDialog")) dialog->SetActive(true);
                    else engine::Log::Warning("hub: the coins shop has no reward dialog to show the video's coins");
                    // The coins are paid whenever the shop is found, even if its reward dialog is
                    // missing; the dialog only displays them.
                    PayCoins(kShopVideoReward);
                } else {
                    engine::Log::Info("hub: the coins shop is not open; this video pays nothing");
                }
                break;
        }
        // The amounts are shared by every reward flow: none may carry into the next one.
        ConstSet::watchedVideoReward = false;
        ConstSet::watchedVideoCoinsReward = 200;
    }
    struct Revive {
        int scene;
        const char* object;
        const char* message;
    };
    // One row for each game scene that can continue after a video. The main scene is not among
    // them, so a video watched there is settled by the switch alone.
    static const Revive revives[] = {{4, "Kontrola", "OdgledaoFlappyVideo"}, {6, "SveRibe", "OdgledaoVideoSpikes"},
                                     {7, "KontrolaProtokaKrozEkraneZmija", "Ozivi"}, {9, "kobeGlavni", "Ozivi"},
                                     {10, "Ekrani", "OdgledaoVideoMajmuni"}};
    for (const Revive& r : revives)
        if (r.scene == scene) SendIfThere(engine(), r.object, r.message);
}

// Counts watched videos and logs the first and the tenth. The first, second, sixth and tenth also
// send an "under 3 days" event while the first start is recent enough.
void Comunication::DodajNaBrojOdgledanihVidea() {
    // An installation that has no start date begins its count now, so its first videos fall on day
    // 0.
    if (!PlayerPrefs::HasKey("VremePrvogPaljenjaRetention")) StoredDate::Save("VremePrvogPaljenjaRetention", engine::Clock::Now());
    engine::DateTime first = StoredDate::Load("VremePrvogPaljenjaRetention", engine::Clock::Now());
    const double days = (engine::Clock::Now().ToUnixSeconds() - first.ToUnixSeconds()) / 86400.0;
    // Cuts to whole days, so 2.9 days becomes 2 and still passes the test below, while 3.0 does
    // not. A phone clock that was set back would give a negative number, which counts as 0.
    const long long wholeDays = days < 0 ? 0 : (long long)days;
    std::string early;
    if (!PlayerPrefs::HasKey("BrojOdgledanihVidea")) {
        PlayerPrefs::SetInt("BrojOdgledanihVidea", 1);
        LogujFirebase("rw_watched_1");
        LogujAppsFlyer("rw_watched_1");
        LogujZaSegmentacijuJedanVideo();
        early = "rw_watched_1_under_3_days";
    } else {
        // n is the count before this video, so n == 5 is reached on the sixth and n == 9 on the
        // tenth.
        int n = PlayerPrefs::GetInt("BrojOdgledanihVidea", 1);
        PlayerPrefs::SetInt("BrojOdgledanihVidea", n + 1);
        if (n == 1) early = "rw_watched_2_under_3_days";
        else if (n == 5) early = "rw_watched_6_under_3_days";
        else if (n == 9) {
            LogujFirebase("rw_watched_10");
            LogujAppsFlyer("rw_watched_10");
            early = "rw_watched_10_under_3_days";
        } else {
            // Other counts have no event; leaving here keeps the empty name in early from being
            // logged.
            return;
        }
    }
    if (wholeDays <= 2) {
        LogujFirebase(early);
        LogujAppsFlyer(early);
    }
}

void Comunication::LogujZaSegmentacijuJedanVideo() {
    // When the device flag is set and the country type is "high_country", both events go out; with
    // the flag alone only the second does.
    if (ConstSet::highLtvDevice && ConstSet::countryType == "high_country") LogujAppsFlyer("device_high_ltv_buyer_rv_watched");
    if (ConstSet::highLtvDevice) LogujAppsFlyer("device_high_ltv_world_rv_watched");
}

void Comunication::UgasiZvukZaVideoReklame(std::string) {
    blockListeningVideo = true;
    // The mixer is touched only while the player has sound switched on. The counterpart below
    // makes the same test, so the end of a video cannot bring back sound that the player turned
    // off.
    if (ConstSet::soundOn) engine::AudioListener::SetMixerVolumeDb(-80.0f);
}

void Comunication::UpaliZvukZaVideoReklame(std::string) {
    blockListeningVideo = false;
    if (ConstSet::soundOn) engine::AudioListener::SetMixerVolumeDb(0.0f);
}

// ---------------------------------------------------------------- native adverts

void Comunication::InitNativeAds() { initializationStatus = true; }

// The native advert callbacks only store the advert and raise a flag; unpacking the content and
// telling the scene happens here, in the hub's own frame step. Each flag is lowered before its
// work begins, so a new result that arrives during that work is not lost.
void Comunication::Update() {
    if (cs != this) return;
    if (initializationStatus) {
        initializationStatus = false;
        RequestNativeBubble();
        // As written nothing ever asks for the native full-screen advert; the hub does
        // with the bubble, so the offer after an in-game interstitial can be made.
        RequestNativeInterstitial();
    }
    if (nativeBubbleAdLoaded) {
        nativeBubbleAdLoaded = false;
        std::string picture;
        if (nativeBubbleAd) {
            const platform::NativeAdContent& c = nativeBubbleAd->Content();
            // Takes the icon, else the first picture, else nothing. An advert with neither is
            // reported as "nema" below, since the bubble would have nothing to show.
            picture = !c.icon.empty() ? c.icon : !c.images.empty() ? c.images.front() : "";
            PodesiAdTitle(c.headline);
            PodesiCallToAction(c.callToAction);
            if (NativeAdKontroler::ad_text_str.empty()) NativeAdKontroler::ad_text_str = c.body;
        }
        textureNativeBubble = picture;
        UcitanNativeAd(picture.empty() ? "nema" : "ima");
    }
    if (nativeInterstitialFullscreenAdLoaded) {
        nativeInterstitialFullscreenAdLoaded = false;
        if (nativeInterstitialFullscreenAd) {
            const platform::NativeAdContent& c = nativeInterstitialFullscreenAd->Content();
            logoNativeInterstitialFullscreen = c.icon;
            PodesiAdTitleInterstitial(c.headline);
            PodesiCallToActionInterstitial(c.callToAction);
            PodesiDescriptionInterstitial(c.body);
            const auto& img = c.images;
            if (img.empty()) {
                engine::Log::Debug("NEMA SLIKE DIALOG");
                // The panel needs a picture, so an advert without one is not offered by
                // AfterInterstitial.
                imaNativeAdInterstitial = false;
            } else {
                // With an icon, the first picture is the large one. Without an icon the first
                // picture serves as the logo and the second as the large one; a single picture is
                // used for both.
                if (c.icon.empty()) {
                    logoNativeInterstitialFullscreen = img[0];
                    textureNativeInterstitialFullscreen = img.size() >= 2 ? img[1] : img[0];
                } else {
                    textureNativeInterstitialFullscreen = img[0];
                }
                // The two flags that AfterInterstitial waits for are raised last, when the texts
                // and pictures are already in place.
                OglasJeSaVelikuSliku("ima");
                UcitanNativeAdZaInterstitial("ima");
            }
        }
    }
}

void Comunication::RequestNativeBubble() {
    engine::Log::Debug("hub: asking for the native bubble advert");
    std::weak_ptr<bool> alive = alive_;
    platform::AdService::Current().LoadNative(
        platform::Settings::Current().Get("ad_unit_native_bubble"),
        [alive, this](std::shared_ptr<platform::NativeAd> ad, const std::string& error) {
            // The answer can come after the hub was destroyed, so the flag is tested before any
            // member is used.
            if (auto p = alive.lock(); !p || !*p) return;
            if (!ad) {
                engine::Log::Info("Native ad failed to load: ", error);
                // A failed bubble is asked for again after kBubbleRetry, and again after each
                // further failure, so a start without network still gets a bubble later.
                Invoke("UcitajNoviBubbleAd", kBubbleRetry);
                return;
            }
            nativeBubbleAd = std::move(ad);
            nativeBubbleAdLoaded = true;
        });
}

void Comunication::UcitajNoviBubbleAd() {
    // The old advert is released and the bubble switched off before the new request goes out, so
    // no content of a destroyed advert stays on show while the answer is awaited.
    if (nativeBubbleAd) nativeBubbleAd->Destroy();
    nativeBubbleAd.reset();
    UcitanNativeAd("nema");
    RequestNativeBubble();
}

// The texts come from the advert or from a message, so each setter caps the length: 256 for the
// title, 64 for the button, 512 for the body and 2048 for the address. Shorter text passes
// unchanged.
void Comunication::PodesiAdTitle(std::string t) { NativeAdKontroler::title_text_str = t.substr(0, 256); }
void Comunication::PodesiCallToAction(std::string t) { NativeAdKontroler::calltoaction_text_str = t.substr(0, 64); }
void Comunication::PodesiAdBody(std::string t) { NativeAdKontroler::ad_text_str = t.substr(0, 512); }
void Comunication::PodesiAdChoiceUrl(std::string t) { NativeAdKontroler::ad_choises_url = t.substr(0, 2048); }

void Comunication::UcitanNativeAd(std::string arg) {
    // Kept in a static as well, because a bubble holder in a house that loads later gets its value
    // from there, in OnSceneLoaded.
    NativeAdKontroler::ad_loaded = arg == "ima";
    if (auto* bubbles = engine().FindObjectOfType<ControlBubbles>(true)) bubbles->nativeAdLoaded = NativeAdKontroler::ad_loaded;
    if (!NativeAdKontroler::ad_loaded) SendIfThere(engine(), "NativeAdBubble", "Iskljuci", std::string(""));
}

bool Comunication::RegisterAssetsNativeBubble(engine::GameObject* cta, engine::GameObject* icon,
                                              engine::GameObject* headline, engine::GameObject* body,
                                              engine::GameObject* adChoice) {
    if (!nativeBubbleAd) return false;
    using A = platform::NativeAsset;
    // An object that is not given is registered under id 0; whether that is accepted is for the
    // advert to answer.
    auto reg = [&](A a, engine::GameObject* g) { return nativeBubbleAd->Register(a, g ? g->id() : 0); };
    // The AdChoices mark is registered first and its result is not counted, so it goes in even
    // when one of the required parts below is refused.
    reg(A::AdChoices, adChoice);
    // The chain stops at the first refusal, so later parts are then not registered. The body is
    // optional: a null one counts as fine.
    bool ok = reg(A::CallToAction, cta) && reg(A::Icon, icon) && reg(A::Headline, headline) && (!body || reg(A::Body, body));
    engine::Log::Debug("hub: native bubble registration ", ok ? "succeeded" : "failed");
    return ok;
}

void Comunication::KliknutoInstallDugme() {
    engine::Log::Debug("hub: the native bubble was tapped");
    // The replacement waits for kBubbleReloadAfterClick, so the tapped advert is not destroyed
    // while its tap is still being handled.
    Invoke("UcitajNoviBubbleAd", kBubbleReloadAfterClick);
    LogujFirebase("nt_all_cl");
    LogujFirebase("nt_bubble_cl");
}

void Comunication::RequestNativeInterstitial() {
    std::weak_ptr<bool> alive = alive_;
    platform::AdService::Current().LoadNative(
        platform::Settings::Current().Get("ad_unit_native_fullscreen"),
        [alive, this](std::shared_ptr<platform::NativeAd> ad, const std::string& error) {
            if (auto p = alive.lock(); !p || !*p) return;
            if (!ad) {
                engine::Log::Info("hub: no native full-screen advert: ", error);
                // Unlike the bubble, a failure here sets no retry timer; the offer after an
                // interstitial simply stays away until another request succeeds.
                return;
            }
            // Only stored here. ProveriSpremnostNativeInterstitial does not look at the advert
            // itself, so it is not offered until Update has unpacked it.
            nativeInterstitialFullscreenAd = std::move(ad);
            nativeInterstitialFullscreenAdLoaded = true;
        });
}

void Comunication::UcitajNoviNativeInterstitialAd() {
    // A closed panel is not offered again until a new advert is handed over.
    if (nativeInterstitialFullscreenAd) nativeInterstitialFullscreenAd->Destroy();
    nativeInterstitialFullscreenAd.reset();
    imaNativeAdInterstitial = false;
    RequestNativeInterstitial();
}

bool Comunication::ProveriSpremnostNativeInterstitial() const { return imaNativeAdInterstitial && imaVelikuSlikuNativeIntersititial; }

void Comunication::UpaliNativeInterstitial() {
    engine::GameObject* panel = engine().Find("NativeInterstitial");
    if (!panel) {
        // The panel is hidden until it opens; look among the hidden objects too.
        if (auto* c = engine().FindObjectOfType<NativeInterstitialController>(true)) c->Ukljuci();
        return;
    }
    if (auto* c = panel->GetComponent<NativeInterstitialController>()) c->Ukljuci();
}

void Comunication::OtvoriNativeInterstitialAd() {
    engine::Log::Debug("hub: the native full-screen advert was opened");
    LogujFirebase("Int_all_cl");
    // Uses the place saved by AfterInterstitial, so a view and its tap share one name:
    // "Int_Snake_nt_imp" is followed by "Int_Snake_nt_cl".
    LogujFirebase("Int_" + native_lokacija + "_nt_cl");
    // The two seconds leave the opened advert in place while the tap takes the player away; after
    // that it is destroyed and a new one is asked for.
    Invoke("UcitajNoviNativeInterstitialAd", 2.0);
}

bool Comunication::RegisterAssetsNativeInterstitialFullscreen(engine::GameObject* cta, engine::GameObject* icon,
                                                              engine::GameObject* headline, engine::GameObject* body,
                                                              engine::GameObject* image, engine::GameObject* adChoice) {
    if (!nativeInterstitialFullscreenAd) return false;
    using A = platform::NativeAsset;
    auto reg = [&](A a, engine::GameObject* g) { return nativeInterstitialFullscreenAd->Register(a, g ? g->id() : 0); };
    // Stricter than the bubble: the body and the AdChoices mark must be accepted too, and the
    // first refusal ends the chain.
    bool ok = reg(A::CallToAction, cta) && reg(A::Icon, icon) && reg(A::Headline, headline) && reg(A::Body, body) &&
              reg(A::AdChoices, adChoice);
    // Registered even after a refusal above, and without effect on the result, so true says
    // nothing about the large picture.
    reg(A::Image, image);
    return ok;
}

void Comunication::PodesiAdTitleInterstitial(std::string t) { adtitleFaceInterstitial = t.substr(0, 256); }
void Comunication::PodesiCallToActionInterstitial(std::string t) { adCalltoActionFaceInterstitial = t.substr(0, 64); }
void Comunication::PodesiDescriptionInterstitial(std::string t) { adDescriptionInterstitial = t.substr(0, 512); }
void Comunication::OglasJeSaVelikuSliku(std::string arg) { imaVelikuSlikuNativeIntersititial = arg == "ima"; }
void Comunication::UcitanNativeAdZaInterstitial(std::string arg) { imaNativeAdInterstitial = arg == "ima"; }
