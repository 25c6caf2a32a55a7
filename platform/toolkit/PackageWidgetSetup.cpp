/*
 * Copies settings from package data onto widgets that already exist, finding each widget's type
 * with dynamic_cast. ApplyItem writes what the package item defines, and ApplyChild writes what
 * one placed child adds or overrides. For ranges, combo boxes and buttons the child writes only
 * what it carries, so ApplyItem has to run first: run afterwards, it would overwrite the child's
 * values. InstallItemSource passes ItemSource two lookups that turn a url into a new component or
 * a picture.
 */
#include "toolkit/PackageWidgetSetup.h"

#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/ItemSource.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/Package.h"
#include "toolkit/PackageBuilder.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Slider.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace Toolkit {
namespace {

// Horizontal and vertical alignment share one target enum, so Left here and Top in the overload
// below both become Start.
TextAlign AlignOf(PackageFormat::TextAlign align) {
    switch (align) {
        case PackageFormat::TextAlign::Left:
            return TextAlign::Start;
        case PackageFormat::TextAlign::Center:
            return TextAlign::Center;
        case PackageFormat::TextAlign::Right:
            return TextAlign::End;
    }
    // Reached only by a value outside the enumerators. With no default label in the switch,
    // compilers can warn when an enumerator is added and not mapped.
    return TextAlign::Start;
}

TextAlign AlignOf(PackageFormat::VertAlign align) {
    switch (align) {
        case PackageFormat::VertAlign::Top:
            return TextAlign::Start;
        case PackageFormat::VertAlign::Middle:
            return TextAlign::Center;
        case PackageFormat::VertAlign::Bottom:
            return TextAlign::End;
    }
    return TextAlign::Start;
}

LoaderFill FillOf(PackageFormat::LoaderFill fill) {
    switch (fill) {
        case PackageFormat::LoaderFill::None:
            return LoaderFill::None;
        case PackageFormat::LoaderFill::Scale:
            return LoaderFill::Scale;
        case PackageFormat::LoaderFill::ScaleFree:
            return LoaderFill::ScaleFree;
        case PackageFormat::LoaderFill::ScaleMatchWidth:
            return LoaderFill::ScaleMatchWidth;
        case PackageFormat::LoaderFill::ScaleMatchHeight:
            return LoaderFill::ScaleMatchHeight;
    }
    return LoaderFill::None;
}

ListLayoutType LayoutOf(PackageFormat::ListLayout layout) {
    switch (layout) {
        case PackageFormat::ListLayout::Column:
            return ListLayoutType::SingleColumn;
        case PackageFormat::ListLayout::Row:
            return ListLayoutType::SingleRow;
        case PackageFormat::ListLayout::FlowHorizontal:
            return ListLayoutType::FlowHorizontal;
        case PackageFormat::ListLayout::FlowVertical:
            return ListLayoutType::FlowVertical;
    }
    return ListLayoutType::SingleColumn;
}

// Progress bars and sliders share the range settings.
template <class Ranged>
void ApplyRange(Ranged& ranged, const PackageItem& item) {
    // The limits go in before the value, so SetValue runs with the item's own range in place.
    ranged.SetMin(item.min);
    ranged.SetMax(item.max);
    ranged.SetValue(item.value);
}

ButtonMode ModeOf(PackageFormat::ButtonMode mode) {
    switch (mode) {
        case PackageFormat::ButtonMode::Common:
            return ButtonMode::Common;
        case PackageFormat::ButtonMode::Check:
            return ButtonMode::Check;
        case PackageFormat::ButtonMode::Radio:
            return ButtonMode::Radio;
    }
    return ButtonMode::Common;
}

// A font size of 0 or less, or an absent colour, keeps what the field already has. Alignment, line
// mode and text are always written, so an empty child text replaces the field's text.
void ApplyText(TextField& field, const PackageChild& child) {
    if (child.fontSize > 0) {
        field.SetFontSize(child.fontSize);
    }
    if (child.color) {
        field.SetColor(*child.color);
    }
    field.SetAlign(AlignOf(child.align));
    field.SetVerticalAlign(AlignOf(child.vertAlign));
    field.SetSingleLine(child.singleLine);
    // Input settings are applied before SetText below, so the text arrives with the length limit
    // and password mode already set.
    if (auto* input = dynamic_cast<TextInput*>(&field)) {
        input->SetPromptText(child.promptText);
        input->SetMaxLength(child.maxLength);
        input->SetPassword(child.password);
    }
    field.SetText(child.text);
}

void ApplyGraph(Graph& graph, const PackageChild& child) {
    // A child without a colour is filled white, and every shape other than Ellipse is drawn as a
    // rectangle.
    Engine::Color fill = child.color.value_or(Engine::Color::White());
    if (child.shape == PackageFormat::Shape::Ellipse) {
        graph.DrawEllipse(0, Engine::Color::Clear(), fill);
    } else {
        graph.DrawRect(0, Engine::Color::Clear(), fill);
    }
}

// Gives nullopt both for a url that finds nothing and for an item that is not an image.
std::optional<Picture> PictureOf(std::string_view url) {
    const PackageItem* item = Package::GetItemByURL(url);
    if (item == nullptr || item->kind != ItemKind::Image) {
        return std::nullopt;
    }
    Picture picture;
    picture.image = item->sprite;
    picture.color = item->color;
    picture.ellipse = item->shape == PackageFormat::Shape::Ellipse;
    picture.width = item->size.x;
    picture.height = item->size.y;
    return picture;
}

std::unique_ptr<Component> ComponentOf(std::string_view url) {
    const PackageItem* item = Package::GetItemByURL(url);
    if (item == nullptr || !item->IsComponent()) {
        return nullptr;
    }
    // Ownership moves from the Object pointer to a Component pointer: the typed pointer is fetched
    // while object still owns the instance, then release() gives it up without deleting, so just
    // one owner remains.
    std::unique_ptr<Object> object = PackageBuilder::Build(*item);
    Component* component = object->AsComponent();
    object.release();
    return std::unique_ptr<Component>(component);
}

}  // namespace

