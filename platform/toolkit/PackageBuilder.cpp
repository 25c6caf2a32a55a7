/*
 * Turns a package item into live objects by recursion. Build makes the root object, fills it with
 * controllers, children and transitions, applies the widget settings and tells the component that
 * construction is done; a child built from another item goes back through Build before its own
 * placement is laid over the result. The steps run in a fixed order because gears and keyframes
 * refer to controllers and children by index. One file-wide depth counter spans the nested builds
 * and stops packages that contain each other.
 */
#include "toolkit/PackageBuilder.h"

#include <string>

#include "engine/app/LogConsole.h"
#include "toolkit/CastError.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/ObjectKind.h"
#include "toolkit/Package.h"
#include "toolkit/PackageWidgetSetup.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Transition.h"

namespace Toolkit {
namespace {

// Deeper nesting than any screen has means the packages name each other in a
// loop the reader cannot see: across packages, or through a loader showing a
// component that shows the loader's own.
constexpr int kMaxDepth = 32;
// Shared by every Build on the stack, since nested builds do not hand a depth to each other. It
// has no lock, so concurrent builds would add into the same count.
int buildDepth = 0;

// Counts the builds in progress, nested children and loaders' components alike.
class DepthGuard {
  public:
    // Counts this build before the limit is tested, and the destructor takes it back on every
    // exit, a CastError passing through included.
    DepthGuard() { ++buildDepth; }
    ~DepthGuard() { --buildDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

void LogError(const std::string& text) {
    Engine::LogConsole::Write(Engine::LogType::Error, "[Package]" + text);
}

void ApplyPlacement(Object& object, const PackageChild& child) {
    object.name = child.name;
    object.id = child.id;
    // Without a size the object keeps what it already has, such as the item's size set in Build.
    if (child.size) {
        object.SetSize(child.size->x, child.size->y);
    }
    object.SetPivot(child.pivot.x, child.pivot.y, child.pivotAsAnchor);
    object.SetPosition(child.position);
    object.SetScale(child.scale);
    object.SetRotation(child.rotation);
    object.SetAlpha(child.alpha);
    object.SetVisible(child.visible);
    object.SetTouchable(child.touchable);
    object.customData = child.customData;
}

TransitionAction ActionOf(KeyframeAction action) {
    switch (action) {
        case KeyframeAction::Position:
            return TransitionAction::Position;
        case KeyframeAction::Size:
            return TransitionAction::Size;
        case KeyframeAction::Scale:
            return TransitionAction::Scale;
        case KeyframeAction::Alpha:
            return TransitionAction::Alpha;
        case KeyframeAction::Rotation:
            return TransitionAction::Rotation;
        case KeyframeAction::Visible:
            return TransitionAction::Visible;
        case KeyframeAction::Color:
            return TransitionAction::Color;
        case KeyframeAction::ControllerPage:
            return TransitionAction::ControllerPage;
        case KeyframeAction::Sound:
            return TransitionAction::Sound;
        case KeyframeAction::Label:
            return TransitionAction::Label;
    }
    // Reached only by a value outside the enumerators; without a default case a compiler can warn
    // when a new action is not mapped above.
    return TransitionAction::Label;
}

}  // namespace

std::unique_ptr<Object> PackageBuilder::Build(const PackageItem& item) {
    DepthGuard guard;
    // The 32nd nested build still runs in full; the 33rd returns a bare object of the item's kind,
    // without children or a ConstructionDone call, so the recursion ends and the caller still gets
    // an object.
    if (buildDepth > kMaxDepth) {
        LogError(item.url + " (" + item.name + "): components nest too deep; built empty");
        return ObjectKind::Make(item.kind);
    }
    std::unique_ptr<Object> object = Create(item);
    object->name = item.name;
    object->SetSize(item.size.x, item.size.y);
    if (Component* component = object->AsComponent()) {
        // Set before ConstructionDone, which comes last so that a hook finds the data, children
        // and settings in place. Nested components finish inside Fill, hence before their parent.
        component->baseUserData = item.customData;
        Fill(*component, item);
        PackageWidgetSetup::ApplyItem(*object, item);
        component->ConstructionDone();
    } else {
        PackageWidgetSetup::ApplyItem(*object, item);
    }
    return object;
}

std::unique_ptr<Object> PackageBuilder::Create(const PackageItem& item) {
    const ObjectFactory::Extension* extension = ObjectFactory::Resolve(item.url);
    if (extension == nullptr || !extension->creator) {
        return ObjectKind::Make(item.kind);
    }
    std::unique_ptr<Object> object = extension->creator();
    // Later steps treat the object as its item's kind, so a class of another kind, or a creator
    // that returns null, stops the build here.
    if (object == nullptr || !ObjectKind::Is(*object, item.kind)) {
        throw CastError("cast error: the class registered for " + item.url + " (" + item.name +
                        ") is not of the toolkit class of a " +
                        std::string(ItemKindName(item.kind)));
    }
    return object;
}

void PackageBuilder::Fill(Component& component, const PackageItem& item) {
    for (const PackageController& data : item.controllers) {
        auto controller = std::make_unique<Controller>(data.name);
        for (std::size_t page = 0; page < data.pages.size(); ++page) {
            // The page id is the index as text: pages "up" and "down" get the ids "0" and "1". The
            // gears below and controllerPage keyframes use the same ids.
            controller->AddPage(std::to_string(page), data.pages[page]);
        }
        controller->SetSelectedIndex(data.selected, true);
        component.AddController(std::move(controller));
    }
    for (const PackageChild& data : item.children) {
        Object* child = component.AddChild(BuildChild(data));
        if (data.followBar && child != nullptr) {
            // The flag has no effect in a component that is not a progress bar.
            if (auto* bar = dynamic_cast<ProgressBar*>(&component); bar != nullptr) {
                bar->AddBarFollower(child->id);
            }
        }
        if (data.gear && child != nullptr) {
            std::vector<std::string> pageIds;
            for (int page : data.gear->pages) {
                pageIds.push_back(std::to_string(page));
            }
            // Needs the controllers added above; the reader has checked that this index exists in
            // the item.
            component.GetControllerAt(data.gear->controller)
                ->AddDisplayGear(child, std::move(pageIds));
        }
    }
    AddTransitions(component, item);
}

std::unique_ptr<Object> PackageBuilder::BuildChild(const PackageChild& child) {
    std::unique_ptr<Object> object;
    const PackageItem* source = child.url.empty() || !IsBuiltFromItem(child.kind)
                                    ? nullptr
                                    : Package::GetItemByURL(child.url);
    if (source != nullptr) {
        object = Build(*source);
    } else {
        if (IsBuiltFromItem(child.kind)) {
            // Its package went after the parent's was read.
            LogError("child " + std::to_string(child.index) + " (" + child.name + "): url \"" +
                     child.url + "\" resolves nowhere; built empty");
        }
        object = ObjectKind::Make(child.kind);
    }
    // Comes after Build, so that the child's name, size and the rest replace the values taken from
    // its item.
    ApplyPlacement(*object, child);
    PackageWidgetSetup::ApplyChild(*object, child);
    ApplyPages(*object, child);
    return object;
}

// A controller the child does not have, or a page it lacks, is a packaging error: logged, and
// the child keeps its item's page.
void PackageBuilder::ApplyPages(Object& object, const PackageChild& child) {
    Component* component = object.AsComponent();
    for (const auto& [name, page] : child.pages) {
        // A child that is no component has no controllers, so each of its page entries is logged.
        Controller* controller = component != nullptr ? component->GetController(name) : nullptr;
        if (controller == nullptr || page >= controller->PageCount()) {
            LogError("child " + std::to_string(child.index) + " (" + child.name + "): no page " +
                     std::to_string(page) + " of a controller \"" + name + "\"");
            continue;
        }
        controller->SetSelectedIndex(page, true);
    }
}

void PackageBuilder::AddTransitions(Component& component, const PackageItem& item) {
    for (const PackageTransition& data : item.transitions) {
        auto transition = std::make_unique<Transition>(data.name);
        for (const PackageKeyframe& keyframe : data.keyframes) {
            TransitionItem entry;
            entry.time = keyframe.time;
            // A negative target means the component itself and is passed on as null; other targets
            // need the children added first, in index order.
            entry.target = keyframe.target < 0 ? nullptr : component.GetChildAt(keyframe.target);
            entry.action = ActionOf(keyframe.action);
            entry.label = keyframe.label;
            entry.endLabel = keyframe.endLabel;
            entry.tween = keyframe.tween;
            entry.duration = keyframe.duration;
            entry.ease = keyframe.ease;
            entry.from = keyframe.from;
            entry.to = keyframe.to;
            entry.flag = keyframe.flag;
            entry.text = keyframe.text;
            entry.text2 = keyframe.text2;
            transition->AddItem(std::move(entry));
        }
        component.AddTransition(std::move(transition));
    }
}

}  // namespace Toolkit
