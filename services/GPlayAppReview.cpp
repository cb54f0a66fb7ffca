/*
 * Runs the store's review as a coroutine in two steps, a request that yields a ticket and a launch
 * that uses it, looking once per frame for each answer. The time since CallAppRate then decides
 * how the store page is opened. An error in either step ends the flow without opening the page.
 */
#include "services/GPlayAppReview.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/Settings.hpp"
#include "platform/StoreReview.hpp"
#include "services/Comunication.hpp"
#include "services/MiscellaneousHelper.hpp"

using platform::ReviewError;

GPlayAppReview* GPlayAppReview::_instance = nullptr;

GPlayAppReview::GPlayAppReview() { Expose("CallAppRate", &GPlayAppReview::CallAppRate); }

void GPlayAppReview::Awake() {
    if (_instance && _instance != this) {
        engine().Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void GPlayAppReview::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void GPlayAppReview::CallAppRate(bool) {
    // The clock starts before the request, so the time measured at the end spans both steps.
    rateTime = engine::Time::realtimeSinceStartup();
    engine::Log::Info("CAll APP RATE");
    // Stopping the earlier run first keeps two flows from going on side by side when the player
    // asks twice.
    StopTask("CallAppRateCor");
    StartTask("CallAppRateCor", CallAppRateCor());
}

engine::Task GPlayAppReview::CallAppRateCor() {
    // Each run waits on its own answers: a restarted flow never sees the old one's.
    struct Answer {
        bool done = false;
        ReviewError error = ReviewError::NoError;
        std::string ticket;
    };
    // The callback shares ownership of the answer, so it can still write to it after this
    // coroutine has been stopped.
    auto request = std::make_shared<Answer>();
    platform::StoreReview::Current().RequestReviewFlow([request](ReviewError e, std::string ticket) {
        request->done = true;
        request->error = e;
        request->ticket = std::move(ticket);
    });
    while (!request->done) co_await engine::NextFrame();
    if (request->error != ReviewError::NoError) {
        engine::Log::Info("requestFlowOperation error : ", platform::ErrorName(request->error));
        co_return;
    }
    _playReviewInfo = request->ticket;
    auto launch = std::make_shared<Answer>();
    platform::StoreReview::Current().LaunchReviewFlow(_playReviewInfo, [launch](ReviewError e) {
        launch->done = true;
        launch->error = e;
    });
    while (!launch->done) co_await engine::NextFrame();
    // Cleared before the result is looked at, so hasTicket() is false after a failed launch as
    // well.
    _playReviewInfo.clear();
    if (launch->error != ReviewError::NoError) {
        engine::Log::Info("launchFlowOperation error : ", platform::ErrorName(launch->error));
        co_return;
    }
    engine::Log::Info("CallAppRateCor finished");
    // Started at 10.0 and finished at 11.2 gives 1.2, below 1.5, and RateFunct opens the page
    // directly. Finished at 13.0 gives 3.0, and the hub's Rate is used when there is a hub.
    // Exactly 1.5 counts as shown.
    if (engine::Time::realtimeSinceStartup() - rateTime < kQuickAnswer) {
        if (engine().activeScene() == 0) engine::Log::Info("review: answered at once; the store app opens");
        RateFunct();
    } else {
        if (engine().activeScene() == 0) engine::Log::Info("review: the card was shown; the store page opens");
        if (Comunication::cs) Comunication::cs->Rate();
        else RateFunct();
    }
}

void GPlayAppReview::RateFunct() {
    const auto& settings = platform::Settings::Current();
    // One address serves both attempts: the store app is tried first, and the system's link opener
    // gets it if that fails.
    const std::string url = settings.Get("store_page_prefix") + settings.Get("app_package", "com.vellop.pet");
    if (platform::StoreReview::Current().OpenInStoreApp(url)) return;
    engine::Log::Info("EXCEPTION IN RATE: no store app to open the page in");
    MiscellaneousHelper::OpenLink(url);
}
