#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/MathTypes.h"
#include "engine/scene/Ref.h"
#include "toolkit/ObjectRef.h"
#include "tween/Ease.h"
#include "tween/Tweener.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Toolkit {
class Graph;
}  // namespace Toolkit

namespace ProjectApp {

// One board object flown over the screens: an object of an effect template taken from the
// effect pools, hosted by a holder on the Animation layer and moved by a tween to a point of
// the holder's parent space. Whether it lands or is cancelled, Release hands the object back to
// its pool as it was taken (scale, layers) and disposes the holder. A record is reused for the
// next flight once released. Main thread only.
class BoardFlight {
  public:
    BoardFlight() = default;
    BoardFlight(const BoardFlight&) = delete;
    BoardFlight& operator=(const BoardFlight&) = delete;
    ~BoardFlight();

    // Takes an object of the template, puts it at the world position and wraps it in a holder.
    // False (logged, nothing kept) when the template does not load or there is no screen root.
    bool Take(std::string_view templatePath, Engine::Vector3 worldPos);
    // Moves the holder to `target` (holder-parent space) over `seconds`; `arrived` runs once at
    // the end of the move, not when the flight is released before.
    void Fly(Engine::Vector2 target, float seconds, Tween::Ease ease, float overshoot,
             std::function<void()> arrived);
    // Stops the move and gives the object back; nothing when nothing is held.
    void Release();

    // An object is held (flying, or arrived and not yet released).
    bool IsHeld() const { return mObject.Get() != nullptr || mHolder.Get() != nullptr; }
    bool IsMoving() const { return mMoving; }
    Engine::SceneObject* Object() const { return mObject.Get(); }
    Toolkit::Graph* Holder() const { return mHolder.Get(); }
    // The holder's position in its parent space.
    Engine::Vector2 HolderPos() const;
    // A root-space point in the holder's parent space.
    Engine::Vector2 ToHolderSpace(Engine::Vector2 rootPos) const;

  private:
    void Arrive();

    std::string mPath;
    Engine::Ref<Engine::SceneObject> mObject;
    Toolkit::ObjectRef<Toolkit::Graph> mHolder;
    Engine::Vector3 mTakenScale{1, 1, 1};
    Tween::Tweener mMove;
    std::function<void()> mArrived;
    bool mMoving = false;
};

}  // namespace ProjectApp
