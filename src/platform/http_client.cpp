/*
 * Carries HTTP requests with libcurl, each from start to end in perform(). get() and post() call
 * it on the caller's thread, while getAsync() and send() queue a job that calls it on one of the
 * shared request threads. An asynchronous answer comes back through HttpCall::State, which the job
 * fills before it raises the `done` flag. Failures are reported as text in HttpResponse::error,
 * not thrown. finishHttpRequests() empties the queue and joins the threads, and the next queued
 * request starts them anew.
 */
#include "platform/http_client.h"

#include "platform/log.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/crypto.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zorvak {
namespace {

// Set for redirects as well as for the first address, so a server cannot send the client on to
// another scheme such as file.
constexpr const char* kProtocols = "http,https";
// Loopback in every spelling: the game's own server must be reached even behind a proxy.
constexpr const char* kDirectHosts = "localhost,127.0.0.0/8,::1";
constexpr const char* kFormType = "Content-Type: application/x-www-form-urlencoded";
// Without this, curl waits for a "100 Continue" before sending a large form, which our server never sends.
constexpr const char* kNoExpect = "Expect:";
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024 * 1024;
constexpr int kRequestThreads = 4;
constexpr long kLowestErrorStatus = 400;

void initialiseCurl()
{
    // The first requests may come from several threads at once, and the global set-up has to be
    // complete before any of them makes a handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called by curl for each piece of the body. Returning fewer bytes than were offered makes curl
// abort the transfer, so an answer over 64 MiB ends as an error in perform(), with the pieces
// taken so far still in the body.
std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    if (body.size() + bytes > kMaxBodyBytes)
        return 0;
    body.append(data, bytes);
    return bytes;
}

/// The query may carry a token or a player's text, neither of which belongs in the log.
std::string_view withoutQuery(std::string_view url)
{
    return url.substr(0, url.find('?'));
}

// Owns copies of everything, because a queued request may run after its caller's strings are gone.
// A `form` that is present makes it a POST, even when empty; without one it is a GET.
struct Request {
    std::string url;
    std::optional<std::string> form;
    HttpOptions options;
};

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// curl keeps bare pointers to `body`, `headers` and the form's data, so all three must stay alive
// and in place until the transfer ends.
void configure(CURL* easy, const Request& request, std::string& body, curl_slist* headers)
{
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for its time-outs, which would not work with requests on
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.options.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.options.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kDirectHosts);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.options.trustedCertificates.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.options.trustedCertificates.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.form) {
        // With the size given, curl does not look for a terminating zero, so the form is sent at
        // its full length.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.form->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.form->data());
    }
}

HttpResponse perform(const Request& request)
{
    initialiseCurl();
    HttpResponse response;
    const Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        response.error = "cannot start an HTTP request";
        return response;
    }
    Headers headers(curl_slist_append(nullptr, kNoExpect), &curl_slist_free_all);
    if (request.form)
        headers.reset(curl_slist_append(headers.release(), kFormType));
    configure(easy.get(), request, response.body, headers.get());
    const CURLcode result = curl_easy_perform(easy.get());
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The status may be 200 and the request still fail, for instance when the time-out strikes in
    // the middle of the body. That is why ok() goes by `error` and not by `status`.
    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (status >= kLowestErrorStatus)
        response.error = fmt::format("the server answered with status {}", status);
    return response;
}

/// The threads that carry requests nobody waits on. They start with the first such request. When they are finished
/// (at exit) they first send what is queued, each request bounded by its time-out, so that an upload made just
/// before quitting still goes out; a later request starts them again.
class RequestThreads {
public:
    ~RequestThreads() { finish(); }

    // Takes `lifecycle_` before `mutex_`, as finish() does. The job is queued before the threads
    // start, and `mutex_` is free again by the time one is woken. finish() joins while holding
    // `lifecycle_`, so a job must not itself queue a request.
    void add(std::function<void()> job)
    {
        const std::scoped_lock life(lifecycle_);
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        if (threads_.empty())
            start();
        wake_.notify_one();
    }

    void finish()
    {
        const std::scoped_lock life(lifecycle_);
        // Set under `mutex_`, so that a thread cannot miss it between testing its condition and
        // going to sleep.
        setStopping(true);
        wake_.notify_all();
        for (auto& thread : threads_)
            thread.join();
        threads_.clear();
        // Lowered again only after the joins; otherwise threads started later would quit as soon
        // as they found the queue empty.
        setStopping(false);
    }

private:
    // Held while threads start or stop, so that a request made meanwhile waits rather than finding no thread.
    std::mutex lifecycle_;
    // Guards `jobs_` and `stopping_`; `threads_` is guarded by `lifecycle_`.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;

    void start()
    {
        for (int index = 0; index < kRequestThreads; ++index)
            threads_.emplace_back([this] { work(); });
    }

    void setStopping(bool stopping)
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = stopping;
    }

    void work()
    {
        // OpenSSL keeps state for each thread that made a secure connection; give it back as the thread ends.
        struct ThreadEnd {
            ~ThreadEnd() { OPENSSL_thread_stop(); }
        } threadEnd;
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // An empty queue here means stopping. While jobs are left they are taken even when
                // stopping, which is how the queue is drained before the threads end.
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs without the lock, so up to four requests go on at once and may finish in
            // another order than they were queued.
            job();
        }
    }
};

RequestThreads& requestThreads()
{
    static RequestThreads threads;
    return threads;
}

} // namespace

// The request's thread writes `response` first and then sets `done`; readers must see `done`
// before they touch `response`, which is not locked.
struct HttpCall::State {
    std::atomic<bool> done = false;
    HttpResponse response;
};

bool HttpCall::done() const
{
    // Pairs with the release store in getAsync(): whoever reads true also sees the finished
    // response.
    return state_->done.load(std::memory_order_acquire);
}

const HttpResponse& HttpCall::response() const
{
    static const HttpResponse notYet{.error = "the answer has not come yet"};
    // The reference points into the shared state, so it is good only while a copy of the call is
    // kept.
    return done() ? state_->response : notYet;
}

HttpResponse HttpClient::get(const std::string& url) const
{
    return perform({url, std::nullopt, options_});
}

HttpResponse HttpClient::post(const std::string& url, std::string_view form) const
{
    return perform({url, std::string(form), options_});
}

HttpCall HttpClient::getAsync(const std::string& url) const
{
    auto state = std::make_shared<HttpCall::State>();
    // The job holds its own share of the state, so the answer has somewhere to go even when each
    // HttpCall has been dropped.
    requestThreads().add([state, request = Request{url, std::nullopt, options_}] {
        state->response = perform(request);
        state->done.store(true, std::memory_order_release);
    });
    return HttpCall(std::move(state));
}

void HttpClient::send(const std::string& url, std::function<void(const std::string&)> onFailure) const
{
    requestThreads().add([request = Request{url, std::nullopt, options_}, onFailure = std::move(onFailure)] {
        const HttpResponse response = perform(request);
        if (response.ok())
            return;
        if (onFailure)
            onFailure(response.error);
        else
            logError("sending {} failed: {}", withoutQuery(request.url), response.error);
    });
}

std::string percentEncode(std::string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        // Plain char may be signed; as an unsigned byte, 0xC3 formats as "%C3" and not as a
        // negative number. The two bytes of "é" thus become "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

void finishHttpRequests()
{
    requestThreads().finish();
}

} // namespace zorvak
