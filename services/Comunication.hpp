#pragma once
// The communication hub (object "Comunication"): one instance for the whole run,
// reached through `cs` or by messages by name. Every scene and the phone's native
// side talk to the platform through it: the start-up chain, native messages,
// permissions, scores, links, shares, installed apps, social rewards and analytics.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace platform {
class NativeAd;
}

namespace engine {
class GameObject;
}
class ControlFlow;
class GPlayScript;

class Comunication : public engine::Component {
public:
    static Comunication* cs;
    static bool Chartboost;
    static bool ImaNet;
    static bool noviRate;
    static bool moguNotifikacije;
    static bool blockListeningVideo;
    // The last answer of CheckMicPermision (the platform's permission service decides).
    static bool microphonePermission;

    // Seconds of the social-reward check after a resume, and of the wait before a
    // save-slot count asked for after a cloud download.
    static constexpr double kSocialCheckDelay = 1.0;
    static constexpr double kSlotCountDelay = 5.0;
    // Slot files are numbered from 1; the count never looks past this one.
    static constexpr int kMaxSlotFile = 1000;
    static constexpr int kLeaderboards = 7;

    // Scene data: the loading screen, the two microphone pre-prompt screens and the
    // games-service glue. Kept as object ids, so a scene that is gone leaves none behind.
    void SetLoader(engine::GameObject* g);
    void SetScoreReceiver(GPlayScript* glue);
    engine::GameObject* loader() const;
    // The two microphone pre-prompts, children of this object, hidden until the start gate shows one.
    engine::GameObject* mikrofonEkranAndroid = nullptr;
    engine::GameObject* mikrofonEkranAndroid2 = nullptr;
    ControlFlow* controlFlow() const;

    // How the photo screen tells which photo is on show (the tweet shares that one);
    // -1 while no photo screen has said.
    static std::function<int()> shownPhoto;

    bool poceoUcitavanjeScene = false;
    bool scrub = false;
    int kolicinaNamirnicaPotions[4] = {0, 0, 0, 0};
    bool FollowVK = false, SubscribeYoutube = false, FBLikeCompany = false, FBLikePage = false, ShareGame = false,
         Tweet = false, FollowOnTwitter = false, GoogleInvite = false;
    int brojFajlova = 1;
    int brojNadjenih = 0;
    double ReklameStep = 30;
    std::string arg_za_reklame, native_lokacija;

    Comunication();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // ---- lifecycle and start-up chain ----
    void UvodnaReklamaKraj(std::string);
    void UpaliLoader(std::string);
    void PodesiJezik(std::string jezik);
    void UpaliIgru(std::string pom);
    void PodesiNaPocetku();
    void ProveraDozvola();
    void Scrub(std::string);
    void UcitajGlavnuScenu();
    void CancelNotifications();
    void OnSceneLoaded(int buildIndex);
    void OnResume();

    // ---- native messages, permissions, cloud saves, scores ----
    void ImaPermisiju(std::string arg);
    void NemaPermisiju(std::string arg);
    void PrikaziPrviDijalog(std::string arg);
    void PrikaziDrugiDijalog(std::string arg);
    void PozoviPermisijuMicrophone();
    static bool CheckMicPermision();
    void GoToSettingsMicrophone();
    void OsveziGaleriju(std::string);
    void ScoreZaSmash(int score);
    void ScoreZaFlappy(int score);
    void ScoreZaSpikes(int score);
    void ScoreZaSnakes(int score);
    void ScoreZaWatchOut(int score);
    void ScoreZaJump(int score);
    void ScoreZaMajmune(int score);
    void SnimiFajloveSaClauda();
    void SnimljeniSuFajloviSaClauda(std::string);
    void ProveriBrojSnimljenihFajlova();
    void UspesnoSnimljenoNaClaud(std::string);
    void GreskaUSnimanju(std::string);
    void NijeDostupanClaud(std::string);
    void ProveraInterneta();
    void ProverioNet(std::string arg);
    void ProverioUpdate();
    void NoviRate(std::string arg);
    void RazneFunkcije(std::string);
    void OnemoguciResume();
    void SendAppToBackground();
    void ErrorDialogAS(std::string);
    void ChartboostOn(std::string);
    void ChartboostOff(std::string);
    void SkloniChartboost() {}
    void PodesiChatHead(std::string) {}
    void Tvitni(std::string) {}
    void NothingToDo() {}

    // ---- links, shares, installed apps, social rewards ----
    void PodesiShopInstalirane();
    void PodesavamAkoImaInstalirane(std::string app);
    void PodesavamAkoNemaInstalirane(std::string app);
    void ProveriDownload();
    void PodesiIkoniceNakonProvere(std::string);
    void OtvoriIgru(std::string game);
    void AppsFlyerCrossPromo(const std::string& game, const std::string& odakle);
    void Rate();
    void MoreGames();
    void ContactUs();
    void OpenPrivacy();
    void CallFAQ();
    void OtvoriLink(std::string link);
    std::string VratiTekstZaTvitSlike() const;
    static std::string ShareText();
    void InstagramShareSlike(std::string path);
    void TwitterShareSlike(std::string);
    void FaceShareSlike(std::string path);
    void DefaultShareSlike(std::string path);
    void TumbrlShareSlike(std::string);
    void UspesanFacebookShareShop(std::string);
    void UspesanInstaShareShop(std::string);
    void UspesanTwitterShareShop(std::string);
    void UspesanDefaultShareShop(std::string);
    void CallFollowVK();
    void CallSubscribeYoutube();
    void CallFBLikeCompany();
    void CallFBLikePage();
    void CallShareGame();
    void CallTweet();
    void CallFollowOnTwitter();
    void CallGoogleInvite();
    void ZapratioVK(std::string);
    void SubscribovaoYT(std::string);
    void LajkovaoCompany(std::string);
    void LajkovaoPage(std::string);
    void ShareovaoGame(std::string);
    void Tvitovao(std::string);
    void ZapratioTW(std::string);
    void GoogleInviteSuccesfull(std::string);
    void ProveriShopDugmice();
    void Invajtovao(std::string);

