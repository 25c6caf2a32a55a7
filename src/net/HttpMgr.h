#pragma once

#include <functional>
#include <string>

#include "core/mgr/BaseComponentMgr.h"
#include "util/json/JsonFwd.h"

namespace QuorelCore {

// HTTP GET and form POST requests with a time-out and one callback (failed,
// response). The transfer runs off the main thread; the callback runs on it,
// and not at all once this component is gone. Main thread only.
class HttpMgr : public BaseComponentMgr<HttpMgr> {
  public:
    using Callback = std::function<void(bool failed, const std::string& response)>;

    static constexpr int DefaultTimeout = 5;

    // Nothing without a callback. A POST carries the values' JSON text (an
    // empty text without values, null) as its one field.
    void Send(const std::string& url, Callback callback, int timeout = DefaultTimeout,
              bool isPost = false, const Json* values = nullptr);
    void GetUrl(const std::string& url, Callback callback, int timeout);
    // A form POST with exactly one field: an empty name, the JSON text as value.
    void PostUrl(const std::string& url, Callback callback, int timeout, const std::string& json);

    // Whether the settings allow "http://" to a host other than loopback.
    static bool AllowsCleartext(const std::string& url);

  private:
    void Request(const std::string& url, Callback callback, int timeout, bool post,
                 const std::string& json);
};

}  // namespace QuorelCore
