#include "engine/time/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

std::string Hex(std::uintptr_t value) {
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), "0x%zx", static_cast<std::size_t>(value));
    return text.data();
}

std::string Demangled(const char* symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(symbol);
}

std::string BaseName(const char* path) {
    std::string name = path != nullptr ? path : "";
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

StackTrace StackTrace::Capture(int skip) {
    std::array<void*, kMaxFrames> frames{};
    const int depth = backtrace(frames.data(), kMaxFrames);
    // The caller's frame is the one Capture returns into; frames above it
    // (Capture's own, and a sanitizer's wrapper of backtrace) are never shown.
    void* const caller = __builtin_return_address(0);
    const auto found = std::find(frames.begin(), frames.begin() + depth, caller);
    const int callerIndex = found != frames.begin() + depth
                                ? static_cast<int>(found - frames.begin())
                                : std::min(depth, 1);
    const int first = std::min(depth, callerIndex + std::max(skip, 0));
    StackTrace trace;
    trace.m_frames.assign(frames.begin() + first, frames.begin() + depth);
    return trace;
}

std::string StackTrace::Text() const {
    std::string text;
    for (void* frame : m_frames) {
        text += "  at " + FrameText(frame) + "\n";
    }
    return text;
}

std::string StackTrace::FrameText(void* address) {
    // A frame's address is where its call returns to, which for a call that
    // never returns lies past the end of the calling function: look up the
    // call itself, one byte before.
    const auto at = reinterpret_cast<std::uintptr_t>(address) - 1;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(at), &info) == 0) {
        return "? (" + Hex(at) + ")";
    }
    std::string function = "?";
    if (info.dli_sname != nullptr) {
        function = Demangled(info.dli_sname) + "+" +
                   Hex(at - reinterpret_cast<std::uintptr_t>(info.dli_saddr));
    }
    return function + " (" + BaseName(info.dli_fname) + "+" +
           Hex(at - reinterpret_cast<std::uintptr_t>(info.dli_fbase)) + ")";
}

}  // namespace Engine
