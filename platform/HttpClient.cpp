/*
 * Sends form posts to outside services without blocking the game's frame. PostForm encodes the
 * fields and starts a CurlTransfer, whose worker thread makes one blocking libcurl request and
 * then posts the callback to the engine's main-thread queue. The handle and its worker share an
 * atomic stop flag: the destructor sets it, curl's progress callback reads it and aborts the
 * request, and only then does the join return. The fake client sends nothing; it keeps the
 * callbacks until Answer releases them, oldest first.
 */
#include "platform/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/Engine.hpp"
#include "platform/ServiceSlot.hpp"

namespace platform {

using Slot = ServiceSlot<HttpClient, FakeHttpClient>;
HttpClient& HttpClient::Current() { return Slot::Get(); }
void HttpClient::SetCurrent(std::shared_ptr<HttpClient> c) { Slot::Set(std::move(c)); }

// Names and values go through the same escaping, so a '&' or '=' inside one can't be taken for a
// separator: the field q with value "a b&c" becomes "q=a+b%26c". No fields give an empty string.
std::string FormEncode(const FormFields& fields) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    auto put = [&](const std::string& s) {
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') out += char(c);
            else if (c == ' ') out += '+';
            else {
                // The high four bits pick the first digit and the low four the second: '&' is
                // 0x26, so "%26". The unsigned char matters here, as a negative char would index
                // before the table.
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        put(fields[i].first);
        out += '=';
        put(fields[i].second);
    }
    return out;
}

bool IsSafeServiceAddress(const std::string& url) {
    if (url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::string rest;
    bool https = false;
    if (lower.rfind("https://", 0) == 0) {
        https = true;
        rest = lower.substr(8);
    } else if (lower.rfind("http://", 0) == 0) {
        rest = lower.substr(7);
    } else {
        return false;
    }
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.find('@') != std::string::npos) return false;  // no user parts: the host is what it seems
    // A bracketed IPv6 host holds colons of its own, so it is cut after ']' and not at the first
    // ':'. Without a ']' find gives npos, npos + 1 wraps to 0, and the empty host is refused
    // below. Other hosts lose their port: "localhost:8080" becomes "localhost".
    if (!host.empty() && host[0] == '[') host = host.substr(0, host.find(']') + 1);
    else host = host.substr(0, host.find(':'));
    if (host.empty()) return false;
    if (https) return true;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

namespace {

std::once_flag curlInit;

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(std::string url, std::string body, double timeout, engine::MainThreadQueue* queue, HttpClient::Done done)
        : stop_(std::make_shared<std::atomic<bool>>(false)) {
        // Done once per process and before the first worker starts, so that two workers can't race
        // to initialise libcurl.
        std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        // The worker owns its copies of the address, body and callback, and shares the flag
        // through the shared_ptr.
        worker_ = std::thread([url = std::move(url), body = std::move(body), timeout, queue, done = std::move(done),
                               stop = stop_] {
            HttpResult r = Run(url, body, timeout, *stop);
            // Once stop is set, a finished request is dropped without a callback. The same happens
            // when no engine existed at PostForm: the request is still sent, but there is no queue
            // to answer on.
            if (!stop->load() && queue) queue->Post([done, r] { if (done) done(r); });
        });
    }
    ~CurlTransfer() override {
        // The flag must be set before the join, or the join would wait for the whole request or
        // its timeout. The join itself is required: destroying a joinable std::thread ends the
        // program.
        stop_->store(true);
        if (worker_.joinable()) worker_.join();
    }

private:
    // Claims the whole chunk as handled; a smaller count would make curl fail the transfer. Only
    // the status of an answer is used.
    static std::size_t Discard(char*, std::size_t size, std::size_t n, void*) { return size * n; }
    // A non-zero return makes curl_easy_perform give up with an error code.
    static int Progress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0;
    }
    static HttpResult Run(const std::string& url, const std::string& body, double timeout, std::atomic<bool>& stop) {
        HttpResult r;
        std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
        if (!curl) {
            r.error = "the HTTP client could not start";
            return r;
        }
        std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
            curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"), curl_slist_free_all);
        // Kept between 100 and 120000 ms; a plain 0 would mean no time limit to curl.
        const long ms = long(std::clamp(timeout, 0.1, 120.0) * 1000);
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl keeps this pointer and doesn't copy the text, so body must outlive
        // curl_easy_perform.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(body.size()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
        // Keeps curl from using signals for timeouts, which doesn't work with several threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        // A redirect is not followed: a 302 ends as a failure with "the service answered 302".
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CurlTransfer::Discard);
        // curl calls the progress function only while NOPROGRESS is 0; without this line the stop
        // flag would go unread during a transfer.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::Progress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stop);
        const CURLcode code = curl_easy_perform(c);
        if (code != CURLE_OK) {
            r.error = curl_easy_strerror(code);
            return r;
        }
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
        r.ok = r.status >= 200 && r.status < 300;
        if (!r.ok) r.error = "the service answered " + std::to_string(r.status);
        return r;
    }

    std::shared_ptr<std::atomic<bool>> stop_;
    std::thread worker_;
};

class FakeTransfer : public HttpTransfer {};

}  // namespace

std::unique_ptr<HttpTransfer> CurlHttpClient::PostForm(const std::string& url, const FormFields& fields,
                                                       double timeoutSeconds, Done done) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return std::make_unique<CurlTransfer>(url, FormEncode(fields), timeoutSeconds, e ? &e->mainThread() : nullptr,
                                          std::move(done));
}

std::unique_ptr<HttpTransfer> FakeHttpClient::PostForm(const std::string& url, const FormFields& fields,
                                                       double timeoutSeconds, Done done) {
    posts.push_back({url, FormEncode(fields), timeoutSeconds});
    open_.push_back(std::move(done));
    return std::make_unique<FakeTransfer>();
}

// Takes the callback off the list before posting it, so a second call answers the next post.
bool FakeHttpClient::Answer(HttpResult r) {
    if (open_.empty()) return false;
    Done done = std::move(open_.front());
    open_.erase(open_.begin());
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post([done, r] { if (done) done(r); });
    return true;
}

}  // namespace platform
