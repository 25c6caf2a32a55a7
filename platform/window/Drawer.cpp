/*
 * Replays a list of draw commands through SDL. Draw sets the outermost clip and then passes the
 * commands one by one to Execute, which maintains the clip stack and skips whatever cannot show.
 * Rectangles and ellipses are filled directly or as triangle fans built in `ring_`, while pictures
 * and texts are copied from cached textures. The vectors for clips, points, vertices and indices
 * are members that are cleared and refilled, so their capacity carries over from one use to the
 * next.
 */
#include "window/Drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Window {
namespace {

constexpr Engine::Color kMissingPicture{1, 0, 1, 1};
constexpr int kEllipseSegments = 64;

Uint8 Channel(float value) {
    // Clamping comes first because a value beyond 255 would wrap in Uint8. 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Engine::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_RendererFlip Flip(const Engine::DrawCommand& command) {
    int flip = SDL_FLIP_NONE;
    if (command.flipX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (command.flipY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    return static_cast<SDL_RendererFlip>(flip);
}

// For start 10, room 100 and size 40, Center gives 40 and End gives 70. Content larger than the
// room sticks out before the start: size 140 centred begins at -10.
float AlignedStart(Engine::DrawCommand::Align align, float start, float room, float size) {
    switch (align) {
        case Engine::DrawCommand::Align::Center:
            return start + (room - size) / 2;
        case Engine::DrawCommand::Align::End:
            return start + room - size;
        case Engine::DrawCommand::Align::Start:
            break;
    }
    return start;
}

// The modulation stays on the texture, and cached textures serve many commands, so it has to be
// set before each copy, even for plain white.
void Tint(SDL_Texture* texture, Engine::Color color) {
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

}  // namespace

// `texts_` receives a reference to `fonts_`, which therefore has to stay declared before it: built
// earlier, destroyed later.
Drawer::Drawer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer, fonts_) {}

void Drawer::Draw(const Engine::DrawList& list, int width, int height) {
    base_ = {{0, 0, std::max(0, width), std::max(0, height)}, width <= 0 || height <= 0};
    clips_.clear();
    ApplyClip();
    // Applies to the shape fills only; texture copies follow the blend mode of the texture itself.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Engine::DrawCommand& command : list.Commands()) {
        Execute(command);
    }
    // Drops clips that were pushed but never popped, and lifts SDL's clip so that it does not
    // limit later drawing with this renderer.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
}

void Drawer::Execute(const Engine::DrawCommand& command) {
    using Kind = Engine::DrawCommand::Kind;
    // Clip commands are handled before the visibility test below. Skipping a push inside an empty
    // clip would let its pop remove an outer clip.
    if (command.kind == Kind::PushClip) {
        PushClip(command.rect);
        return;
    }
    if (command.kind == Kind::PopClip) {
        PopClip();
        return;
    }
    const Clip& clip = clips_.empty() ? base_ : clips_.back();
    // The flag has to be tested here because ApplyClip leaves SDL's former rectangle in place when
    // a clip is empty.
    if (clip.empty || command.color.a <= 0) {
        return;
    }
    switch (command.kind) {
        case Kind::FillRect:
            FillRect(command, command.color);
            break;
        case Kind::Ellipse:
            Ellipse(command);
            break;
        case Kind::Image:
            Image(command);
            break;
        case Kind::Text:
            Text(command);
            break;
        case Kind::PushClip:
        case Kind::PopClip:
            break;
    }
}

// --- shapes

void Drawer::PushRingPoint(const Engine::DrawCommand& command, float localX, float localY) {
    const Engine::PixelRect& r = command.rect;
    const float centreX = r.x + r.width / 2;
    const float centreY = r.y + r.height / 2;
    if (command.rotation == 0) {
        ring_.push_back({centreX + localX, centreY + localY});
        return;
    }
    // Clockwise on screen, with y growing downward.
    const float radians = command.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // At 90 degrees the cosine is 0 and the sine 1, so local (1, 0) lands at (0, 1), straight
    // below the centre.
    ring_.push_back({centreX + localX * c - localY * s, centreY + localX * s + localY * c});
}

void Drawer::FillFan(SDL_Color color) {
    vertices_.clear();
    indices_.clear();
    for (const SDL_FPoint& point : ring_) {
        vertices_.push_back({point, color, {0, 0}});
    }
    // Four points give the triangles 0-1-2 and 0-2-3; fewer than three points give none. The first
    // point must see the whole outline, as a corner of a rectangle or the centre of an ellipse
    // does.
    for (int i = 1; i + 1 < static_cast<int>(ring_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
}

// The colour is passed separately so that Image can paint its placeholder in place of the
// command's own colour.
void Drawer::FillRect(const Engine::DrawCommand& command, Engine::Color color) {
    const Engine::PixelRect& r = command.rect;
    if (r.width <= 0 || r.height <= 0) {
        return;
    }
    const SDL_Color fill = ToSdl(color);
    if (command.rotation == 0) {
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        const SDL_FRect rect{r.x, r.y, r.width, r.height};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    ring_.clear();
    const float halfW = r.width / 2;
    const float halfH = r.height / 2;
    PushRingPoint(command, -halfW, -halfH);
    PushRingPoint(command, halfW, -halfH);
    PushRingPoint(command, halfW, halfH);
    PushRingPoint(command, -halfW, halfH);
    FillFan(fill);
}

void Drawer::Ellipse(const Engine::DrawCommand& command) {
    const Engine::PixelRect& r = command.rect;
    if (r.width <= 0 || r.height <= 0) {
        return;
    }
    ring_.clear();
    PushRingPoint(command, 0, 0);
    // The last step repeats the first rim point to close the outline: the centre and 65 rim points
    // make 64 triangles.
    for (int i = 0; i <= kEllipseSegments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / kEllipseSegments;
        PushRingPoint(command, std::cos(angle) * r.width / 2, std::sin(angle) * r.height / 2);
    }
    FillFan(ToSdl(command.color));
}

// --- pictures and texts

void Drawer::Image(const Engine::DrawCommand& command) {
    const Engine::PixelRect& r = command.rect;
    if (r.width <= 0 || r.height <= 0) {
        return;
    }
    const TextureCache::Picture& picture = textures_.Get(command.image);
    if (picture.texture == nullptr) {
        FillRect(command, kMissingPicture);
        return;
    }
    // The shown part, measured from the picture's top left.
    const Engine::PixelRect& part = command.source;
    // `source` is given in fractions of the picture: x 0.25 of a picture 200 pixels wide starts at
    // pixel 50.
    const SDL_Rect source{static_cast<int>(std::lround(part.x * picture.width)),
                          static_cast<int>(std::lround(part.y * picture.height)),
                          static_cast<int>(std::lround(part.width * picture.width)),
                          static_cast<int>(std::lround(part.height * picture.height))};
    // A very thin part can round to nothing: 0.001 of 200 pixels is 0.2, hence 0.
    if (source.w <= 0 || source.h <= 0) {
        return;
    }
    Tint(picture.texture, command.color);
    const SDL_FRect place{r.x, r.y, r.width, r.height};
    SDL_RenderCopyExF(renderer_, picture.texture, &source, &place, command.rotation, nullptr,
                      Flip(command));
}

void Drawer::Text(const Engine::DrawCommand& command) {
    const int size = static_cast<int>(std::lround(command.fontSize));
    if (size <= 0) {
        return;
    }
    const TextCache::Rendered text = texts_.Get(command.font, size, command.text);
    if (text.texture == nullptr) {
        return;
    }
    const Engine::PixelRect& r = command.rect;
    const auto width = static_cast<float>(text.width);
    const auto height = static_cast<float>(text.height);
    // The text keeps its rendered size and is only placed by the rectangle, so a long text may
    // reach beyond it.
    const SDL_FRect place{AlignedStart(command.align, r.x, r.width, width),
                          AlignedStart(command.valign, r.y, r.height, height), width, height};
    // Turned about the command's rectangle, like every other kind.
    const SDL_FPoint pivot{r.x + r.width / 2 - place.x, r.y + r.height / 2 - place.y};
    Tint(text.texture, command.color);
    SDL_RenderCopyExF(renderer_, text.texture, nullptr, &place, command.rotation, &pivot,
                      Flip(command));
}

// --- clipping

void Drawer::PushClip(const Engine::PixelRect& rect) {
    const Clip& outer = clips_.empty() ? base_ : clips_.back();
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    // Rounds the edges, not the size, so that neighbouring clips meet without a gap. From x 10.4
    // and width 10.4 the edges are 10 and 21, and a neighbour starting at 20.8 also begins at 21.
    const SDL_Rect wanted{left, top, static_cast<int>(std::lround(rect.x + rect.width)) - left,
                          static_cast<int>(std::lround(rect.y + rect.height)) - top};
    Clip clip{{0, 0, 0, 0}, true};
    if (!outer.empty && wanted.w > 0 && wanted.h > 0 &&
        SDL_IntersectRect(&outer.rect, &wanted, &clip.rect) == SDL_TRUE) {
        clip.empty = false;
    }
    // An empty clip is pushed too, so that its pop finds a partner. The push may move the vector's
    // storage, so `outer` must not be used after it.
    clips_.push_back(clip);
    ApplyClip();
}

void Drawer::PopClip() {
    // An unmatched pop has nothing to undo.
    if (!clips_.empty()) {
        clips_.pop_back();
        // SDL holds just one rectangle, so the enclosing clip has to be set again.
        ApplyClip();
    }
}

void Drawer::ApplyClip() {
    const Clip& clip = clips_.empty() ? base_ : clips_.back();
    if (!clip.empty) {
        SDL_RenderSetClipRect(renderer_, &clip.rect);
    }
}

}  // namespace Window
