/*
 * Links each kind of package item or child to a toolkit class, in both directions: Make creates
 * the plain object, and Is tests an existing one. The switches must agree, so that what Make
 * returns for a kind also passes Is for that kind. NameOf builds on Is to find a readable name for
 * an object. The widget headers are included here because creating and casting need the complete
 * classes; users of the header need only the forward declaration of Object.
 */
#include "toolkit/ObjectKind.h"

#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Component.h"
#include "toolkit/Graph.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RichTextField.h"
#include "toolkit/Slider.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace Toolkit {
namespace {

// Classes derived from T match as well, so a program class built on a widget still counts as that
// widget. Casting a pointer gives null on a mismatch, where a reference cast would throw.
template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace

// Labels are plain components with a title and an icon child.
std::unique_ptr<Object> ObjectKind::Make(ChildKind kind) {
    switch (kind) {
        case ChildKind::Button:
            return std::make_unique<Button>();
        case ChildKind::Text:
            return std::make_unique<TextField>();
        case ChildKind::RichText:
            return std::make_unique<RichTextField>();
        case ChildKind::Input:
            return std::make_unique<TextInput>();
        case ChildKind::Image:
            return std::make_unique<Image>();
        case ChildKind::Graph:
            return std::make_unique<Graph>();
        case ChildKind::Loader:
            return std::make_unique<Loader>();
        case ChildKind::List:
            return std::make_unique<List>();
        case ChildKind::ProgressBar:
            return std::make_unique<ProgressBar>();
        case ChildKind::Slider:
            return std::make_unique<Slider>();
        case ChildKind::ComboBox:
            return std::make_unique<ComboBox>();
        case ChildKind::Group:
            return std::make_unique<Group>();
        // Kinds without a case of their own end up as a plain component, so a new kind that needs
        // its own class must get a case both here and in Is.
        default:
            return std::make_unique<Component>();
    }
}

// Has fewer cases than the child version: text, graph, loader and group are not handled as item
// kinds here, and what is not listed becomes a Component.
std::unique_ptr<Object> ObjectKind::Make(ItemKind kind) {
    switch (kind) {
        case ItemKind::Button:
            return std::make_unique<Button>();
        case ItemKind::Image:
            return std::make_unique<Image>();
        case ItemKind::List:
            return std::make_unique<List>();
        case ItemKind::ProgressBar:
            return std::make_unique<ProgressBar>();
        case ItemKind::Slider:
            return std::make_unique<Slider>();
        case ItemKind::ComboBox:
            return std::make_unique<ComboBox>();
        default:
            return std::make_unique<Component>();
    }
}

// Mirrors Make for child kinds but accepts more: Make returns exactly the listed class, while this
// also accepts classes derived from it.
bool ObjectKind::Is(const Object& object, ChildKind kind) {
    switch (kind) {
        case ChildKind::Button:
            return IsA<Button>(object);
        case ChildKind::Text:
            return IsA<TextField>(object);
        case ChildKind::RichText:
            return IsA<RichTextField>(object);
        case ChildKind::Input:
            return IsA<TextInput>(object);
        case ChildKind::Image:
            return IsA<Image>(object);
        case ChildKind::Graph:
            return IsA<Graph>(object);
        case ChildKind::Loader:
            return IsA<Loader>(object);
        case ChildKind::List:
            return IsA<List>(object);
        case ChildKind::ProgressBar:
            return IsA<ProgressBar>(object);
        case ChildKind::Slider:
            return IsA<Slider>(object);
        case ChildKind::ComboBox:
            return IsA<ComboBox>(object);
        case ChildKind::Group:
            return IsA<Group>(object);
        // The widest test: whatever derives from Component passes, not just a plain component. A
        // true result therefore does not rule out a more specific kind.
        default:
            return IsA<Component>(object);
    }
}

// Must follow the cases of Make for item kinds. If a kind were added there only, this would fall
// to the default and test for Component instead of the new class.
bool ObjectKind::Is(const Object& object, ItemKind kind) {
    switch (kind) {
        case ItemKind::Button:
            return IsA<Button>(object);
        case ItemKind::Image:
            return IsA<Image>(object);
        case ItemKind::List:
            return IsA<List>(object);
        case ItemKind::ProgressBar:
            return IsA<ProgressBar>(object);
        case ItemKind::Slider:
            return IsA<Slider>(object);
        case ItemKind::ComboBox:
            return IsA<ComboBox>(object);
        default:
            return IsA<Component>(object);
    }
}

std::string_view ObjectKind::NameOf(const Object& object) {
    // Most derived first.
    constexpr ChildKind kOrder[] = {ChildKind::Input,  ChildKind::RichText, ChildKind::Text,
                                    ChildKind::Image,  ChildKind::Graph,    ChildKind::Loader,
                                    ChildKind::Button, ChildKind::List,     ChildKind::ProgressBar,
                                    ChildKind::Slider, ChildKind::ComboBox, ChildKind::Group};
    // The first match wins. A program class derived from Button gets Button's name unless an
    // earlier entry matches too. A new kind whose class derives from a listed one belongs before
    // that one, or its objects would be reported under the base's name.
    for (ChildKind kind : kOrder) {
        if (Is(object, kind)) {
            return ChildKindName(kind);
        }
    }
    // Component is left out of the list and tested last, because it would also match widgets
    // derived from it. Objects that are not components either get the general wording.
    return Is(object, ChildKind::Component) ? "component" : "display object";
}

}  // namespace Toolkit
