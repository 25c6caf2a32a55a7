#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "tween/Ease.h"

namespace Toolkit {

// The records a screen package is read into: what the builder needs to make
// objects, nothing of the objects themselves. resources/UI/README.md gives
// the file format these come from.

// The kind of a package item: what its root object is.
enum class ItemKind { Component, Button, Label, ProgressBar, Slider, ComboBox, List, Image };

// The kind of a child inside a component. Component, Button, Label,
// ProgressBar, Slider and ComboBox children are built from the package item
// their url names, which must be of the same kind.
enum class ChildKind {
    Component,
    Button,
    Label,
    ProgressBar,
    Slider,
    ComboBox,
    Text,
    RichText,
    Input,
    Image,
    Graph,
    Loader,
    List,
    Group,
};

// The settings a file gives in words, kept apart from the widgets' own enums.
namespace PackageFormat {
enum class TextAlign { Left, Center, Right };
enum class VertAlign { Top, Middle, Bottom };
// The outline of placeholder art (image items) and of graphs.
enum class Shape { Rect, RoundRect, Ellipse };
enum class ButtonMode { Common, Check, Radio };
enum class ListLayout { Column, Row, FlowHorizontal, FlowVertical };
// How a loader fits what it shows into its own size.
enum class LoaderFill { None, Scale, ScaleFree, ScaleMatchWidth, ScaleMatchHeight };
}  // namespace PackageFormat

// "ui://" + package id + item id, or "ui://" + package name + "/" + item name.
struct ItemUrl {
    static constexpr std::string_view kScheme = "ui://";
    static constexpr std::size_t kPackageIdLength = 8;

    bool byName = false;
    std::string_view package;  // id or name
    std::string_view item;     // id or name

    // Null when the text is not of either form.
    static std::optional<ItemUrl> Parse(std::string_view url);
};

// Shows a child only while its component's controller shows one of the pages.
struct PackageGear {
    int controller = 0;
    std::vector<int> pages;
};

struct PackageChild {
    int index = 0;
    ChildKind kind = ChildKind::Component;
    std::string name;
    // Unique within the component; "n" + index unless the file gives one.
    std::string id;
    Engine::Vector2 position;
    // Unset: the size of the item the child is built from (or the widget's own).
    std::optional<Engine::Vector2> size;
    Engine::Vector2 scale{1, 1};
    Engine::Vector2 pivot;
    bool pivotAsAnchor = false;
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    // The text the author attached to this child.
    std::string customData;
    // Inside a progress bar: rides the end of the filled bar.
    bool followBar = false;
    // A component child's own controllers set to other pages than its item's, by name.
    std::vector<std::pair<std::string, int>> pages;
    std::optional<PackageGear> gear;

    // The item shown or built from (components, images, loaders).
    std::string url;
    // Texts, inputs, buttons and labels.
    std::string text;
    std::optional<Engine::Color> color;
    float fontSize = 0;  // 0: the widget's default
    PackageFormat::TextAlign align = PackageFormat::TextAlign::Left;
    PackageFormat::VertAlign vertAlign = PackageFormat::VertAlign::Top;
    bool singleLine = false;
    // Buttons and labels: the icon url (empty: the item's).
    std::string icon;
    // Graphs.
    PackageFormat::Shape shape = PackageFormat::Shape::Rect;
    // Inputs.
    std::string promptText;
    int maxLength = 0;
    bool password = false;
    // Lists.
    std::string defaultItem;
    PackageFormat::ListLayout layout = PackageFormat::ListLayout::Column;
    float lineGap = 0;
    float columnGap = 0;
    // Loaders.
    PackageFormat::LoaderFill fill = PackageFormat::LoaderFill::None;
    // Progress bars and sliders.
    std::optional<double> value;
    // Combo boxes: the texts; lists: the URLs of the entries the list starts with.
    std::vector<std::string> items;
};

struct PackageController {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

enum class KeyframeAction {
    Position,
    Size,
    Scale,
    Alpha,
    Rotation,
    Visible,
    Color,
    ControllerPage,
    Sound,
    Label
};

struct PackageKeyframe {
    // A child index, or -1 for the component itself.
    int target = -1;
    float time = 0;
    KeyframeAction action = KeyframeAction::Label;
    std::string label;
    // Tweens only: a label reached when the value arrives at `to`.
    std::string endLabel;
    bool tween = false;
    float duration = 0;
    Tween::Ease ease = Tween::Ease::Linear;
    std::array<float, 4> from{};
    std::array<float, 4> to{};
    bool flag = true;
    // Controller pages: the controller's name and the page's index as text;
    // sounds: the sound's url.
    std::string text;
    std::string text2;
};

struct PackageTransition {
    std::string name;
    std::vector<PackageKeyframe> keyframes;
};

struct PackageItem {
    std::string id;
    std::string name;
    ItemKind kind = ItemKind::Component;
    // "ui://" + package id + item id.
    // The text the author attached to the item itself (a component's own data).
    std::string customData;
    std::string url;
    Engine::Vector2 size;

    // Components of every kind: children ordered by index (0, 1, ...).
    std::vector<PackageChild> children;
    std::vector<PackageController> controllers;
    std::vector<PackageTransition> transitions;

    // Buttons and labels.
    PackageFormat::ButtonMode mode = PackageFormat::ButtonMode::Common;
    std::string title;
    std::string icon;
    // Progress bars and sliders.
    double min = 0;
    double max = 100;
    double value = 0;
    // Combo boxes.
    std::vector<std::string> items;

    // Images: placeholder art (a colour and a shape) or a sprite path.
    Engine::Color color = Engine::Color::White();
    PackageFormat::Shape shape = PackageFormat::Shape::Rect;
    std::string sprite;

    bool IsComponent() const { return kind != ItemKind::Image; }
};

struct PackageData {
    std::string name;
    std::string id;
    std::vector<PackageItem> items;
};

// Component, button, label, progress bar, slider and combo box children are
// built from the item their url names.
bool IsBuiltFromItem(ChildKind kind);

// The text names of the kinds, as the files write them.
std::string_view ItemKindName(ItemKind kind);
std::string_view ChildKindName(ChildKind kind);

}  // namespace Toolkit
