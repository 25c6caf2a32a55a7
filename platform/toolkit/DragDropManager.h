#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/render/MathTypes.h"
#include "toolkit/EventContext.h"

namespace Toolkit {

class Loader;
class Root;
class Object;

// Drag and drop across the stage: StartDrag shows an agent picture (the icon
// URL in a loader on top of everything, not touchable) that follows the
// touch; on release the first object under the point, or up its parents,
// that has a Drop handler gets a Drop event whose `data` is the dragged data.
// Released over nothing that takes drops, the drag just ends.
class DragDropManager {
  public:
    static constexpr float kAgentSize = 100;
    static constexpr int kAgentSortingOrder = 2000000;

    static DragDropManager& Instance();

    // `at`: where the drag starts in root space (the agent centres there).
    void StartDrag(Object* source, std::string iconUrl, std::any data, int touchId = 0,
                   Engine::Vector2 at = {});
    void Cancel();
    bool Dragging() const { return dragging_; }
    // The object the drag started from (null when none).
    Object* Source() const { return source_; }
    // The agent (made on first use; null before).
    Loader* Agent() const { return agent_; }

    // Drops the agent and the state (tests and the toolkit's shutdown).
    static void Reset();

  private:
    DragDropManager() = default;
    void EnsureAgent();
    void Follow(Engine::Vector2 rootPoint);
    void HandleMove(EventContext& context);
    void HandleEnd(EventContext& context);
    void Drop(Engine::Vector2 rootPoint);
    void TakeAgentBack();

    std::unique_ptr<Object> ownedAgent_;
    Loader* agent_ = nullptr;
    // The root the agent was put on: another root means the agent went with the old one.
    Root* agentRoot_ = nullptr;
    Object* source_ = nullptr;
    std::any data_;
    int touchId_ = 0;
    bool dragging_ = false;
};

}  // namespace Toolkit
