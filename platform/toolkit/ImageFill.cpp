#include "toolkit/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace Toolkit {

namespace {

// Trims one axis: the drawn span keeps `amount` of it from the start or the end,
// and the source keeps the matching part (mirrored when the picture is flipped).
void TrimAxis(float& pos, float& size, float& srcPos, float& srcSize, float amount, bool fromEnd,
              bool flipped) {
    const float kept = size * amount;
    if (fromEnd) {
        pos += size - kept;
    }
    size = kept;
    const bool sourceFromEnd = fromEnd != flipped;
    srcPos = sourceFromEnd ? 1 - amount : 0;
    srcSize = amount;
}

}  // namespace

FillGeometry FillGeometry::Compute(const Engine::PixelRect& rect, FillMethod method,
                                   FillOrigin origin, float amount, bool flipX, bool flipY) {
    FillGeometry g;
    g.rect = rect;
    if (method == FillMethod::None) {
        return g;
    }
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) {
        g.empty = true;
        g.rect.width = g.rect.height = 0;
        return g;
    }
    if (method == FillMethod::Horizontal) {
        TrimAxis(g.rect.x, g.rect.width, g.source.x, g.source.width, amount,
                 origin == FillOrigin::Right, flipX);
    } else {
        const bool fromBottom = method != FillMethod::Vertical || origin != FillOrigin::Top;
        TrimAxis(g.rect.y, g.rect.height, g.source.y, g.source.height, amount, fromBottom, flipY);
    }
    return g;
}

}  // namespace Toolkit
