#pragma once
// Runtime permissions (microphone, storage). The answer of a request arrives later,
// on the main thread, as the phone's permission dialog answers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

class Permissions {
public:
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";
    static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
    using Done = std::function<void(PermissionAnswer)>;

    virtual ~Permissions() = default;
    virtual bool IsGranted(const std::string& permission) = 0;
    // `done` runs on the main thread in a later frame.
    virtual void Request(const std::string& permission, Done done) = 0;

    static Permissions& Current();
    static void SetCurrent(std::shared_ptr<Permissions> p);
};

// The desktop: the microphone is granted when the machine has a capture device,
// denied when it has none; the setting "desktop_permission_microphone" (granted,
// denied, denied_for_good) overrides that. Every other permission is granted.
class DesktopPermissions : public Permissions {
public:
    bool IsGranted(const std::string& permission) override;
    void Request(const std::string& permission, Done done) override;

private:
    PermissionAnswer Answer(const std::string& permission);
};

// Test double: answers from `answers` (Granted for anything not listed).
class FakePermissions : public Permissions {
public:
    std::map<std::string, PermissionAnswer> answers;
    std::vector<std::string> requests;
    bool IsGranted(const std::string& permission) override;
    void Request(const std::string& permission, Done done) override;
};

}  // namespace platform
