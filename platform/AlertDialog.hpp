#pragma once
// The phone's native alert dialog: a title and two buttons. Its button callbacks
// may arrive on a thread of the dialog library's own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class AlertDialog {
public:
    using Handler = std::function<void()>;
    virtual ~AlertDialog() = default;
    virtual void Init(Handler confirm, Handler decline) = 0;
    virtual void SetTexts(const std::string& title, const std::string& confirm, const std::string& decline,
                          const std::string& language) = 0;
    virtual void ShowDialog() = 0;
    virtual void HideDialog() = 0;
    virtual bool Shown() const = 0;

    static AlertDialog& Current();
    static void SetCurrent(std::shared_ptr<AlertDialog> d);
};

// The desktop: an in-engine modal (platform/ModalOverlay).
class DesktopAlertDialog : public AlertDialog {
public:
    void Init(Handler confirm, Handler decline) override;
    void SetTexts(const std::string& title, const std::string& confirm, const std::string& decline,
                  const std::string& language) override;
    void ShowDialog() override;
    void HideDialog() override;
    bool Shown() const override;

private:
    Handler confirm_, decline_;
    std::string title_, confirmText_, declineText_, language_;
    std::uint64_t overlay_ = 0;
};

// Test double: records what was shown; Confirm/Decline press the buttons.
class FakeAlertDialog : public AlertDialog {
public:
    Handler confirm, decline;
    std::string title, confirmText, declineText, language;
    bool shown = false;
    int shows = 0, hides = 0;
    void Init(Handler c, Handler d) override {
        confirm = std::move(c);
        decline = std::move(d);
    }
    void SetTexts(const std::string& t, const std::string& c, const std::string& d, const std::string& l) override {
        title = t;
        confirmText = c;
        declineText = d;
        language = l;
    }
    void ShowDialog() override {
        shown = true;
        ++shows;
    }
    void HideDialog() override {
        shown = false;
        ++hides;
    }
    bool Shown() const override { return shown; }
};

}  // namespace platform
