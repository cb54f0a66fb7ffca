#pragma once
// The user-consent service: it is told whether the player is under the age of
// consent, says whether advertising consent must be collected, and loads and shows
// its form. Its callbacks may arrive on any thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    // Debug settings: a debug geography (1 = EEA) for the listed test devices.
    bool debug = false;
    int debugGeography = 0;
    std::vector<std::string> testDeviceHashedIds;
};

// The texts the form shows, in the gate's language.
struct ConsentFormTexts {
    std::string title, text, agree, decline, language;
};

struct ConsentForm {
    std::uint64_t serial = 0;
};

class ConsentService {
public:
    using Error = std::optional<std::string>;
    using Done = std::function<void(Error)>;
    using Loaded = std::function<void(std::shared_ptr<ConsentForm>, Error)>;

    virtual ~ConsentService() = default;
    virtual void RequestInfoUpdate(const ConsentRequest& request, Done done) = 0;
    virtual bool IsConsentFormAvailable() = 0;
    virtual ConsentStatus Status() = 0;
    virtual void LoadForm(Loaded loaded) = 0;
    // `dismissed` runs once the player has closed the form.
    virtual void ShowForm(std::shared_ptr<ConsentForm> form, Done dismissed) = 0;
    virtual void SetFormTexts(const ConsentFormTexts&) {}
    // Whether the player is where advertising consent is asked (and so may be changed later).
    virtual bool InConsentRegion() const { return false; }

    static ConsentService& Current();
    static void SetCurrent(std::shared_ptr<ConsentService> s);
};

// The desktop: the setting "desktop_consent_region" ("eea", the default, or
// "other") says whether consent must be asked; a debug geography of 1 counts as
// "eea". A player tagged under the age of consent is never asked. The form is a
// two-button overlay; the answer is kept in `file` (written atomically), so the
// next start finds consent obtained. Answers arrive on the main thread.
class DesktopConsentService : public ConsentService {
public:
    explicit DesktopConsentService(std::filesystem::path file);
    void RequestInfoUpdate(const ConsentRequest& request, Done done) override;
    bool IsConsentFormAvailable() override;
    ConsentStatus Status() override;
    void LoadForm(Loaded loaded) override;
    void ShowForm(std::shared_ptr<ConsentForm> form, Done dismissed) override;
    void SetFormTexts(const ConsentFormTexts& texts) override;
    bool InConsentRegion() const override;

    // The stored answer: "personalised", "non_personalised" or empty.
    std::string StoredAnswer() const;

private:
    void Store(const std::string& answer);

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::string answer_;
    bool updated_ = false, region_ = false, underAge_ = false;
    std::uint64_t serial_ = 0;
    ConsentFormTexts texts_{"Your privacy", "May we use your data to show you adverts that suit you?", "I agree",
                            "No, thanks", "en"};
};

}  // namespace platform
