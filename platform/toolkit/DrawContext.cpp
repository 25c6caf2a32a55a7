/*
 * Fills draw commands from an object's place, rotation, mirroring and opacity, with AddLocal
 * building on Add and replacing only the rectangle.
 */
#include "toolkit/DrawContext.h"

#include <cmath>
#include <numbers>

namespace Toolkit {

Engine::DrawCommand& DrawContext::Add(Engine::DrawCommand::Kind kind, Engine::Color color) {
    Engine::DrawCommand& c = list_.Add(kind);
    c.rect = rect;
    c.rotation = rotation;
    c.flipX = flipX;
    c.flipY = flipY;
    color.a *= alpha;
    c.color = color;
    return c;
}

Engine::DrawCommand& DrawContext::AddLocal(Engine::DrawCommand::Kind kind, float x, float y,
                                           float w, float h, Engine::Color color) {
    Engine::DrawCommand& c = Add(kind, color);
    // The part's centre turns with the object about the object's centre.
    const float cx = rect.x + rect.width * 0.5f;
    const float cy = rect.y + rect.height * 0.5f;
    const float mx = flipX ? -1.0f : 1.0f;
    const float my = flipY ? -1.0f : 1.0f;
    // Mirroring flips the centre's offset before the turn. With rect {100, 100, 200, 100}, scale 2
    // and rotation 90, the part (0, 0, 10, 10) has offset (-90, -40), which turns to (40, -90) and
    // gives rect {230, 50, 20, 20}; the command's own rotation then turns the part in place.
    const float ox = ((x + w * 0.5f) * scaleX - rect.width * 0.5f) * mx;
    const float oy = ((y + h * 0.5f) * scaleY - rect.height * 0.5f) * my;
    const float r = rotation * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(r);
    const float co = std::cos(r);
    const float pw = w * scaleX;
    const float ph = h * scaleY;
    c.rect = {cx + ox * co - oy * s - pw * 0.5f, cy + ox * s + oy * co - ph * 0.5f, pw, ph};
    return c;
}

}  // namespace Toolkit
