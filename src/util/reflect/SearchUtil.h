#pragma once

#include <any>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "util/json/JsonAny.h"
#include "util/json/SerializeUtil.h"

namespace QuorelCore {

// Developer shortcuts into the browser. An address the platform cannot open
// throws to the caller.
class SearchUtil {
  public:
    static constexpr const char* JsonViewerUrl = "https://jsonviewer.stack.hu/";
    // Programming questions, a web search, game-engine questions, a second web search.
    static constexpr const char* SearchUrls[] = {
        "https://stackoverflow.com/search?q=",
        "https://www.google.com/search?q=",
        "https://gamedev.stackexchange.com/search?q=",
        "https://www.bing.com/search?q=",
    };

    // Copies the JSON text of `obj` to the clipboard and opens the JSON viewer,
    // where it can be pasted.
    template <class T>
    static void ShowJsonWeb(const T& obj) {
        if constexpr (std::is_same_v<T, std::any>) {
            ShowJsonText(JsonAny::ToJson(obj));
        } else {
            ShowJsonText(SerializeUtil::ToJson(obj));
        }
    }

    // Opens one search per site for the message of `e`, in the order of SearchUrls.
    static void ExceptionSearch(const std::exception& e);

    // `text` for a query: its UTF-8 bytes percent-encoded ("%20" for a space)
    // except the unreserved characters A-Z a-z 0-9 - . _ ~, so that a message
    // with "&", "#" or spaces stays one query.
    static std::string EscapeQuery(std::string_view text);

  private:
    static void ShowJsonText(const std::string& json);
};

}  // namespace QuorelCore
