#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Net {

struct HttpResponse {
    // A transfer that completed with an HTTP status (any status).
    bool completed = false;
    long status = 0;
    // The cause when not completed.
    std::string error;
    std::string body;
};

struct HttpRequest {
    std::string url;
    // Form fields sent as application/x-www-form-urlencoded; a POST when set
    // (or when `post` is).
    std::vector<std::pair<std::string, std::string>> form;
    bool post = false;
    // The whole transfer; 0: NetTimeouts::RequestTimeout (none when that is 0).
    double timeoutSeconds = 0.0;
    // A larger body fails the request; 0: HttpClient::MaxBodyBytes (a larger value is capped
    // there too).
    std::size_t maxBodyBytes = 0;
    // Redirects are followed only to "https://" (a refused one fails the request, saying so);
    // false follows "http://" too.
    bool secureRedirectsOnly = true;
};

// HTTP on libcurl, one worker of the engine's thread pool per request; the
// result is delivered on the main thread (Engine::MainThreadQueue). "https://"
// verifies the chain (against CaFile when set, else the system's trust store)
// and the host name; only http and https are fetched, and redirects lead only to https unless
// the request says otherwise.
// A body above MaxBodyBytes (or the request's own smaller limit) fails the request. Main thread
// only.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t MaxBodyBytes = 16u * 1024u * 1024u;

    static void Send(HttpRequest request, Callback callback);
    // The trust anchors for https (empty: the system's); any thread.
    static void SetCaFile(std::string path);
    static std::string CaFile();
    // Runs the transfer on the calling thread (what the worker runs).
    static HttpResponse Perform(const HttpRequest& request);
    // "a=1&b=x%20y": each name and value percent-encoded.
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& form);
};

}  // namespace Net
