/*
 * Keeps the desktop's reminder schedule as a list in memory mirrored in an XML file, and shows
 * reminders once their time has come. A change to the list rewrites the whole file; DeliverDue
 * compares the entries with the time it is given, marks the due ones and hands them to the shower.
 * The desktop shower queues them for a worker thread, which uses libnotify if it is built in and a
 * session bus seems present, and the log otherwise. The schedule has no lock and relies on being
 * called from one thread; the shower's queue and flags are shared under a mutex.
 */
#include "platform/LocalNotifications.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/ShareSheet.hpp"

#ifdef VELLOP_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace platform {

using Slot = ServiceSlot<LocalNotifications, FakeNotifications>;
LocalNotifications& LocalNotifications::Current() { return Slot::Get(); }
void LocalNotifications::SetCurrent(std::shared_ptr<LocalNotifications> n) { Slot::Set(std::move(n)); }

namespace {

// Cut at a character boundary so a long text stays valid UTF-8.
std::string Bounded(std::string s, std::size_t max) {
    if (s.size() <= max) return s;
    // The byte at the cut is the first to go, so the cut moves back while that byte continues a
    // character. For "aé" (61 C3 A9) and max 2 it steps from A9 to C3 and keeps only "a".
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.resize(cut);
    return s;
}

bool SessionBusLikely() {
    // Without an address GLib would try to start a bus of its own; we only talk to
    // a session that already has one.
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        // The error_code overload makes a path that can't be examined count as no bus instead of
        // throwing.
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::path(run) / "bus", ec);
    }
    return false;
}

void LogShown(const LocalNotification& n, const std::string& why) {
    engine::Log::Info("reminder ", n.id, " (", why, "): ", n.title, ": ", n.text);
}

// One worker thread owns every call into the notification service. The state is
// shared with the thread, so the shower can go (at exit) while a call is still
// waiting on the bus: the thread is then left to finish on its own.
class DesktopShower : public NotificationShower {
public:
    DesktopShower() : state_(std::make_shared<State>()) {
        // The thread gets its own shared_ptr to the state and not `this`, because after a detach
        // it goes on using the state when the shower is gone.
        thread_ = std::thread([s = state_] { Run(s); });
    }
    ~DesktopShower() override {
        bool busy;
        {
            std::lock_guard lock(state_->mutex);
            state_->stop = true;
            // Read under the lock that also sets stop. Run sets busy under it too, so a thread
            // seen idle here can't begin another call and the join below is short.
            busy = state_->busy;
        }
        state_->wake.notify_all();
        if (!thread_.joinable()) return;
        // An idle thread sees the stop at once; one waiting on the bus is left to finish.
        if (busy) thread_.detach();
        else thread_.join();
    }
    void Show(const LocalNotification& n) override {
        {
            std::lock_guard lock(state_->mutex);
            // At most 32 wait: a 33rd pushes out the oldest, so a stalled service can't make the
            // queue grow without end.
            if (state_->queue.size() >= 32) state_->queue.pop_front();
            state_->queue.push_back(n);
        }
        state_->wake.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<LocalNotification> queue;
        bool stop = false;
        bool busy = false;  // inside a call to the notification service
    };

    static void Run(std::shared_ptr<State> s) {
        bool started = false, available = false;
        for (;;) {
            LocalNotification n;
            {
                std::unique_lock lock(s->mutex);
                s->busy = false;
                s->wake.wait(lock, [&] { return s->stop || !s->queue.empty(); });
                // Stop is tested ahead of the queue, so the thread ends without working through
                // what still waits.
                if (s->stop) break;
                // Taken out of the queue so that the lock is free during the slow call below and
                // Show can go on queueing.
                n = std::move(s->queue.front());
                s->queue.pop_front();
                s->busy = true;
            }
            // The service is looked for once, on this thread, when the first reminder arrives. The
            // answer stands for the thread's life: after a no, later reminders go straight to the
            // log.
            if (!started) {
                started = true;
                available = SessionBusLikely();
#ifdef VELLOP_HAVE_LIBNOTIFY
                if (available) available = notify_init("Vellop");
#else
                available = false;
#endif
                if (!available) engine::Log::Info("reminders: no notification service in this session; due reminders go to the log");
            }
            if (!available) {
                LogShown(n, "due");
                continue;
            }
#ifdef VELLOP_HAVE_LIBNOTIFY
            // The new object is a reference owned here and is released below whether or not
            // showing it worked.
            NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
            GError* error = nullptr;
            if (!shown || !notify_notification_show(shown, &error)) {
                LogShown(n, "the notification service did not answer");
                if (error) g_error_free(error);
            }
            if (shown) g_object_unref(G_OBJECT(shown));
#endif
        }
    }

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace

std::shared_ptr<NotificationShower> MakeDesktopShower() { return std::make_shared<DesktopShower>(); }

// ---------------------------------------------------------------- desktop schedule

DesktopNotifications::DesktopNotifications(std::filesystem::path file, std::shared_ptr<NotificationShower> shower)
    : file_(std::move(file)), shower_(std::move(shower)) {
    Load();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Channels stay in memory and Store doesn't write them, so each run has to register its own.
    channels_[channel.id] = channel;
    engine::Log::Debug("reminders: channel \"", channel.id, "\" registered");
}

void DesktopNotifications::Send(const LocalNotification& in) {
    LocalNotification n = in;
    n.text = Bounded(std::move(n.text), kMaxTextBytes);
    n.title = Bounded(std::move(n.title), kMaxTextBytes);
    if (!channels_.count(n.channel)) engine::Log::Warning("reminders: channel \"", n.channel, "\" was never registered");
    // Tested before the old entry is removed, so an invalid time leaves an earlier reminder with
    // this id in place.
    if (!std::isfinite(n.fireUnix)) {
        engine::Log::Warning("reminders: reminder ", n.id, " has no valid time; not scheduled");
        return;
    }
    // Replacing comes before the limit check: with 64 entries, resending an id among them drops
    // nothing else, while a new id pushes out the front entry, the one sent longest ago. An id
    // already delivered becomes scheduled again.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.n.id == n.id; }),
                   entries_.end());
    if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
    entries_.push_back({n, false});
    Store();
}

