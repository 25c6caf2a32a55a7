/*
 * Opens browser pages for a JSON text, passed along on the clipboard, or for an exception's
 * message, escaped into search addresses.
 */
#include "util/reflect/SearchUtil.h"

#include "engine/app/Application.h"
#include "util/reflect/DebugUtil.h"

namespace QuorelCore {
namespace {

bool IsUnreserved(unsigned char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == '.' || ch == '_' || ch == '~';
}

}  // namespace

void SearchUtil::ShowJsonText(const std::string& json) {
    // Copied first, so the text is on the clipboard even when opening the page throws.
    DebugUtil::CopyToClipboard(json);
    Engine::Application::OpenURL(JsonViewerUrl);
}

void SearchUtil::ExceptionSearch(const std::exception& e) {
    const std::string query = EscapeQuery(e.what());
    // A throw from OpenURL skips the remaining sites.
    for (const char* site : SearchUrls) {
        Engine::Application::OpenURL(site + query);
    }
}

std::string SearchUtil::EscapeQuery(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; a byte above 0x7F would then give a negative index into Hex.
        const auto ch = static_cast<unsigned char>(c);
        if (IsUnreserved(ch)) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            // High digit, then low: "&" is 0x26, giving 2 and 6, so "%26".
            escaped.push_back(Hex[ch >> 4]);
            escaped.push_back(Hex[ch & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace QuorelCore
