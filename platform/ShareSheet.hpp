#pragma once
// The phone's share sheet: one image file and a text, to one app or to the chooser.
// The file has been checked by the caller; the answer arrives on the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileAccess.hpp"

namespace platform {

struct ShareRequest {
    std::filesystem::path file;
    std::string package;  // an app's package, or "default_share" for the chooser
    std::string text;
};

class ShareSheet {
public:
    using Done = std::function<void(bool shared)>;
    virtual ~ShareSheet() = default;
    // `done` runs on the main thread in a later frame.
    virtual void Share(const ShareRequest& r, Done done) = 0;

    static ShareSheet& Current();
    static void SetCurrent(std::shared_ptr<ShareSheet> s);
};

// The desktop: the image and a text file with the target and the text are copied to
// `outbox`/ (written atomically), which is the share; a card says so over the game for
// a moment (or until its OK), and the answer comes when it goes.
class DesktopShareSheet : public ShareSheet {
public:
    static constexpr double kShownSeconds = 1.5;
    explicit DesktopShareSheet(std::filesystem::path outbox) : outbox_(std::move(outbox)) {}
    void Share(const ShareRequest& r, Done done) override;
    const std::filesystem::path& outbox() const { return outbox_; }

private:
    std::filesystem::path outbox_;
    int counter_ = 0;
};

// Test double: records the requests and answers `answer`.
class RecordingShareSheet : public ShareSheet {
public:
    std::vector<ShareRequest> requests;
    bool answer = true;
    void Share(const ShareRequest& r, Done done) override;
};

using engine::WriteFileAtomically;

}  // namespace platform
