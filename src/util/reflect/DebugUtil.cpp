#include "util/reflect/DebugUtil.h"

#include "host/Clipboard.h"

namespace QuorelCore {

void DebugUtil::CopyToClipboard(const std::string& input) {
    Host::Clipboard::SetText(input);
}

}  // namespace QuorelCore
