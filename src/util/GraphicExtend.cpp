#include "util/GraphicExtend.h"

#include "util/NullReferenceException.h"

namespace QuorelCore {

void GraphicExtend::SetColorAlpha(Canvas::Graphic* graphic, float alpha) {
    Engine::Color color = Required(graphic, "graphic").color;
    color.a = alpha;
    graphic->color = color;
}

}  // namespace QuorelCore
