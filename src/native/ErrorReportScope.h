#pragma once

namespace QuorelCore {

// Marks the calling thread as handing an error report to the host. An error logged meanwhile is
// still written, but not reported again: one failing report must not repeat every frame.
class ErrorReportScope {
  public:
    ErrorReportScope() : m_outer(s_active) { s_active = true; }
    ~ErrorReportScope() { s_active = m_outer; }
    ErrorReportScope(const ErrorReportScope&) = delete;
    ErrorReportScope& operator=(const ErrorReportScope&) = delete;

    static bool Active() { return s_active; }

  private:
    bool m_outer;
    static inline thread_local bool s_active = false;
};

}  // namespace QuorelCore