    // ---- analytics ----
    void LogujFirebase(std::string name);
    void LogujFirebaseParameter(const std::string& name, const std::string& value);
    void LogujAppsFlyer(std::string name);
    void LogujFlurryDogadjaj(std::string text);
    void LogujDogadjaj(std::string text);
    void LogujFBDogadjaj(std::string) {}
    void LogujFlurry(std::string) {}
    // A first-time player's funnel event, once per install: the preference of the
    // event's own name is written "asd" and the event sent, unless it is there already.
    // `value` non-empty sends it as the event's parameter.
    bool LogujPrviPut(const std::string& name, const std::string& value = "");

    // ---- adverts: interstitials and rewarded videos ----
    static constexpr double kEntryHandOver = 1.5;
    static constexpr int kChestReward = 100;
    static constexpr int kShopVideoReward = 100;
    static constexpr int kWalletCap = 99999999;
    double _time = 0;
    void InitAds();
    void ProveriInterstitial();
    void ImaInterstitial(std::string);
    void NemaInterstitial(std::string);
    void Reklame(std::string label);
    // The placement label of an in-game interstitial in a mini-game scene ("" elsewhere).
    static std::string PlacementLabel(int scene);
    void ShownInterstitial(std::string);
    void ProveriVideoReklame(std::string);
    void ProverioVideoReklame(std::string arg);
    void ProveriVideoReklamePreDijaloga(std::string);
    void TipVideoReklameJe(std::string tip);
    void PustiVideoReklame();
    void OdgledaoVideoReklame(std::string);
    void DodajNaBrojOdgledanihVidea();
    void LogujZaSegmentacijuJedanVideo();
    void UgasiZvukZaVideoReklame(std::string);
    void UpaliZvukZaVideoReklame(std::string);
    void UcitajReklameMiniIgrice(std::string) {}
    // The purpose's analytics event at the start ("start") or reward ("done"); empty for none.
    static std::string VideoEvent(int purpose, bool done);

    // ---- native adverts: the bubble and the full-screen panel ----
    static bool aktivanNativeBubble;
    static bool imaNativeAdInterstitial, imaVelikuSlikuNativeIntersititial;
    static std::string adtitleFaceInterstitial, adCalltoActionFaceInterstitial, adDescriptionInterstitial,
        adAdChoiceUrlInterstitial;
    static constexpr double kBubbleRetry = 3.0;
    static constexpr double kBubbleReloadAfterClick = 2.0;
    bool initializationStatus = false;
    std::string textureNativeBubble;
    std::string logoNativeInterstitialFullscreen, textureNativeInterstitialFullscreen;
    void Update() override;
    void InitNativeAds();
    void InitializeNativeAll() {}
    void RequestNativeBubble();
    void UcitajNoviBubbleAd();
    void PodesiAdTitle(std::string);
    void PodesiCallToAction(std::string);
    void PodesiAdBody(std::string);
    void PodesiAdChoiceUrl(std::string);
    void UcitanNativeAd(std::string arg);
    bool RegisterAssetsNativeBubble(engine::GameObject* cta, engine::GameObject* icon, engine::GameObject* headline,
                                    engine::GameObject* body, engine::GameObject* adChoice);
    void KliknutoInstallDugme();
    void RequestNativeInterstitial();
    void UcitajNoviNativeInterstitialAd();
    bool ProveriSpremnostNativeInterstitial() const;
    void UpaliNativeInterstitial();
    void OtvoriNativeInterstitialAd();
    bool RegisterAssetsNativeInterstitialFullscreen(engine::GameObject* cta, engine::GameObject* icon,
                                                    engine::GameObject* headline, engine::GameObject* body,
                                                    engine::GameObject* image, engine::GameObject* adChoice);
    void PodesiAdTitleInterstitial(std::string);
    void PodesiCallToActionInterstitial(std::string);
    void PodesiDescriptionInterstitial(std::string);
    void OglasJeSaVelikuSliku(std::string);
    void UcitanNativeAdZaInterstitial(std::string arg);

    // Puts the class-wide flags back to their process-start values (tests).
    static void ResetStatics();

private:
    engine::Task PokreniPosleUvodneReklame();
    void AfterInterstitial();
    void PayCoins(int amount);
    void VideoEnded();
    std::shared_ptr<platform::NativeAd> nativeBubbleAd, nativeInterstitialFullscreenAd;
    bool nativeBubbleAdLoaded = false, nativeInterstitialFullscreenAdLoaded = false;
    bool adsInitialised_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<int> adListeners_;

    struct SocialOffer;
    static const SocialOffer& Offer(int which);
    void CallOffer(int which);
    void PayOffer(int which);
    void ShareFile(const std::string& path, const std::string& package, const std::string& text);
    void OpenAddress(const std::string& what, const std::string& url);
    void ScoreFor(int board, int score);
    void PermissionAnswered(const std::string& arg, bool granted);
    engine::Task SocialCheck();
    engine::GameObject* Resolve(std::uint64_t id) const;

    std::uint64_t loader_ = 0, scoreGlue_ = 0, controlFlow_ = 0;
    bool hookAdded_ = false;
};
