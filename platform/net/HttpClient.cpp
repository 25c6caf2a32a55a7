/*
 * Runs blocking HTTP transfers on libcurl and wraps them for asynchronous use. Send queues work on
 * the thread pool; the worker calls Perform, which encodes the form, has Configure set up a fresh
 * handle and turns the outcome into an HttpResponse, posted back to the main thread. During the
 * transfer libcurl calls Collect and Header, which fill the Body in Perform's frame; what they
 * left there helps choose the error text. The CA path is shared between threads, so a mutex guards
 * it.
 */
#include "net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/time/MainThreadQueue.h"
#include "engine/time/ThreadPool.h"
#include "net/NetTimeouts.h"

namespace Net {
namespace {

std::mutex caMutex;
std::string caFile;

// Both Send and Perform come through here, possibly on different threads at once; call_once makes
// the later ones wait until the set-up is done.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        std::atexit(curl_global_cleanup);
    });
}

struct Body {
    std::string text;
    std::size_t limit = HttpClient::MaxBodyBytes;
    bool tooLarge = false;
    // The Location of the last answer that had one: where a refused redirect led.
    std::string location;
};

// Only the line is folded to lower case, so name must be given in lower case. A line no longer
// than the name does not match.
bool StartsWithName(std::string_view line, std::string_view name) {
    return line.size() > name.size() &&
           std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// Keeps the value of each "Location:" header line.
size_t Header(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::string_view line(data, size * count);
    constexpr std::string_view name = "location:";
    if (StartsWithName(line, name)) {
        const std::string_view value = line.substr(name.size());
        const std::size_t start = value.find_first_not_of(" \t");
        // Header lines arrive with their CR LF, which is trimmed here. A blank value makes both
        // searches return npos, and the location is then emptied.
        const std::size_t end = value.find_last_not_of(" \t\r\n");
        body->location = start == std::string_view::npos
                             ? std::string()
                             : std::string(value.substr(start, end - start + 1));
    }
    // Any count other than the full one would make libcurl abort the transfer.
    return size * count;
}

std::size_t BodyLimit(const HttpRequest& request) {
    return request.maxBodyBytes > 0 && request.maxBodyBytes < HttpClient::MaxBodyBytes
               ? request.maxBodyBytes
               : HttpClient::MaxBodyBytes;
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    size_t bytes = size * count;
    // Tested before appending, so the text never grows past the limit: with a limit of 10 and 8
    // bytes held, a chunk of 3 is refused whole and a chunk of 2 still fits.
    if (body->text.size() + bytes > body->limit) {
        body->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    body->text.append(data, bytes);
    return bytes;
}

// Rounds to the nearest millisecond: 1.5 s gives 1500.5, cut to 1500. A 0 means no limit for the
// whole transfer, but libcurl's own default for the connect.
long Milliseconds(double seconds) {
    return seconds > 0.0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0L;
}

// libcurl keeps bare pointers to body and errorText, so both must stay alive and in place until
// the transfer ends; Perform holds them as locals across it. The URL, the CA path and the form are
// copied by libcurl.
void Configure(CURL* curl, const HttpRequest& request, const std::string& form, Body& body,
               char* errorText) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.secureRedirectsOnly ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    // Transfers run on worker threads, where libcurl must not use signals for its time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &body);
    // Refuses an answer as soon as its announced length is above the limit; Collect does the
    // counting for answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.limit));
    std::string ca = HttpClient::CaFile();
    if (!ca.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
    }
    double total =
        request.timeoutSeconds > 0.0 ? request.timeoutSeconds : NetTimeouts::RequestTimeout();
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(total));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(NetTimeouts::ConnectTimeout()));
    if (request.post || !request.form.empty()) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at the call. A
        // post without fields sends an empty body of size 0.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
    }
}

// The Location read against the address that answered with it.
std::string Resolved(CURL* curl, const std::string& location) {
    char* effective = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* joined = nullptr;
    if (!url || effective == nullptr ||
        curl_url_set(url.get(), CURLUPART_URL, effective, 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
            CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &joined, 0) != CURLUE_OK) {
        return location;
    }
    std::string text = joined;
    curl_free(joined);
    return text;
}

// The failure of a redirect to a scheme the request does not follow (the address asked for
// was fetched, so the refused scheme came from its answer); empty for any other failure.
std::string RedirectRefused(CURL* curl, const HttpRequest& request, const Body& body,
                            CURLcode result) {
    const bool fetchable =
        request.url.starts_with("https://") || request.url.starts_with("http://");
    if (!request.secureRedirectsOnly || result != CURLE_UNSUPPORTED_PROTOCOL || !fetchable ||
        body.location.empty()) {
        return {};
    }
    return "redirect to " + Resolved(curl, body.location) +
           " refused: downloads follow redirects only to https";
}

}  // namespace

void HttpClient::SetCaFile(std::string path) {
    std::lock_guard lock(caMutex);
    caFile = std::move(path);
}

// Returns a copy, so a worker can go on using its path while SetCaFile replaces the stored one.
// Configure reads it once per transfer, so a change affects later transfers only.
std::string HttpClient::CaFile() {
    std::lock_guard lock(caMutex);
    return caFile;
}

std::string HttpClient::EncodeForm(const std::vector<std::pair<std::string, std::string>>& form) {
    GlobalInit();
    std::string encoded;
    auto append = [&encoded](const std::string& text) {
        char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
        if (escaped != nullptr) {
            encoded += escaped;
            curl_free(escaped);
        }
    };
    for (const auto& [name, value] : form) {
        // Even an empty first pair leaves "=" behind, so this test finds each pair after the
        // first. The pairs (a, "1 2") and (b, "") become "a=1%202&b=".
        if (!encoded.empty()) {
            encoded += '&';
        }
        append(name);
        encoded += '=';
        append(value);
    }
    return encoded;
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "HTTP client unavailable";
        return response;
    }
    Body body;
    body.limit = BodyLimit(request);
    char errorText[CURL_ERROR_SIZE] = {};
    std::string form = EncodeForm(request.form);
    Configure(curl.get(), request, form, body, errorText);
    CURLcode result = curl_easy_perform(curl.get());
    // Must come before the general failure branch: when Collect stops the transfer, libcurl
    // reports a plain write error, which would hide the real cause.
    if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "response body above " + std::to_string(body.limit) + " bytes";
        return response;
    }
    if (result != CURLE_OK) {
        // The most specific text wins: the refused redirect, then the detail libcurl wrote into
        // errorText, then the generic text for the code.
        response.error = RedirectRefused(curl.get(), request, body, result);
        if (response.error.empty()) {
            response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        }
        return response;
    }
    // Any HTTP status counts as completed, so a 404 arrives with completed true and an empty
    // error; callers have to look at status themselves.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.completed = true;
    response.body = std::move(body.text);
    return response;
}

void HttpClient::Send(HttpRequest request, Callback callback) {
    // Set up on the calling thread: the library's first use keeps per-thread
    // state, which a pool worker that never ends would never give back.
    GlobalInit();
    Engine::ThreadPool::QueueWork(
        [request = std::move(request), callback = std::move(callback)]() mutable {
            // Perform blocks this pool worker for the whole transfer. The callback is moved on
            // into the posted work, so it is called on the main thread; an empty one is allowed
            // and the result is dropped.
            auto response = std::make_shared<HttpResponse>(Perform(request));
            Engine::MainThreadQueue::Post([response, callback = std::move(callback)] {
                if (callback) {
                    callback(*response);
                }
            });
        });
}

}  // namespace Net
