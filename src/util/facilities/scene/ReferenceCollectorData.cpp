#include "util/facilities/scene/ReferenceCollectorData.h"

#include "util/text/Utf16.h"

namespace QuorelCore {

int ReferenceCollectorDataComparer::Compare(const ReferenceCollectorData& x,
                                            const ReferenceCollectorData& y) {
    // UTF-8 byte order differs from UTF-16 code-unit order above U+FFFF.
    const std::u16string a = Utf16::FromUtf8(x.key);
    const std::u16string b = Utf16::FromUtf8(y.key);
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace QuorelCore
