/*
 * Carries one pooled object over the screens by moving a UI holder wrapped around it. Take fills
 * the record, Fly starts the tween and Arrive reports its end; Release undoes them from any of
 * these states, and both Take and the destructor call it. The object and the holder are held
 * through handles that can turn null, so each use looks them up again.
 */
#include "puzzle/board/BoardFlight.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "presentation/screens/UIInfo.h"
#include "presentation/uikit/GObjectsPool.h"
#include "presentation/uikit/UiKitExtension.h"
#include "puzzle/board/EffectSystem.h"
#include "toolkit/Graph.h"
#include "tween/Tween.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

BoardFlight::~BoardFlight() {
    // The tween's callbacks capture this object, so a running move has to be killed before the
    // record goes.
    Release();
}

bool BoardFlight::Take(std::string_view templatePath, Engine::Vector3 worldPos) {
    Release();
    QuorelCore::GObjectsPool* pools = EffectSystem::Pools();
    Engine::SceneObject* object = pools != nullptr ? pools->Get(templatePath) : nullptr;
    if (object == nullptr) {
        LogUtil::LogWarning("[BoardFlight] template not found: " + std::string(templatePath));
        return false;
    }
    object->GetTransform().SetPosition(worldPos);
    // Read before the holder is made, so Release can undo whatever scale the hosting leaves on the
    // object.
    mTakenScale = object->GetTransform().LocalScale();
    Toolkit::Graph* holder = QuorelCore::UiKitExtension::CreateHolder(
        *object, static_cast<int32_t>(QuorelCore::UILayerType::Animation));
    if (holder == nullptr) {
        LogUtil::LogWarning("[BoardFlight] no screen root to fly over");
        // The members are not filled yet, so the object goes straight back to its pool and IsHeld
        // stays false.
        pools->Release(object);
        return false;
    }
    mPath = templatePath;
    mObject = object;
    mHolder = holder;
    return true;
}

void BoardFlight::Fly(Engine::Vector2 target, float seconds, Tween::Ease ease, float overshoot,
                      std::function<void()> arrived) {
    // Without a holder the call returns early and drops `arrived`, so the caller gets no end
    // report.
    Toolkit::Graph* holder = mHolder.Get();
    if (holder == nullptr) {
        return;
    }
    mArrived = std::move(arrived);
    mMoving = true;
    // The tween reads the holder through its weak handle: a holder freed from outside (the
    // screen root going) is simply not moved any more.
    mMove = Tween::To(
                [this] {
                    Toolkit::Graph* h = mHolder.Get();
                    return h != nullptr ? h->Position() : Engine::Vector2{};
                },
                [this](Engine::Vector2 p) {
                    if (Toolkit::Graph* h = mHolder.Get()) {
                        h->SetPosition(p);
                    }
                },
                target, seconds)
                .SetEase(ease, overshoot)
                .SetTarget(this)
                .OnComplete([this] { Arrive(); })
                .OnKill([this] { mMoving = false; });
}

void BoardFlight::Arrive() {
    mMoving = false;
    // Moved out first: `arrived` may release this flight or start the next one on it.
    std::function<void()> arrived = std::move(mArrived);
    mArrived = nullptr;
    if (arrived) {
        arrived();
    }
}

void BoardFlight::Release() {
    if (mMoving) {
        // Cleared together with the handler below, so a cancelled flight reports no arrival.
        mMoving = false;
        mMove.Kill();
    }
    mArrived = nullptr;
    // Fetched before the unwrap, which takes the holder apart; the scale is then restored before
    // the pool gets the object for its next user.
    Engine::SceneObject* object = mObject.Get();
    if (Toolkit::Graph* holder = mHolder.Get()) {
        QuorelCore::UiKitExtension::Unwrap(holder);
    }
    if (object != nullptr) {
        object->GetTransform().SetLocalScale(mTakenScale);
        if (QuorelCore::GObjectsPool* pools = EffectSystem::Pools()) {
            pools->Release(mPath, object);
        }
    }
    mObject.Reset();
    mHolder.Reset();
}

Engine::Vector2 BoardFlight::HolderPos() const {
    const Toolkit::Graph* holder = mHolder.Get();
    return holder != nullptr ? holder->Position() : Engine::Vector2{};
}

Engine::Vector2 BoardFlight::ToHolderSpace(Engine::Vector2 rootPos) const {
    const Toolkit::Graph* holder = mHolder.Get();
    return holder != nullptr ? QuorelCore::UiKitExtension::FromUIPos(*holder, rootPos) : rootPos;
}

}  // namespace ProjectApp
