#include "host/Clipboard.h"

#include <utility>

namespace Host {
namespace {

std::string& Content() {
    static std::string content;
    return content;
}

}  // namespace

void Clipboard::SetText(std::string text) {
    Content() = std::move(text);
}

const std::string& Clipboard::GetText() {
    return Content();
}

void Clipboard::Clear() {
    Content().clear();
}

}  // namespace Host
