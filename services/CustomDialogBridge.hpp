#pragma once
// The bridge to the phone's native alert dialog. The dialog calls its buttons on
// the dialog library's own thread; the bridge hands each press to the main thread.
#include <functional>
#include <string>

#include "engine/Component.hpp"

class CustomDialogBridge : public engine::Component {
public:
    using Handler = std::function<void()>;
    static CustomDialogBridge* _customDialogBridgeInstance;

    void Awake() override;
    void OnDestroy() override;

    static void SetTexts(const std::string& title, const std::string& confirm, const std::string& decline,
                         const std::string& language = "en");
    static void ShowDialog();
    static void HideDialog();
    static void SetDelegates(Handler confirm, Handler decline);

    // The library's callbacks: may run on any thread.
    static void ConfirmClicked();
    static void DeclineClicked();

private:
    static void Init();
};
