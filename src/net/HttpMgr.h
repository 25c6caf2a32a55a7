#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/mgr/BaseComponentMgr.h"
#include "engine/render/Texture2D.h"
#include "util/json/JsonFwd.h"

namespace Net {
struct HttpResponse;
}

namespace QuorelCore {

// HTTP GET and form POST requests with a time-out and one callback (failed,
// response). The transfer runs off the main thread; the callback runs on it,
// and not at all once this component is gone. Main thread only.
class HttpMgr : public BaseComponentMgr<HttpMgr> {
  public:
    using Callback = std::function<void(bool failed, const std::string& response)>;
    using TextureCallback = std::function<void(Engine::Texture2DPtr texture)>;

    static constexpr int DefaultTimeout = 5;

    // Nothing without a callback. A POST carries the values' JSON text (an
    // empty text without values, null) as its one field.
    void Send(const std::string& url, Callback callback, int timeout = DefaultTimeout,
              bool isPost = false, const Json* values = nullptr);
    void GetUrl(const std::string& url, Callback callback, int timeout);
    // A form POST with exactly one field: an empty name, the JSON text as value.
    void PostUrl(const std::string& url, Callback callback, int timeout, const std::string& json);

    // A picture (PNG or JPEG) downloaded as a texture named after its URL; a
    // cached URL answers at once. A failed transfer, an HTTP error status or
    // bytes that are no picture give null and one error line. With `cache` a
    // texture is kept under its URL (a URL kept already stays as it was).
    void DownTexture(const std::string& url, TextureCallback callback, bool cache);

    // Downloaded textures by URL, filled only on request.
    std::map<std::string, Engine::Texture2DPtr> textureCaches;

    // Whether the settings allow "http://" to a host other than loopback.
    static bool AllowsCleartext(const std::string& url);

  private:
    void Request(const std::string& url, Callback callback, int timeout, bool post,
                 const std::string& json);
    void TextureArrived(const std::string& url, const TextureCallback& callback, bool cache,
                        const Net::HttpResponse& response);
};

}  // namespace QuorelCore
