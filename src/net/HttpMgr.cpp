#include "net/HttpMgr.h"

#include <utility>

#include "core/app/Settings.h"
#include "engine/scene/Ref.h"
#include "engine/time/MainThreadQueue.h"
#include "net/HttpClient.h"
#include "net/NetUrl.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

void Complete(const std::string& url, const HttpMgr::Callback& callback,
              const Net::HttpResponse& response) {
    bool failed = !response.completed || response.status != 200;
    if (failed) {
        LogUtil::LogError("[HttpMgr]" + url + " Error: " + response.error +
                          " Code: " + std::to_string(response.status) + " Text: " + response.body);
    } else if (response.body == "error") {
        failed = true;
        LogUtil::LogError(std::string("[HttpMgr]") + "请求失败");
    }
    callback(failed, response.body);
}

}  // namespace

bool HttpMgr::AllowsCleartext(const std::string& url) {
    auto parsed = Net::NetUrl::Parse(url);
    return !parsed || parsed->secure || parsed->IsLoopback() ||
           ProjectApp::Settings::Current().AllowCleartextServer;
}

void HttpMgr::Send(const std::string& url, Callback callback, int timeout, bool isPost,
                   const Json* values) {
    if (!callback) {
        return;
    }
    if (!isPost) {
        GetUrl(url, std::move(callback), timeout);
        return;
    }
    PostUrl(url, std::move(callback), timeout,
            values != nullptr ? SerializeUtil::ToRawJson(*values) : "");
}

void HttpMgr::GetUrl(const std::string& url, Callback callback, int timeout) {
    Request(url, std::move(callback), timeout, false, {});
}

void HttpMgr::PostUrl(const std::string& url, Callback callback, int timeout,
                      const std::string& json) {
    Request(url, std::move(callback), timeout, true, json);
}

void HttpMgr::Request(const std::string& url, Callback callback, int timeout, bool post,
                      const std::string& json) {
    if (!callback) {
        return;
    }
    Engine::Ref<HttpMgr> self(this);
    auto deliver = [self, url, callback = std::move(callback)](const Net::HttpResponse& response) {
        if (self) {
            Complete(url, callback, response);
        }
    };
    if (!AllowsCleartext(url)) {
        // Refused before any transfer, answered like a failed request.
        Net::HttpResponse refused;
        refused.error = "cleartext HTTP to a remote host is not allowed";
        Engine::MainThreadQueue::Post([deliver, refused] { deliver(refused); });
        return;
    }
    Net::HttpRequest request;
    request.url = url;
    request.post = post;
    if (post) {
        request.form.emplace_back("", json);
    }
    request.timeoutSeconds = timeout;
    // Downloads come from the game server's hosts: they are checked against the same authority
    // as the server channel (the system's store when the settings name none).
    Net::HttpClient::SetCaFile(ProjectApp::Settings::Current().WebSocketCAFile.string());
    Net::HttpClient::Send(std::move(request), std::move(deliver));
}

}  // namespace QuorelCore
