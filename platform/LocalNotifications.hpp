#pragma once
// The phone's local notifications: a channel, notifications sent with an explicit
// id that fire at a wall-clock time (a later one with the same id replaces it),
// cancelling all, the status of an id and the notification that opened the app.
// All calls come from the main thread; times are the game clock's Unix seconds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;           // none 0, low 2, default 3, high 4
    int lockScreenVisibility = 0;  // secret -1, private 0, public 1
    bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    int number = 0;
    double fireUnix = 0;
    std::string intentData;
};

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const LocalNotification& n) = 0;
    // Removes every scheduled and every shown notification of the game.
    virtual void CancelAll() = 0;
    virtual NotificationStatus Status(int id) = 0;
    // The notification of that id still waiting to fire, if any.
    virtual std::optional<LocalNotification> Pending(int id) = 0;
    // The notification the player opened the app from, if any.
    virtual std::optional<LocalNotification> OpenedBy() = 0;
    // Shows what has come due by `nowUnix` (the phone does this by itself; the
    // desktop is told when the game looks).
    virtual void DeliverDue(double /*nowUnix*/) {}
    // The product name the platform reports, the title of every notification.
    virtual std::string ProductName() { return "Vellop"; }

    static LocalNotifications& Current();
    static void SetCurrent(std::shared_ptr<LocalNotifications> n);
};

// Shows one due notification to the player. The desktop's one talks to the
// session's notification service on a thread of its own, so a missing or slow
// service never holds up a frame; without a service it writes a log line.
class NotificationShower {
public:
    virtual ~NotificationShower() = default;
    virtual void Show(const LocalNotification& n) = 0;
};
std::shared_ptr<NotificationShower> MakeDesktopShower();

// The desktop: the schedule lives in `file` (written atomically after every
// change), so it survives restarts. Due reminders are handed to the shower and
// then kept as delivered until they are cancelled.
class DesktopNotifications : public LocalNotifications {
public:
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxTextBytes = 1024;
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    DesktopNotifications(std::filesystem::path file, std::shared_ptr<NotificationShower> shower);
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& n) override;
    void CancelAll() override;
    NotificationStatus Status(int id) override;
    std::optional<LocalNotification> Pending(int id) override;
    std::optional<LocalNotification> OpenedBy() override { return std::nullopt; }
    void DeliverDue(double nowUnix) override;

    struct Entry {
        LocalNotification n;
        bool delivered = false;
    };
    std::vector<Entry> Entries() const;
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void Store();

    std::filesystem::path file_;
    std::shared_ptr<NotificationShower> shower_;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Entry> entries_;
};

// Test double: the schedule in memory; DeliverDue marks due ones delivered.
class FakeNotifications : public LocalNotifications {
public:
    std::vector<NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;
    std::map<int, LocalNotification> delivered;
    std::vector<LocalNotification> sent;  // every Send, in order
    int cancels = 0;
    std::optional<LocalNotification> openedBy;

    void RegisterChannel(const NotificationChannel& c) override { channels.push_back(c); }
    void Send(const LocalNotification& n) override {
        sent.push_back(n);
        delivered.erase(n.id);
        scheduled[n.id] = n;
    }
    void CancelAll() override {
        ++cancels;
        scheduled.clear();
        delivered.clear();
    }
    NotificationStatus Status(int id) override {
        if (scheduled.count(id)) return NotificationStatus::Scheduled;
        if (delivered.count(id)) return NotificationStatus::Delivered;
        return NotificationStatus::Unknown;
    }
    std::optional<LocalNotification> Pending(int id) override {
        auto it = scheduled.find(id);
        if (it == scheduled.end()) return std::nullopt;
        return it->second;
    }
    std::optional<LocalNotification> OpenedBy() override { return openedBy; }
    void DeliverDue(double nowUnix) override {
        for (auto it = scheduled.begin(); it != scheduled.end();) {
            if (it->second.fireUnix <= nowUnix) {
                delivered[it->first] = it->second;
                it = scheduled.erase(it);
            } else {
                ++it;
            }
        }
    }
};

}  // namespace platform
