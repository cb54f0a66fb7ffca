#pragma once
// The analytics starter (object "FirebaseSve"): sends the game's events, sets the
// remote configuration's defaults, fetches and activates it, copies its values into
// ConstSet and, once per install, asks the cloud function whether this is a
// high-value device. The services answer through the main-thread queue, so every
// step that touches the game runs on the main thread.
#include <memory>
#include <string>

#include "engine/Component.hpp"

class FirebaseSve : public engine::Component {
public:
    static FirebaseSve* firebaseSve;
    static constexpr double kUploadGap = 2.0;

    enum class Stage { Starting, Defaults, Fetching, Activating, Segmenting, Done, Stopped };

    bool populateDatabase = false;
    std::string claudFunctionResult;
    Stage stage() const { return stage_; }

    void Awake() override;
    void OnDestroy() override;

    void LogujFirebase(const std::string& log);
    void LogujFirebaseParam(const std::string& log, const std::string& param);
    // Spaces and ":" become "_", "/" is removed; nothing else changes.
    static std::string Sanitize(const std::string& name);

private:
    void DependenciesChecked(bool available);
    void SetDefaults();
    void Fetch();
    void CopyValues();
    void CloudFunctionAnswered(const std::string& reply);
    engine::Task UploadDevices();

    Stage stage_ = Stage::Starting;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
