#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/mgr/Singleton.h"
#include "engine/render/Texture2D.h"

namespace Net {
struct HttpResponse;
}  // namespace Net

namespace ProjectApp {

// Pictures downloaded by address: one transfer per address however many ask meanwhile, every
// waiting callback answered with the same picture, and a cache for the life of the application.
// Addresses come from the server and from players' profiles, so only "https://" is fetched, or
// "http://" to a loopback address (the local game server); redirects stay on https. A failed
// download (refused address, transfer error, HTTP error status, a body above MaxBodyBytes, bytes
// that are no picture) is logged, calls nothing and leaves the waiting map, so a later request
// tries again. Main thread only.
class DownloadUtil : public QuorelCore::Singleton<DownloadUtil> {
  public:
    // The engine's texture of the downloaded bytes, named after its address.
    using Picture = Engine::Texture2DPtr;
    using PictureCallback = std::function<void(const Picture&)>;

    static constexpr std::size_t MaxBodyBytes = 4u * 1024u * 1024u;

    // Cached pictures by address.
    std::map<std::string, Picture, std::less<>> cacheDic;
    // The callbacks waiting for each address being downloaded.
    std::map<std::string, std::vector<PictureCallback>, std::less<>> downLoadingDic;

    // A cached address answers before this returns.
    void DownloadImage(const std::string& url, PictureCallback callback, bool isCache);

    static bool IsAllowedAddress(const std::string& url);

  private:
    void Start(const std::string& url, bool isCache);
    void Arrived(const std::string& url, bool isCache, const Net::HttpResponse& response);
    // The transfer's fault, or "" for a good body.
    static std::string TransferFault(const Net::HttpResponse& response);

    // Answers of transfers still running are dropped once this object is gone.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace ProjectApp
