#pragma once
// The first microphone pre-prompt: OK and X both ask the platform for the
// microphone and then reload the house through its loader.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class MikrofonEkranPrvaScenaAndroid : public engine::Component {
public:
    MikrofonEkranPrvaScenaAndroid();

    engine::GameObject* loader = nullptr;  // may be missing: the hub's loader then
    std::string rez, pom;

    void Update() override;
    void OkClicked();
    void XClicked();

protected:
    // What the hub is asked before the reload ("" for nothing).
    virtual const char* OkRequest() const { return "PozoviPermisijuMicrophone"; }
    virtual const char* XRequest() const { return "PozoviPermisijuMicrophone"; }
    engine::Task AskThenReload(std::string request);
    void ShowLoaderAndHide();

private:
    std::string NameUnderFinger() const;
    void SetPressed(const std::string& name, bool on);
};
