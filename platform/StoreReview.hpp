#pragma once
// The store's in-app review: a request for a review ticket, then the review card
// launched with it. Both answer on the main thread in a later frame. Whether the
// player rated is never told back; only errors are.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ReviewError { NoError, PlayStoreNotFound, NetworkError, InvalidRequest, InternalError };
const char* ErrorName(ReviewError e);

class StoreReview {
public:
    using RequestDone = std::function<void(ReviewError, std::string ticket)>;
    using LaunchDone = std::function<void(ReviewError)>;
    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const std::string& ticket, LaunchDone done) = 0;
    // Opens `url` in the store's own app; false when there is none to open it.
    virtual bool OpenInStoreApp(const std::string& url) = 0;

    static StoreReview& Current();
    static void SetCurrent(std::shared_ptr<StoreReview> s);
};

// The desktop: the review card is a drawn card with five stars and "Not now"; the
// answer (stars 1 to 5, or 0 for not now) is added to `reviews.txt` in the data
// folder, the file written again atomically. With "desktop_review_quota_used" the
// card is not shown, as the store does once its quota is used. There is no store
// app on a computer.
class DesktopStoreReview : public StoreReview {
public:
    explicit DesktopStoreReview(std::filesystem::path answers) : answers_(std::move(answers)) {}
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const std::string& ticket, LaunchDone done) override;
    bool OpenInStoreApp(const std::string&) override { return false; }
    const std::filesystem::path& answers() const { return answers_; }

private:
    void Record(int stars);
    std::filesystem::path answers_;
    int tickets_ = 0;
};

// Test double: answers with the errors given; `holdLaunch` keeps the card "open"
// until FinishLaunch().
class FakeStoreReview : public StoreReview {
public:
    ReviewError requestError = ReviewError::NoError;
    ReviewError launchError = ReviewError::NoError;
    bool holdLaunch = false;
    bool storeApp = true;
    int requests = 0;
    std::vector<std::string> launched;
    std::vector<std::string> storeAppOpened;
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const std::string& ticket, LaunchDone done) override;
    bool OpenInStoreApp(const std::string& url) override;
    void FinishLaunch();

private:
    std::vector<LaunchDone> held_;
};

}  // namespace platform
