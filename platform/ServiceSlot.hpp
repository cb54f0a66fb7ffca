#pragma once
// The one installed implementation of a platform service. Each service starts with
// its test double, so a test or a tool that installs nothing still runs; the game
// installs the desktop stand-ins when it starts.
#include <memory>
#include <mutex>

namespace platform {

template <class Service, class Default> class ServiceSlot {
public:
    static Service& Get() {
        std::lock_guard lock(Mutex());
        auto& s = Ptr();
        if (!s) s = std::make_shared<Default>();
        return *s;
    }
    static std::shared_ptr<Service> Shared() {
        Get();
        std::lock_guard lock(Mutex());
        return Ptr();
    }
    static void Set(std::shared_ptr<Service> s) {
        std::lock_guard lock(Mutex());
        Ptr() = std::move(s);
    }

private:
    static std::shared_ptr<Service>& Ptr() {
        static std::shared_ptr<Service> p;
        return p;
    }
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace platform
