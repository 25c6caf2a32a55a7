#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "support/EngineFixture.h"
#include "toolkit/Component.h"
#include "toolkit/Root.h"

namespace ToolkitTest {

// A box of the given place and size (touchable, drawing nothing).
inline std::unique_ptr<Toolkit::Object> Box(std::string name, float x, float y, float w, float h) {
    auto o = std::make_unique<Toolkit::Object>();
    o->name = std::move(name);
    o->SetPosition(x, y);
    o->SetSize(w, h);
    return o;
}

inline std::unique_ptr<Toolkit::Component> Group(std::string name, float x, float y, float w,
                                                 float h) {
    auto c = std::make_unique<Toolkit::Component>();
    c->name = std::move(name);
    c->SetPosition(x, y);
    c->SetSize(w, h);
    return c;
}

// An engine with a toolkit root on a 1080 x 1920 screen (content scale 1.5,
// root 720 x 1280), one frame run so the stage has started.
class ToolkitFixture : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetScreenSize(1080, 1920);
        root = Toolkit::Root::Create();
        RunFrames(1);
    }

    // Pointer events at root-space points, applied in the next frame.
    void Pointer(Engine::PointerEvent::Kind kind, float x, float y, int id = 0) {
        Engine::PointerEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = root->RootToScreen({x, y});
        Runtime().QueuePointer(e);
    }
    void Down(float x, float y, int id = 0) { Pointer(Engine::PointerEvent::Kind::Down, x, y, id); }
    void Move(float x, float y, int id = 0) { Pointer(Engine::PointerEvent::Kind::Move, x, y, id); }
    void Up(float x, float y, int id = 0) { Pointer(Engine::PointerEvent::Kind::Up, x, y, id); }
    void Tap(float x, float y, int id = 0) {
        Down(x, y, id);
        Up(x, y, id);
        RunFrames(1);
    }

    Toolkit::Root* root = nullptr;
};

}  // namespace ToolkitTest
