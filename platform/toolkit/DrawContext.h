#pragma once

#include "engine/render/DrawList.h"

namespace Toolkit {

// What an object's Draw sees: where it lies in target pixels and the
// accumulated opacity. Commands added through it get the object's rectangle,
// rotation, mirroring and opacity.
class DrawContext {
  public:
    explicit DrawContext(Engine::DrawList& list) : list_(list) {}

    // The object's rectangle in target pixels (before its rotation, which
    // turns it about its centre).
    Engine::PixelRect rect;
    // Degrees clockwise, accumulated down the tree.
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    // Opacity multiplied down the tree.
    float alpha = 1;
    bool grayed = false;
    // Target pixels per local unit on each axis.
    float scaleX = 1;
    float scaleY = 1;

    // A command over the object's rectangle, its colour's alpha multiplied by `alpha`.
    Engine::DrawCommand& Add(Engine::DrawCommand::Kind kind,
                             Engine::Color color = Engine::Color::White());
    // A command over part of the object: (x, y, w, h) in its local units.
    Engine::DrawCommand& AddLocal(Engine::DrawCommand::Kind kind, float x, float y, float w,
                                  float h, Engine::Color color = Engine::Color::White());
    Engine::DrawList& List() { return list_; }

  private:
    Engine::DrawList& list_;
};

}  // namespace Toolkit
