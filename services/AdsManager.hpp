#pragma once
// The advert manager (object "AdsManager"): one advert object per unit id, made on
// its first load request; loads and shows on request; three events report every
// state change, every paid impression and every earned reward.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "services/BaseAd.hpp"

class AdsManager : public engine::Component {
public:
    static AdsManager* Instance;

    using AdStateChangedClass = std::function<void(const GameAdInfo&, BaseAd::AdState)>;
    using AdPaidEventClass = std::function<void(const GameAdInfo&, const platform::AdValue&, const std::string&)>;
    using UserReceivedReward = std::function<void(const GameAdInfo&)>;

    void Awake() override;
    void OnDestroy() override;

    void LoadAd(const GameAdInfo* info);
    void ShowAd(const GameAdInfo* info, BaseAd::AdShownWithSuccess callback);
    void DestroyAd(const GameAdInfo* info);
    void DestroyAllAds();
    void HideBannerAd(const GameAdInfo* info);
    void Initialize();
    bool initialized() const { return initialized_; }
    std::shared_ptr<BaseAd> CreateAdInstance(const GameAdInfo& info);
    BaseAd* AdFor(const std::string& unitId) const;

    // Listeners; each returns a token that removes it again.
    int AddStateListener(AdStateChangedClass l);
    int AddPaidListener(AdPaidEventClass l);
    int AddRewardListener(UserReceivedReward l);
    void RemoveListener(int token);

    void FireStateChanged(const GameAdInfo& info, BaseAd::AdState s);
    void FirePaid(const GameAdInfo& info, const platform::AdValue& v, const std::string& adapter);
    void FireReward(const GameAdInfo& info);

private:
    template <class F> struct Entry {
        int token;
        F fn;
    };
    std::map<std::string, std::shared_ptr<BaseAd>> _allGameAds;
    std::vector<Entry<AdStateChangedClass>> stateListeners_;
    std::vector<Entry<AdPaidEventClass>> paidListeners_;
    std::vector<Entry<UserReceivedReward>> rewardListeners_;
    int nextToken_ = 1;
    bool initialized_ = false;
};
