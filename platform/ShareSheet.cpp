#include "platform/ShareSheet.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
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

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += std::size_t(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void DesktopShareSheet::Share(const ShareRequest& r, Done done) {
    std::error_code ec;
    std::filesystem::create_directories(outbox_, ec);
    std::ifstream in(r.file, std::ios::binary);
    if (ec || !in) {
        engine::Log::Warning("share: cannot read the picture or create the outbox; nothing shared");
        AnswerLater(std::move(done), false);
        return;
    }
    std::ostringstream image;
    image << in.rdbuf();
    std::string stem = "share-" + std::to_string(++counter_) + "-";
    while (std::filesystem::exists(outbox_ / (stem + r.file.filename().string()), ec))
        stem = "share-" + std::to_string(++counter_) + "-";
    bool ok = WriteFileAtomically(outbox_ / (stem + r.file.filename().string()), image.str()) &&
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
    requests.push_back(r);
    AnswerLater(std::move(done), answer);
}

}  // namespace platform