void DesktopNotifications::CancelAll() {
    if (entries_.empty()) return;
    entries_.clear();
    Store();
}

NotificationStatus DesktopNotifications::Status(int id) {
    for (const Entry& e : entries_)
        if (e.n.id == id) return e.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

std::optional<LocalNotification> DesktopNotifications::Pending(int id) {
    for (const Entry& e : entries_)
        if (e.n.id == id && !e.delivered) return e.n;
    return std::nullopt;
}

void DesktopNotifications::DeliverDue(double nowUnix) {
    bool changed = false;
    for (Entry& e : entries_) {
        if (e.delivered || e.n.fireUnix > nowUnix) continue;
        // The mark means handed over, whatever the shower then manages to do. Storing it keeps the
        // reminder from being shown again after a restart.
        e.delivered = true;
        changed = true;
        if (shower_) shower_->Show(e.n);
        else LogShown(e.n, "due");
    }
    if (changed) Store();
}

std::vector<DesktopNotifications::Entry> DesktopNotifications::Entries() const { return entries_; }

void DesktopNotifications::Load() {
    bool refused = false;
    const auto bytes = engine::ReadDataFile(file_, kMaxFileBytes, "reminders", &refused);
    if (!bytes) {
        if (refused) engine::Log::Warning("reminders: starting with no reminders");
        return;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes->data(), bytes->size())) {
        engine::Log::Warning("reminders: ", file_.filename().string(), " is not a reminder schedule; starting with no reminders");
        return;
    }
    for (pugi::xml_node r : doc.child("reminders").children("reminder")) {
        // The limits of Send are applied again, since the file could have been changed outside the
        // game.
        if (entries_.size() >= kMaxEntries) break;
        Entry e;
        e.n.id = r.attribute("id").as_int();
        e.n.channel = Bounded(r.attribute("channel").as_string(), 64);
        e.n.number = r.attribute("number").as_int();
        // An absent time reads as NaN, which the check below turns into a skipped entry.
        e.n.fireUnix = r.attribute("fire").as_double(NAN);
        e.n.smallIcon = Bounded(r.attribute("icon").as_string(), 64);
        e.n.title = Bounded(r.child_value("title"), kMaxTextBytes);
        e.n.text = Bounded(r.child_value("text"), kMaxTextBytes);
        e.delivered = r.attribute("delivered").as_bool();
        if (!std::isfinite(e.n.fireUnix)) continue;
        entries_.push_back(std::move(e));
    }
}

void DesktopNotifications::Store() {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("reminders");
    for (const Entry& e : entries_) {
        pugi::xml_node r = root.append_child("reminder");
        r.append_attribute("id") = e.n.id;
        r.append_attribute("channel") = e.n.channel.c_str();
        r.append_attribute("number") = e.n.number;
        // Fifteen digits, because a stream's default six would write 1712345678 as 1.71235e+09,
        // over an hour off.
        std::ostringstream fire;
        fire.precision(15);
        fire << e.n.fireUnix;
        r.append_attribute("fire") = fire.str().c_str();
        r.append_attribute("icon") = e.n.smallIcon.c_str();
        r.append_attribute("delivered") = e.delivered;
        r.append_child("title").text() = e.n.title.c_str();
        r.append_child("text").text() = e.n.text.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ");
    // A failed write is only logged: the list in memory stays in force and the next change writes
    // all of it again.
    if (!WriteFileAtomically(file_, out.str()))
        engine::Log::Warning("reminders: the schedule could not be written to ", file_.filename().string());
}

}  // namespace platform
