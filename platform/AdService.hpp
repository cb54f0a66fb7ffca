#pragma once
// The mobile advertising service: full-screen adverts (interstitial, rewarded,
// app-open), banners and native adverts. Every report of the service (load
// results, full-screen events, paid values, the reward) reaches the game through
// the engine's main-thread queue, in the order the service made them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner };

struct AdValue {
    long long micros = 0;
    std::string currency = "USD";
};

// What the game hears of one full-screen advert or banner.
struct AdListener {
    std::function<void(bool loaded, const std::string& error)> loadCompleted;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const AdValue&)> paid;
    std::function<void()> rewardEarned;
    std::function<void()> impression;
    std::function<void()> clicked;
};

class AdHandle {
public:
    virtual ~AdHandle() = default;
    virtual void Show() = 0;
    virtual void Hide() {}
    virtual void Destroy() = 0;
    virtual bool CanShow() const = 0;
    virtual std::string MediationAdapter() const = 0;
};

// A native advert: texts and picture names (resources the game can draw).
struct NativeAdContent {
    std::string headline, body, callToAction, advertiser;
    std::string icon;                 // empty: no icon
    std::vector<std::string> images;  // may be empty
};

enum class NativeAsset { CallToAction, Icon, Headline, Body, Image, AdChoices };

class NativeAd {
public:
    virtual ~NativeAd() = default;
    virtual const NativeAdContent& Content() const = 0;
    // Hands a scene object to the service, which then answers taps on it itself.
    virtual bool Register(NativeAsset asset, std::uint64_t objectId) = 0;
    virtual void Destroy() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::vector<std::string>& testDevices, std::function<void()> done) = 0;
    // Starts a load; the answer arrives through `listener.loadCompleted`.
    virtual std::shared_ptr<AdHandle> Load(AdKind kind, const std::string& unitId, AdListener listener) = 0;
    // A native advert, or nullopt (with the error) when none could be loaded.
    virtual void LoadNative(const std::string& unitId,
                            std::function<void(std::shared_ptr<NativeAd> ad, const std::string& error)> done) = 0;

    static AdService& Current();
    static void SetCurrent(std::shared_ptr<AdService> s);
};

// Test double: loads wait until the test answers them; shows are recorded.
class FakeAdService : public AdService {
public:
    struct Pending {
        AdKind kind;
        std::string unitId;
        AdListener listener;
        bool answered = false;
        bool destroyed = false;
        int shows = 0;
    };
    std::vector<std::shared_ptr<Pending>> loads;
    std::vector<std::string> nativeRequests;
    std::vector<std::function<void(std::shared_ptr<NativeAd>, const std::string&)>> nativeDone;
    bool initialized = false;
    bool registrationsSucceed = true;

    void Initialize(const std::vector<std::string>&, std::function<void()> done) override;
    std::shared_ptr<AdHandle> Load(AdKind kind, const std::string& unitId, AdListener listener) override;
    void LoadNative(const std::string& unitId,
                    std::function<void(std::shared_ptr<NativeAd>, const std::string&)> done) override;
    // The latest load of a unit (nullptr when none).
    std::shared_ptr<Pending> Last(const std::string& unitId) const;
    int LoadCount(const std::string& unitId) const;
    // Answers the oldest open native request now with these contents (nullopt: a failure).
    void AnswerNative(std::optional<NativeAdContent> content);
};

// The desktop's local test service: loads answer after `desktop_ad_load_seconds`
// (default 1), fill as `desktop_ad_fill_percent` says (default 100) and fail when
// `desktop_ad_fails` is set; a full-screen advert is an overlay that says it is a
// test advert, counts down `desktop_ad_play_seconds` (default 5) and closes, with
// a close button; a rewarded one rewards only when it ran to its end. Native
// adverts carry test texts and pictures from resources/Ads/.
class DesktopAdService : public AdService {
public:
    DesktopAdService();
    ~DesktopAdService() override;
    void Initialize(const std::vector<std::string>& testDevices, std::function<void()> done) override;
    std::shared_ptr<AdHandle> Load(AdKind kind, const std::string& unitId, AdListener listener) override;
    void LoadNative(const std::string& unitId,
                    std::function<void(std::shared_ptr<NativeAd>, const std::string&)> done) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
