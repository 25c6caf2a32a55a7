#include "toolkit/ObjectKind.h"

#include "toolkit/Component.h"

namespace Toolkit {

std::unique_ptr<Object> ObjectKind::Make(ChildKind kind) {
    switch (kind) {
        case ChildKind::Component:
        case ChildKind::Button:
        case ChildKind::Label:
        case ChildKind::ProgressBar:
        case ChildKind::Slider:
        case ChildKind::ComboBox:
        case ChildKind::List:
        case ChildKind::Group:
            return std::make_unique<Component>();
        default:
            return std::make_unique<Object>();
    }
}

std::unique_ptr<Object> ObjectKind::Make(ItemKind kind) {
    switch (kind) {
        case ItemKind::Image:
            return std::make_unique<Object>();
        default:
            return std::make_unique<Component>();
    }
}

bool ObjectKind::Is(const Object& object, ChildKind kind) {
    switch (kind) {
        case ChildKind::Component:
            return dynamic_cast<const Component*>(&object) != nullptr;
        default:
            return false;
    }
}

std::string_view ObjectKind::NameOf(const Object& object) {
    if (dynamic_cast<const Component*>(&object) != nullptr) {
        return "component";
    }
    return "display object";
}

}  // namespace Toolkit
