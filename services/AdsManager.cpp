/*
 * Keeps one advert object per unit id and turns requests made with a GameAdInfo into calls on that
 * object. A load creates the object when the map has none, a show goes through while the object is
 * Loaded, and a destroy takes it out of the map first. The advert objects report back through the
 * Fire methods, which pass state changes, payments and rewards to listeners registered by token.
 * Initialize starts the platform's advert service and adds the manager's own listeners, whose work
 * is posted to the main thread.
 */
#include "services/AdsManager.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/Settings.hpp"
#include "services/AppOpenAdObject.hpp"
#include "services/BannerAdObject.hpp"
#include "services/Comunication.hpp"
#include "services/InterstitialAdObject.hpp"
#include "services/RewardedVideoAdObject.hpp"

AdsManager* AdsManager::Instance = nullptr;

void AdsManager::Awake() {
    // The hub attaches its listeners to the first manager when it starts; a later
    // manager would take the adverts and their listeners away, so it goes.
    if (Instance && Instance != this) {
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void AdsManager::OnDestroy() {
    // A duplicate that Awake sent away ends here; without this check it would clear Instance while
    // the first manager is still in use.
    if (Instance != this) return;
    // Whoever listened may be gone with the scene: the adverts close unheard.
    stateListeners_.clear();
    paidListeners_.clear();
    rewardListeners_.clear();
    for (auto& [unit, ad] : _allGameAds) ad->DestroyAd();
    _allGameAds.clear();
    Instance = nullptr;
}

// The new object keeps a reference to this manager and the address of info, so both must outlive
// it. A type outside the cases gives null, which LoadAd takes as nothing to load.
std::shared_ptr<BaseAd> AdsManager::CreateAdInstance(const GameAdInfo& info) {
    switch (info.adType()) {
        case GameAdInfo::AdType::Interstitial: return std::make_shared<InterstitialAdObject>(*this, info);
        case GameAdInfo::AdType::RewardedVideo: return std::make_shared<RewardedVideoAdObject>(*this, info);
        case GameAdInfo::AdType::AppOpenAd: return std::make_shared<AppOpenAdObject>(*this, info);
        case GameAdInfo::AdType::RegularBanner:
        case GameAdInfo::AdType::AdaptiveBanner: return std::make_shared<BannerAdObject>(*this, info);
        default: return nullptr;
    }
}

// The pointer is borrowed and holds only as long as the map entry; null means the unit was not
// loaded yet or was destroyed.
BaseAd* AdsManager::AdFor(const std::string& unitId) const {
    auto it = _allGameAds.find(unitId);
    return it == _allGameAds.end() ? nullptr : it->second.get();
}

void AdsManager::LoadAd(const GameAdInfo* info) {
    if (!info) return;
    engine::Log::Debug("AdsManager, LoadAd : ", GameAdInfo::TypeName(info->adType()), " : ", info->adUnitID());
    // The key is the unit id alone, so two infos with the same id share the object built from the
    // first.
    auto it = _allGameAds.find(info->adUnitID());
    if (it == _allGameAds.end()) {
        auto ad = CreateAdInstance(*info);
        if (!ad) return;
        it = _allGameAds.emplace(info->adUnitID(), std::move(ad)).first;
    }
    // Keep the object alive through its own reports during the call.
    std::shared_ptr<BaseAd> ad = it->second;
    ad->LoadAd();
}

void AdsManager::ShowAd(const GameAdInfo* info, BaseAd::AdShownWithSuccess callback) {
    if (!info) {
        engine::Log::Debug("AdsManager, ShowAd gameAdInfo je null");
        return;
    }
    auto it = _allGameAds.find(info->adUnitID());
    if (it != _allGameAds.end() && it->second->state() == BaseAd::AdState::Loaded) {
        std::shared_ptr<BaseAd> ad = it->second;
        ad->ShowAd(std::move(callback));
        return;
    }
    // A refusal is answered at once, inside this call, whereas a full-screen advert that opens
    // answers later through the main thread's queue.
    if (callback) callback(false);
    engine::Log::Error(it != _allGameAds.end() ? "Ad was not loaded, so we couldn't show it"
                                               : "Ad not found in dictionary, it was either destroyed or load was not called");
}

void AdsManager::DestroyAd(const GameAdInfo* info) {
    if (!info) return;
    auto it = _allGameAds.find(info->adUnitID());
    if (it == _allGameAds.end()) return;
    std::shared_ptr<BaseAd> ad = it->second;
    // The entry goes before the advert is destroyed, so a listener that loads the unit again on
    // Destroyed gets a new object; the copy above keeps the old one alive until then.
    _allGameAds.erase(it);
    ad->DestroyAd();
}

void AdsManager::DestroyAllAds() {
    // The map is emptied before the loop, because a listener hearing Destroyed may load again and
    // insert into _allGameAds while the loop runs.
    auto all = std::move(_allGameAds);
    _allGameAds.clear();
    for (auto& [unit, ad] : all) ad->DestroyAd();
}

void AdsManager::HideBannerAd(const GameAdInfo* info) {
    if (!info) return;
    if (BaseAd* ad = AdFor(info->adUnitID()); ad && ad->IsBanner()) ad->HideAdImplementation();
}

void AdsManager::Initialize() {
    if (initialized_) return;
    // Raised before the service starts, so a second call cannot add the listeners twice.
    initialized_ = true;
    auto& s = platform::Settings::Current();
    std::vector<std::string> devices;
    for (const char* key : {"ad_test_device_1", "ad_test_device_2"})
        if (!s.Get(key).empty()) devices.push_back(s.Get(key));
    platform::AdService::Current().Initialize(devices, [] { engine::Log::Info("INICIJALIZACIJA ZAVRSENA!!!!"); });
    auto* eng = &engine();
    AddStateListener([eng](const GameAdInfo& info, BaseAd::AdState st) {
        const GameAdInfo* p = &info;
        // Posting lets the Closed report unwind before the reload, which would otherwise re-enter
        // the advert that is still reporting. The task keeps only the info's address, so the info
        // must outlive the queue.
        eng->mainThread().Post([p, st] {
            if (st != BaseAd::AdState::Closed || !Instance) return;
            engine::Log::Debug("AdsManager, adClosedEvent fired for gameAdInfo--> ", p->adUnitID());
            if (p->adType() == GameAdInfo::AdType::RewardedVideo || p->adType() == GameAdInfo::AdType::Interstitial)
                Instance->LoadAd(p);
        });
    });
    AddPaidListener([eng](const GameAdInfo& info, const platform::AdValue& v, const std::string&) {
        std::string unit = info.adUnitID();
        long long micros = v.micros;
        eng->mainThread().Post([unit, micros] { engine::Log::Debug("adverts: paid ", micros, " for ", unit); });
    });
    AddRewardListener([eng](const GameAdInfo& info) {
        std::string unit = info.adUnitID();
        eng->mainThread().Post([unit] { engine::Log::Debug("adverts: reward for ", unit); });
    });
    eng->mainThread().Post([] {
        engine::Log::Debug("INICIJALIZUJ NATIVE!!!!");
        if (Comunication::cs) Comunication::cs->initializationStatus = true;
    });
}

int AdsManager::AddStateListener(AdStateChangedClass l) {
    // One counter serves the three lists, so a token is unique across them and RemoveListener
    // needs no kind.
    stateListeners_.push_back({nextToken_, std::move(l)});
    return nextToken_++;
}
int AdsManager::AddPaidListener(AdPaidEventClass l) {
    paidListeners_.push_back({nextToken_, std::move(l)});
    return nextToken_++;
}
int AdsManager::AddRewardListener(UserReceivedReward l) {
    rewardListeners_.push_back({nextToken_, std::move(l)});
    return nextToken_++;
}
void AdsManager::RemoveListener(int token) {
    auto drop = [token](auto& v) { std::erase_if(v, [token](const auto& e) { return e.token == token; }); };
    drop(stateListeners_);
    drop(paidListeners_);
    drop(rewardListeners_);
}

void AdsManager::FireStateChanged(const GameAdInfo& info, BaseAd::AdState s) {
    // Walking a copy lets a listener add or remove listeners during the call; one removed in this
    // round may still be called.
    auto copy = stateListeners_;
    for (auto& l : copy) l.fn(info, s);
}
void AdsManager::FirePaid(const GameAdInfo& info, const platform::AdValue& v, const std::string& adapter) {
    auto copy = paidListeners_;
    for (auto& l : copy) l.fn(info, v, adapter);
}
void AdsManager::FireReward(const GameAdInfo& info) {
    auto copy = rewardListeners_;
    for (auto& l : copy) l.fn(info);
}
