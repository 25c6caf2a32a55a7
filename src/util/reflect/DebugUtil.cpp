/*
 * Formats stack traces and call-site details for LogUtil's informational log, and hands texts to
 * the system clipboard.
 */
#include "util/reflect/DebugUtil.h"

#include "engine/time/StackTrace.h"
#include "host/Clipboard.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void DebugUtil::ExtractStackTrace() {
    LogUtil::LogFormat("[DebugUtil]ExtractStackTrace:\n{0}\nEND",
                       Engine::StackTrace::Capture(1).Text());
}

// The default argument is evaluated at the call site, so the file and line are the caller's, not
// this function's.
void DebugUtil::CurrStackTrace(std::source_location caller) {
    // Built before LogFormat tests its switch, so the capture costs time even with logging off.
    const std::string frame =
        TextFormat::Of("当前堆栈跟踪级别:{0}\n", Engine::StackTrace::Capture(1).Text()) +
        TextFormat::Of("文件:{0}\n", std::string(caller.file_name())) +
        TextFormat::Of("方法:{0}\n", std::string(caller.function_name())) +
        TextFormat::Of("行号:{0}\n", static_cast<int32_t>(caller.line())) +
        TextFormat::Of("列号:{0}", static_cast<int32_t>(caller.column()));
    LogUtil::LogFormat("[DebugUtil]CurrStackTrace:\n{0}\nEND", frame);
}

void DebugUtil::CopyToClipboard(const std::string& input) {
    Host::Clipboard::SetText(input);
}

}  // namespace QuorelCore
