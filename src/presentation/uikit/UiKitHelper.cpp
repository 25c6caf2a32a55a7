/*
 * Wraps toolkit calls in static helpers that keep no state of their own. Pointer tests ask the
 * Root singleton and treat its absence as a pointer off the UI; URL lookups report a missing
 * package or item as nullopt. The press animation and drop helpers install handlers on the
 * component itself, and these run after the call has returned.
 */
#include "presentation/uikit/UiKitHelper.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/bus/EventObjWithParam.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/Component.h"
#include "toolkit/Config.h"
#include "toolkit/EventContext.h"
#include "toolkit/Graph.h"
#include "toolkit/Loader.h"
#include "toolkit/Package.h"
#include "toolkit/Root.h"
#include "toolkit/SceneWrapper.h"
#include "toolkit/Tweener.h"
#include "util/scene/VectorConst.h"

namespace QuorelCore {

namespace {

constexpr float kClickAnimFromScale = 0.9f;
constexpr float kClickAnimDuration = 0.3f;

}  // namespace

bool UiKitHelper::IsNoPointerUI(const std::vector<std::string>& names) {
    const Toolkit::Root* root = Toolkit::Root::Instance();
    if (root == nullptr || !root->IsPointerOnUI() || root->TouchTarget() == nullptr) {
        return true;
    }
    // From here the pointer is over some target, so an empty name list gives false.
    const std::string& target = root->TouchTarget()->name;
    return std::find(names.begin(), names.end(), target) != names.end();
}

bool UiKitHelper::IsPointerOnUI() {
    const Toolkit::Root* root = Toolkit::Root::Instance();
    return root != nullptr && root->IsPointerOnUI();
}

bool UiKitHelper::IsPointerOnGObject(std::string_view name) {
    const Toolkit::Root* root = Toolkit::Root::Instance();
    // IsPointerOnUI is true only when the root exists, so the later uses of root need no null test
    // of their own.
    return IsPointerOnUI() && root->TouchTarget() != nullptr && root->TouchTarget()->name == name;
}

Toolkit::Tweener* UiKitHelper::SetIgnoreTimeScale(Toolkit::Tweener* tweener, bool ignore) {
    if (tweener != nullptr) {
        tweener->SetIgnoreEngineTimeScale(ignore);
    }
    return tweener;
}

void UiKitHelper::PlayClickSound() {
    Toolkit::Config::PlayButtonSound();
}

void UiKitHelper::SetAlpha(Toolkit::Object& object, float alpha) {
    object.SetAlpha(alpha);
}

void UiKitHelper::EventContextStopPropagation(Toolkit::EventContext& context) {
    context.StopPropagation();
}

Toolkit::Tweener* UiKitHelper::ShowClickAnim(Toolkit::Object& object) {
    // The scale jumps to 0.9 at once and the tween ends at 1, so an object that was at scale 2
    // finishes at 1 as well.
    object.SetScale(kClickAnimFromScale, kClickAnimFromScale);
    Toolkit::Tweener* tweener = Toolkit::Tweens::ScaleTo(object, {1, 1}, kClickAnimDuration);
    tweener->SetEase(Tween::Ease::OutBack);
    return tweener;
}

void UiKitHelper::SetGComponentClickAnim(Toolkit::Component& component, float factor) {
    Toolkit::Component* target = &component;
    component.OnTouchBegin().Clear();
    component.OnTouchBegin().Add([target, factor](Toolkit::EventContext& context) {
        if (Toolkit::Root* root = Toolkit::Root::Instance(); root != nullptr) {
            // Monitoring the touch brings its end to this component even when the finger has moved
            // off it, and marks the press for the end handler.
            root->AddTouchMonitor(context.touchId, target);
        }
        // Scaling the current value keeps the component's own size: with factor 0.9, scale 2 goes
        // to 1.8 and back to 2. The factor must not be zero, as the release divides by it.
        target->SetScale(target->ScaleX() * factor, target->ScaleY() * factor);
    });
    component.OnTouchEnd().Clear();
    component.OnTouchEnd().Add([target, factor](Toolkit::EventContext&) {
        Toolkit::Root* root = Toolkit::Root::Instance();
        // A touch end without a monitored press is ignored; dividing then would change the scale
        // with no press to undo.
        if (root == nullptr || !root->IsTouchMonitoring(target)) {
            return;
        }
        root->RemoveTouchMonitor(target);
        target->SetScale(target->ScaleX() / factor, target->ScaleY() / factor);
    });
}

Toolkit::Object* UiKitHelper::GetEventSender(const Toolkit::EventContext& context) {
    return context.sender;
}

void UiKitHelper::ShowSceneObject(Toolkit::Graph& graph, Engine::SceneObject& sceneObject) {
    graph.Host(std::make_unique<Toolkit::SceneWrapper>(&sceneObject));
    // The scale is assigned rather than multiplied, so showing the same object again leaves it at
    // the same size.
    sceneObject.GetTransform().SetLocalScale(VectorConst::PPUOne);
}

std::optional<std::string> UiKitHelper::GetUrl(std::string_view packageName,
                                               std::string_view itemName) {
    const Toolkit::Package* package = Toolkit::Package::GetByName(packageName);
    if (package == nullptr) {
        return std::nullopt;
    }
    const Toolkit::PackageItem* item = package->GetItemByName(itemName);
    if (item == nullptr) {
        return std::nullopt;
    }
    return item->url;
}

std::optional<std::string> UiKitHelper::SetGLoaderUrl(Toolkit::Loader& loader,
                                                      std::string_view packageName,
                                                      std::string_view itemName) {
    std::optional<std::string> url = GetUrl(packageName, itemName);
    // When the item is missing the loader keeps the URL it had.
    if (url) {
        loader.SetUrl(*url);
    }
    return url;
}

Toolkit::Object* UiKitHelper::GetChild(const Toolkit::Component& component, std::string_view name) {
    return component.GetChild(name);
}

Toolkit::Controller* UiKitHelper::GetController(const Toolkit::Component& component,
                                                std::string_view name) {
    return component.GetController(name);
}

Toolkit::Transition* UiKitHelper::GetTransition(const Toolkit::Component& component,
                                                std::string_view name) {
    return component.GetTransition(name);
}

void UiKitHelper::SetDrop(Toolkit::Component& component, Payload parameter) {
    Toolkit::Component* target = &component;
    component.OnDrop().Clear();
    component.OnDrop().Add(
        [target, parameter = std::move(parameter)](Toolkit::EventContext& context) {
            // The pointer form of any_cast yields null for data of another type instead of
            // throwing.
            const auto* dropped = std::any_cast<EventObjWithParam>(&context.data);
            if (dropped == nullptr || !dropped->action) {
                return;
            }
            dropped->action(parameter.has_value() ? parameter : Payload(target));
        });
}

}  // namespace QuorelCore