// The first matching type wins, and a widget of a type not tested here is left untouched.
void PackageWidgetSetup::ApplyItem(Object& object, const PackageItem& item) {
    if (auto* button = dynamic_cast<Button*>(&object)) {
        button->mode = ModeOf(item.mode);
        // The title child's authored text stands unless the item gives a title.
        TextField* field = button->TitleField();
        // The null test comes before field is read. With an item title "Buy" the button gets
        // "Buy"; with an empty one and a field reading "OK" it gets "OK"; with neither it gets the
        // empty title.
        button->SetTitle(!item.title.empty() || field == nullptr ? item.title : field->Text());
        button->SetIcon(item.icon);
    } else if (auto* image = dynamic_cast<Image*>(&object)) {
        image->SetUrl(item.url);
    } else if (auto* bar = dynamic_cast<ProgressBar*>(&object)) {
        ApplyRange(*bar, item);
    } else if (auto* slider = dynamic_cast<Slider*>(&object)) {
        ApplyRange(*slider, item);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&object)) {
        combo->SetItems(item.items);
    }
}

// Text fields, graphs, loaders and lists take their settings from the child alone, since ApplyItem
// has no branch for them.
void PackageWidgetSetup::ApplyChild(Object& object, const PackageChild& child) {
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        ApplyText(*field, child);
    } else if (auto* image = dynamic_cast<Image*>(&object)) {
        image->SetUrl(child.url);
        if (child.color) {
            image->SetColor(*child.color);
        }
    } else if (auto* graph = dynamic_cast<Graph*>(&object)) {
        ApplyGraph(*graph, child);
    } else if (auto* loader = dynamic_cast<Loader*>(&object)) {
        // Fill and colour are set ahead of the url, so they already hold when the loader is given
        // its content.
        loader->SetFill(FillOf(child.fill));
        if (child.color) {
            loader->SetColor(*child.color);
        }
        loader->SetUrl(child.url);
    } else if (auto* list = dynamic_cast<List*>(&object)) {
        // The default item, layout and gaps are in place before the first entry is added.
        list->defaultItem = child.defaultItem;
        list->SetLayout(LayoutOf(child.layout));
        list->SetLineGap(child.lineGap);
        list->SetColumnGap(child.columnGap);
        // Entries are added in authored order, and a repeated one is added again. The list is not
        // emptied first, so a second call would append them all once more.
        for (const std::string& entry : child.items) {
            list->AddItemFromPool(entry);
        }
    } else if (auto* bar = dynamic_cast<ProgressBar*>(&object); bar != nullptr && child.value) {
        // The value is optional, so 0 counts as given. If the item set 50, a child value of 0
        // gives 0, while a child with no value leaves 50.
        bar->SetValue(*child.value);
    } else if (auto* slider = dynamic_cast<Slider*>(&object); slider != nullptr && child.value) {
        slider->SetValue(*child.value);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&object);
               combo != nullptr && !child.items.empty()) {
        // A non-empty child list is passed in place of the item's entries; an empty one keeps
        // them.
        combo->SetItems(child.items);
    } else if (auto* button = dynamic_cast<Button*>(&object)) {
        // Empty means "not overridden" for both title and icon, so a child cannot blank what the
        // item set.
        if (!child.text.empty()) {
            button->SetTitle(child.text);
        }
        if (!child.icon.empty()) {
            button->SetIcon(child.icon);
        }
    }
}

void PackageWidgetSetup::InstallItemSource() {
    ItemSource::SetComponentMaker(ComponentOf);
    ItemSource::SetPictureResolver(PictureOf);
}

}  // namespace Toolkit
