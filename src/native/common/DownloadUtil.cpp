/*
 * Answers a picture request from the cache, adds it to a transfer already running, or starts a new
 * one, in that order. The entry in downLoadingDic marks a running transfer from DownloadImage
 * until Arrived, or a throwing Send, removes it. Arrived turns the body into one shared texture
 * and hands it to the callbacks that gathered meanwhile.
 */
#include "native/common/DownloadUtil.h"

#include <exception>
#include <utility>

#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"
#include "net/HttpClient.h"
#include "net/NetUrl.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

constexpr const char* LogPrefix = "[HttpMgr] DownloadSprite() ";
constexpr double TimeoutSeconds = 10.0;

}  // namespace

bool DownloadUtil::IsAllowedAddress(const std::string& url) {
    const auto parsed = Net::NetUrl::Parse(url);
    if (!parsed || (parsed->scheme != "https" && parsed->scheme != "http")) {
        return false;
    }
    return parsed->secure || parsed->IsLoopback();
}

void DownloadUtil::DownloadImage(const std::string& url, PictureCallback callback, bool isCache) {
    if (auto cached = cacheDic.find(url); cached != cacheDic.end()) {
        if (callback) {
            callback(cached->second);
        }
        return;
    }
    // A joining request adds only its callback; the isCache of the request that started the
    // transfer decides whether the picture is kept.
    if (auto waiting = downLoadingDic.find(url); waiting != downLoadingDic.end()) {
        waiting->second.push_back(std::move(callback));
        return;
    }
    if (!IsAllowedAddress(url)) {
        LogUtil::LogError(std::string(LogPrefix) + "refused the image address " + url);
        return;
    }
    // Registered before Start, because Arrived drops an answer with no entry here and the catch in
    // Start erases this one.
    downLoadingDic[url].push_back(std::move(callback));
    Start(url, isCache);
}

void DownloadUtil::Start(const std::string& url, bool isCache) {
    Net::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = TimeoutSeconds;
    request.maxBodyBytes = MaxBodyBytes;
    request.secureRedirectsOnly = true;
    // A weak reference lets the completion handler test life.expired() before it touches this.
    std::weak_ptr<const bool> life = alive;
    try {
        Net::HttpClient::Send(std::move(request),
                              [this, life, url, isCache](const Net::HttpResponse& response) {
                                  if (!life.expired()) {
                                      Arrived(url, isCache, response);
                                  }
                              });
    } catch (const std::exception& error) {
        // Without this, later requests for the address would join a transfer that never began.
        downLoadingDic.erase(url);
        LogUtil::LogError(std::string(LogPrefix) + "error : " + error.what());
    }
}

// A status of 204 passes as good, while 404 gives "HTTP status 404".
std::string DownloadUtil::TransferFault(const Net::HttpResponse& response) {
    if (!response.completed) {
        return response.error;
    }
    if (response.status < 200 || response.status > 299) {
        return "HTTP status " + std::to_string(response.status);
    }
    return {};
}

void DownloadUtil::Arrived(const std::string& url, bool isCache,
                           const Net::HttpResponse& response) {
    auto waiting = downLoadingDic.find(url);
    if (waiting == downLoadingDic.end()) {
        return;
    }
    // The callbacks are taken out and the entry erased before any of them runs, so a callback may
    // request the same address again without changing the list being walked.
    std::vector<PictureCallback> callbacks = std::move(waiting->second);
    downLoadingDic.erase(waiting);
    std::string fault = TransferFault(response);
    Engine::PixelImage image;
    if (std::string decodeFault;
        fault.empty() && !Engine::ImageDecoder::Decode(response.body, image, decodeFault)) {
        fault = "not a picture: " + decodeFault;
    }
    if (!fault.empty()) {
        LogUtil::LogError(std::string(LogPrefix) + "image download failed: " + url + " " + fault);
        return;
    }
    const Picture picture = std::make_shared<const Engine::Texture2D>(url, std::move(image));
    // Cached before the answers, so that a callback asking again is answered from the cache.
    if (isCache) {
        cacheDic.emplace(url, picture);
    }
    for (const PictureCallback& callback : callbacks) {
        // An empty callback is allowed, which lets a caller fill the cache without wanting an
        // answer.
        if (callback) {
            callback(picture);
        }
    }
}

}  // namespace ProjectApp
