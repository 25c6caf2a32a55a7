/*
 * Changes a graphic's alpha by copying its colour, editing the copy and assigning it back whole.
 */
#include "util/scene/GraphicExtend.h"

#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

void GraphicExtend::SetColorAlpha(Canvas::Graphic* graphic, float alpha) {
    Engine::Color color = Required(graphic, "graphic").color;
    color.a = alpha;
    graphic->color = color;
}

}  // namespace QuorelCore
