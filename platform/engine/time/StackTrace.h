#pragma once

#include <string>
#include <vector>

namespace Engine {

// The return addresses of one thread's call stack, taken cheaply and turned
// into text only when someone reads it. Each frame reads
// "  at <function>+0x<offset> (<module>+0x<address in module>)", the address
// being that of the call the frame is in; a function that the module does not
// export shows as "?", its module address still resolves with addr2line.
class StackTrace {
  public:
    StackTrace() = default;

    // The calling thread's frames, innermost first, from the caller of
    // Capture on; `skip` leaves out that many more frames above it.
    [[gnu::noinline]] static StackTrace Capture(int skip = 0);

    bool Empty() const { return m_frames.empty(); }
    std::size_t Depth() const { return m_frames.size(); }
    // One line per frame, each ending in a line break; empty when no frame was taken.
    std::string Text() const;

  private:
    static constexpr int kMaxFrames = 48;

    static std::string FrameText(void* address);

    std::vector<void*> m_frames;
};

}  // namespace Engine
