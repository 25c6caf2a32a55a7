#include "shell/LogTool.h"

#include <string>

#include "core/app/BuildType.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

bool LogTool::IsWriting() {
    if (!isOpen) {
        return false;
    }
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    return channel != nullptr && channel->buildType() == QuorelPlugin::BuildType::Debug;
}

void LogTool::Write(std::string_view tag, std::string_view text,
                    std::span<const QuorelCore::FormatArg> values) {
    using QuorelCore::TextFormat;
    const std::string line = TextFormat::Of("[wuzo {0}]：{1}", tag, text);
    try {
        LogUtil::Log(TextFormat::Format(line, values));
    } catch (const QuorelCore::FormatException&) {
        // A text that is not a format (braces of its own, a value it does not have) is written
        // as it is.
        LogUtil::Log(line);
    }
}

}  // namespace ProjectApp
