/*
 * Shares a picture by copying it and a text file into an outbox folder, then reports the result.
 * The desktop version reads the picture whole, writes both files and shows a card whose closing
 * delivers the answer; early failures, and a share with no card, answer through the main-thread
 * queue instead. The test double only records the request and posts its preset answer.
 */
#include "platform/ShareSheet.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "engine/RegularFile.hpp"
#include "engine/Texture2D.hpp"
#include "platform/DesktopOverlay.hpp"
#include "platform/ServiceSlot.hpp"

namespace platform {

using Slot = ServiceSlot<ShareSheet, RecordingShareSheet>;
ShareSheet& ShareSheet::Current() { return Slot::Get(); }
void ShareSheet::SetCurrent(std::shared_ptr<ShareSheet> s) { Slot::Set(std::move(s)); }

namespace {
void AnswerLater(ShareSheet::Done done, bool ok) {
    if (!done) return;
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post([done = std::move(done), ok] { done(ok); });
}
}  // namespace

void DesktopShareSheet::Share(const ShareRequest& r, Done done) {
    std::error_code ec;
    engine::CreatePrivateSubfolder(outbox_, ec);
    // The copy is of the file itself: not through a link, not one with other names.
    engine::RegularFile in = engine::RegularFile::Open(r.file, false);
    std::string image;
    // The order matters: ReadAll runs only once the folder is ready and the file is open with a
    // single name, and it caps the size.
    if (ec || !in.ok() || in.links() != 1 || !in.ReadAll(image, engine::Texture2D::kMaxFileBytes)) {
        const std::string why = ec                           ? engine::FolderProblem(outbox_, ec)
                                : in.ok() && in.links() != 1 ? "the picture has other names"
                                                             : "the picture " + in.Describe();
        engine::Log::Warning("share: ", why, "; nothing shared");
        AnswerLater(std::move(done), false);
        return;
    }
    std::string stem = "share-" + std::to_string(++counter_) + "-";
    // The counter starts at 0 in each object, so files from an earlier run may hold its numbers.
    // If share-1-a.png exists, the next try is share-2-a.png.
    while (std::filesystem::exists(outbox_ / (stem + r.file.filename().string()), ec))
        stem = "share-" + std::to_string(++counter_) + "-";
    // The text file is written only after the picture succeeds, and both are needed for a good
    // result.
    bool ok = WriteFileAtomically(outbox_ / (stem + r.file.filename().string()), image) &&
              WriteFileAtomically(outbox_ / (stem + "text.txt"), "to: " + r.package + "\n" + r.text + "\n");
    if (ok) engine::Log::Info("share: ", r.file.filename().string(), " to ", r.package, " placed in the outbox");
    else engine::Log::Warning("share: the outbox could not be written");
    // The sheet is another app's screen: the game is paused while it shows, and hears
    // how the share went once it has gone, as it would on a phone.
    DesktopOverlay* card = DesktopOverlay::Open("ShareSheet", "Share", 4.2f);
    if (!card) {
        AnswerLater(std::move(done), ok);
        return;
    }
    card->AddPicture("Icon", ok ? "Ui/icon_star" : "Ui/icon_lock", {0, 0.4f}, {0.7f, 0.7f});
    card->AddText("Result", ok ? "Placed in the outbox\nof this computer" : "Could not be shared", {0, -0.45f}, 22);
    // The button and the close handler each get a copy of `finish`; the shared pointer makes both
    // copies use the same callback.
    auto answer = std::make_shared<Done>(std::move(done));
    auto finish = [answer, ok] {
        if (*answer) (*answer)(ok);
        *answer = nullptr;
    };
    card->AddButton("OkButton", "OK", {0, -1.35f}, {1.7f, 0.62f}, "Ui/button_green", finish);
    card->OnClosed(finish);
    card->CloseAfter(kShownSeconds);
}

void RecordingShareSheet::Share(const ShareRequest& r, Done done) {
    // Recorded during the call, so a test can check it without waiting for the posted answer.
    requests.push_back(r);
    AnswerLater(std::move(done), answer);
}

}  // namespace platform
