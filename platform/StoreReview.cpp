/*
 * Hands callers whichever StoreReview sits in the service slot, and implements two: one that draws
 * its own card and one for tests. A caller asks for a ticket first, then launches with it; the
 * desktop version refuses an empty ticket. Answers that need no player input go through Later, so
 * they arrive after the asking call has returned, while the card's buttons and its closing call
 * back directly.
 */
#include "platform/StoreReview.hpp"

#include <fstream>
#include <sstream>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/FileAccess.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "platform/DesktopOverlay.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"

namespace platform {

using Slot = ServiceSlot<StoreReview, FakeStoreReview>;
StoreReview& StoreReview::Current() { return Slot::Get(); }
void StoreReview::SetCurrent(std::shared_ptr<StoreReview> s) { Slot::Set(std::move(s)); }

const char* ErrorName(ReviewError e) {
    switch (e) {
        case ReviewError::NoError: return "NoError";
        case ReviewError::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewError::NetworkError: return "NetworkError";
        case ReviewError::InvalidRequest: return "InvalidRequest";
        case ReviewError::InternalError: return "InternalError";
    }
    return "InternalError";
}

namespace {
void Later(std::function<void()> fn) {
    // Without an engine there is no queue to post to, and the callback is dropped unanswered.
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post(std::move(fn));
}
}  // namespace

void DesktopStoreReview::RequestReviewFlow(RequestDone done) {
    const std::string ticket = "review-" + std::to_string(++tickets_);
    Later([done, ticket] { if (done) done(ReviewError::NoError, ticket); });
}

void DesktopStoreReview::LaunchReviewFlow(const std::string& ticket, LaunchDone done) {
    if (ticket.empty()) {
        Later([done] { if (done) done(ReviewError::InvalidRequest); });
        return;
    }
    // A used quota answers NoError just as a shown card does, so the caller cannot tell the two
    // apart. Nothing is recorded.
    if (Settings::Current().GetBool("desktop_review_quota_used", false)) {
        Later([done] { if (done) done(ReviewError::NoError); });
        return;
    }
    // One card at a time: a new flow replaces the one on screen (which ends as closed).
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        if (engine::GameObject* old = e->Find("StoreReviewCard")) e->Destroy(old);
    DesktopOverlay* card = DesktopOverlay::Open("StoreReviewCard", "Enjoying the game?", 4.2f);
    if (!card) {
        Later([done] { if (done) done(ReviewError::InternalError); });
        return;
    }
    card->AddText("Question", "Tap a star to rate it", {0, 0.35f}, 24);
    // The row is centred on the third star: star 1 sits at x = -1.64 and star 5 at 1.64. Steps of
    // 0.82 leave a gap of 0.10 between buttons 0.72 wide.
    for (int stars = 1; stars <= 5; ++stars)
        card->AddButton("Star (" + std::to_string(stars) + ")", "", {(stars - 3) * 0.82f, -0.45f}, {0.72f, 0.72f},
                        "Dialogs/star", [this, stars, done] {
                            Record(stars);
                            if (done) done(ReviewError::NoError);
                        });
    card->AddButton("NotNowButton", "Not now", {0, -1.45f}, {1.7f, 0.62f}, "Ui/button_orange", [this, done] {
        Record(0);
        if (done) done(ReviewError::NoError);
    });
    card->OnClosed([this, done] {
        Record(0);
        if (done) done(ReviewError::NoError);
    });
}

void DesktopStoreReview::Record(int stars) {
    std::string all;
    {
        // Anything but the game's own file (too large, a pipe, a device) is started afresh.
        all = engine::ReadDataFile(answers_, 128 * 1024, "review").value_or("");
    }
    // Above 64 KiB only about the newest 32 KiB stay, cut just after a line end so that no half
    // line leads the file. With 70,000 bytes the search starts at 37,232. If no newline follows,
    // npos + 1 wraps to 0 and nothing is erased.
    if (all.size() > 64 * 1024) all.erase(0, all.find('\n', all.size() - 32 * 1024) + 1);
    std::ostringstream line;
    line << "stars " << stars << " at " << (long long)engine::Clock::UnixSeconds() << '\n';
    std::error_code ec;
    engine::CreatePrivateFolder(answers_.parent_path(), ec);
    if (!WriteFileAtomically(answers_, all + line.str()))
        engine::Log::Warning("review: the answer could not be stored");
}

void FakeStoreReview::RequestReviewFlow(RequestDone done) {
    const int n = ++requests;
    // Number and error are taken now, so a change to requestError before the posted answer runs
    // does not alter it.
    const ReviewError e = requestError;
    Later([done, n, e] { if (done) done(e, e == ReviewError::NoError ? "ticket-" + std::to_string(n) : ""); });
}

void FakeStoreReview::LaunchReviewFlow(const std::string& ticket, LaunchDone done) {
    launched.push_back(ticket);
    held_.push_back(std::move(done));
    if (!holdLaunch) FinishLaunch();
}

void FakeStoreReview::FinishLaunch() {
    // The list is emptied before anything is posted, so a held callback is answered once and a
    // launch made from a callback goes into a fresh list.
    auto held = std::move(held_);
    held_.clear();
    const ReviewError e = launchError;
    for (auto& done : held) Later([done, e] { if (done) done(e); });
}

bool FakeStoreReview::OpenInStoreApp(const std::string& url) {
    if (!storeApp) return false;
    storeAppOpened.push_back(url);
    return true;
}

}  // namespace platform
