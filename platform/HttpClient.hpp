#pragma once
// HTTP form posts for the game's outside services. A transfer runs on a worker
// thread; its result reaches the game through the engine's main-thread queue, so
// the frame never waits. Dropping the transfer's handle stops it and waits for its
// thread, so no result arrives for a caller that is gone.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
class MainThreadQueue;
}

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
    bool ok = false;   // an answer with a 2xx status
    long status = 0;   // the HTTP status; 0 without an answer
    std::string error; // what went wrong, for the log (never the request's content)
};

// application/x-www-form-urlencoded: letters, digits and - . _ ~ as they are,
// a space as '+', every other byte as %XX.
std::string FormEncode(const FormFields& fields);

// https with a host, or http to the machine itself (127.0.0.1, ::1, localhost).
bool IsSafeServiceAddress(const std::string& url);

class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

class HttpClient {
public:
    using Done = std::function<void(HttpResult)>;
    virtual ~HttpClient() = default;
    // `done` runs on the main thread in a later frame, unless the handle is dropped first.
    virtual std::unique_ptr<HttpTransfer> PostForm(const std::string& url, const FormFields& fields,
                                                   double timeoutSeconds, Done done) = 0;

    static HttpClient& Current();
    static void SetCurrent(std::shared_ptr<HttpClient> c);
};

// libcurl on a worker thread per transfer.
class CurlHttpClient : public HttpClient {
public:
    std::unique_ptr<HttpTransfer> PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                                           Done done) override;
};

// Test double: records each post; Answer() finishes the oldest open one.
class FakeHttpClient : public HttpClient {
public:
    struct Post {
        std::string url, body;
        double timeout;
    };
    std::vector<Post> posts;
    std::unique_ptr<HttpTransfer> PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                                           Done done) override;
    // false when no post is open.
    bool Answer(HttpResult r);

private:
    std::vector<Done> open_;
};

}  // namespace platform
