/*
 * Reads the JSON text of one package into PackageData and refuses it whole at the first fault. The
 * file is gone through in two passes: first each item is read with its controllers, children and
 * transitions, in that order, because later parts name earlier ones by index; then, with all items
 * known, the urls between items are checked and components that contain themselves are looked for.
 * Small helpers take one field each and throw a Fault without a place. The Reader tracks the
 * current item, child and part, and Run joins that place to the message.
 */
#include "toolkit/PackageReader.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/ColorUtility.h"

namespace Toolkit {
namespace {

using Json = nlohmann::json;
using namespace PackageFormat;

// A fault in the file; the reader adds where it was found.
struct Fault {
    // What is wrong, without the place: Run puts Where() in front of it.
    std::string message;
};

// Marked noreturn, so functions such as Lookup can end in a call to it without a return value.
[[noreturn]] void Fail(std::string message) {
    throw Fault{std::move(message)};
}

// One row of a table from the spelling in the file to the enum value; Lookup and Choice search
// such tables.
template <class Enum>
struct Named {
    std::string_view name;
    Enum value;
};

// Spellings are matched exactly, case included. ItemKindName gives the same names back for error
// texts, so the two must agree.
constexpr Named<ItemKind> kItemKinds[] = {
    {"component", ItemKind::Component}, {"button", ItemKind::Button},
    {"label", ItemKind::Label},         {"progressBar", ItemKind::ProgressBar},
    {"slider", ItemKind::Slider},       {"comboBox", ItemKind::ComboBox},
    {"list", ItemKind::List},           {"image", ItemKind::Image},
};
constexpr Named<ChildKind> kChildKinds[] = {
    {"component", ChildKind::Component}, {"button", ChildKind::Button},
    {"label", ChildKind::Label},         {"progressBar", ChildKind::ProgressBar},
    {"slider", ChildKind::Slider},       {"comboBox", ChildKind::ComboBox},
    {"text", ChildKind::Text},           {"richText", ChildKind::RichText},
    {"input", ChildKind::Input},         {"image", ChildKind::Image},
    {"graph", ChildKind::Graph},         {"loader", ChildKind::Loader},
    {"list", ChildKind::List},           {"group", ChildKind::Group},
};
constexpr Named<TextAlign> kAligns[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
constexpr Named<VertAlign> kVertAligns[] = {
    {"top", VertAlign::Top}, {"middle", VertAlign::Middle}, {"bottom", VertAlign::Bottom}};
constexpr Named<Shape> kShapes[] = {
    {"rect", Shape::Rect}, {"roundRect", Shape::RoundRect}, {"ellipse", Shape::Ellipse}};
constexpr Named<ButtonMode> kButtonModes[] = {
    {"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}};
constexpr Named<ListLayout> kListLayouts[] = {{"column", ListLayout::Column},
                                              {"row", ListLayout::Row},
                                              {"flowHorizontal", ListLayout::FlowHorizontal},
                                              {"flowVertical", ListLayout::FlowVertical}};
constexpr Named<LoaderFill> kLoaderFills[] = {{"none", LoaderFill::None},
                                              {"scale", LoaderFill::Scale},
                                              {"scaleFree", LoaderFill::ScaleFree},
                                              {"scaleMatchWidth", LoaderFill::ScaleMatchWidth},
                                              {"scaleMatchHeight", LoaderFill::ScaleMatchHeight}};
constexpr Named<KeyframeAction> kActions[] = {
    {"position", KeyframeAction::Position}, {"size", KeyframeAction::Size},
    {"scale", KeyframeAction::Scale},       {"alpha", KeyframeAction::Alpha},
    {"rotation", KeyframeAction::Rotation}, {"visible", KeyframeAction::Visible},
    {"color", KeyframeAction::Color},       {"controllerPage", KeyframeAction::ControllerPage},
    {"sound", KeyframeAction::Sound},       {"label", KeyframeAction::Label},
};
constexpr Named<Tween::Ease> kEases[] = {
    {"linear", Tween::Ease::Linear},         {"inSine", Tween::Ease::InSine},
    {"outSine", Tween::Ease::OutSine},       {"inOutSine", Tween::Ease::InOutSine},
    {"inQuad", Tween::Ease::InQuad},         {"outQuad", Tween::Ease::OutQuad},
    {"inOutQuad", Tween::Ease::InOutQuad},   {"inCubic", Tween::Ease::InCubic},
    {"outCubic", Tween::Ease::OutCubic},     {"inOutCubic", Tween::Ease::InOutCubic},
    {"inQuart", Tween::Ease::InQuart},       {"outQuart", Tween::Ease::OutQuart},
    {"inOutQuart", Tween::Ease::InOutQuart}, {"inBack", Tween::Ease::InBack},
    {"outBack", Tween::Ease::OutBack},       {"inOutBack", Tween::Ease::InOutBack},
    {"outBounce", Tween::Ease::OutBounce},
};

// One list serves all item kinds: a slider's "min" on a button passes this check and is read
// without complaint. A new field must be added here as well as in ReadItem, or files using it are
// refused.
constexpr std::string_view kItemFields[] = {
    "id",          "name",  "kind",  "size",  "children", "controllers",
    "transitions", "mode",  "title", "icon",  "min",      "max",
    "value",       "items", "color", "shape", "sprite",   "customData"};
// Shared by all child kinds in the same way. Some names change meaning with the kind, such as
// "items": texts for a combo box, urls for a list.
constexpr std::string_view kChildFields[] = {
    "index",     "kind",      "name",          "id",         "position",  "size",
    "scale",     "pivot",     "pivotAsAnchor", "rotation",   "alpha",     "visible",
    "touchable", "gear",      "url",           "text",       "color",     "fontSize",
    "align",     "vertAlign", "singleLine",    "icon",       "shape",     "promptText",
    "maxLength", "password",  "defaultItem",   "layout",     "lineGap",   "columnGap",
    "fill",      "value",     "items",         "customData", "followBar", "pages"};
// "value" belongs to visible keyframes, "controller" and "page" to controllerPage, "sound" and
// "volume" to sound; the actions that can tween use "from" and "to".
constexpr std::string_view kKeyframeFields[] = {
    "target", "time",  "action",     "label", "duration", "ease",   "from",
    "to",     "value", "controller", "page",  "sound",    "volume", "endLabel"};

// Follows the same rule as ItemUrl::Parse, so an id accepted here can be found again through its
// url. An empty text and "a1B2" both fail.
bool IsIdText(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Walks the table and faults when nothing matches; `what` names the sort of word in the message,
// as in: unknown align "centre".
template <class Enum, std::size_t N>
Enum Lookup(const Named<Enum> (&table)[N], std::string_view text, std::string_view what) {
    for (const auto& entry : table) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    Fail("unknown " + std::string(what) + " " + Quoted(text));
}

// Turns a misspelt field into an error; without it the field would silently take its default.
template <std::size_t N>
void CheckFields(const Json& object, const std::string_view (&allowed)[N]) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(std::begin(allowed), std::end(allowed), key) == std::end(allowed)) {
            Fail("unknown field " + Quoted(key));
        }
    }
}

const Json& ObjectAt(const Json& json, std::string_view what) {
    if (!json.is_object()) {
        Fail(std::string(what) + " is not an object");
    }
    return json;
}

// Null means the field is absent. A field written as JSON null is found, and the typed readers
// below then refuse it.
const Json* Find(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The fallback stands in for an absent field, not for one of the wrong type, which is a fault.
std::string Text(const Json& object, std::string_view key, std::string fallback = {}) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        Fail(Quoted(key) + " is not a text");
    }
    return value->get<std::string>();
}

// Requires the field to be there; an empty text passes, so callers that need more test it
// themselves.
std::string RequiredText(const Json& object, std::string_view key) {
    if (Find(object, key) == nullptr) {
        Fail("no " + Quoted(key));
    }
    return Text(object, key);
}

double Number(const Json& object, std::string_view key, double fallback) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        Fail(Quoted(key) + " is not a number");
    }
    return value->get<double>();
}

// Accepts whole numbers from 0 to 1,000,000. The fallback is not checked, so callers pass -1 to
// tell an absent field from a given one: a written -1 is refused, and so is 2.0.
int Index(const Json& object, std::string_view key, int fallback) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    // Compared as long long before the narrowing to int, so 5000000000 is refused and not wrapped
    // into a small index.
    if (!value->is_number_integer() || value->get<long long>() < 0 ||
        value->get<long long>() > 1'000'000) {
        Fail(Quoted(key) + " is not an index");
    }
    return value->get<int>();
}

bool Flag(const Json& object, std::string_view key, bool fallback) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(Quoted(key) + " is not true or false");
    }
    return value->get<bool>();
}

// Up to four numbers; `count` of them are required when the field is there.
std::array<float, 4> Numbers(const Json& value, std::string_view key, std::size_t count) {
    // The array must have exactly `count` entries: [1, 2, 3] fails where 2 are asked for. `count`
    // may not pass 4, the size of the result, whose slots from `count` on stay 0.
    if (!value.is_array() || value.size() != count ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
        Fail(Quoted(key) + " is not " + std::to_string(count) + " numbers");
    }
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        numbers[i] = value[i].get<float>();
    }
    return numbers;
}

std::optional<Engine::Vector2> Pair(const Json& object, std::string_view key) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::array<float, 4> numbers = Numbers(*value, key, 2);
    return Engine::Vector2{numbers[0], numbers[1]};
}

Engine::Color ColorText(const Json& value, std::string_view key) {
    Engine::Color color;
    // The type is tested first because get<std::string> throws on anything but a string.
    if (!value.is_string() ||
        !Engine::ColorUtility::TryParseHtmlString(value.get<std::string>(), color)) {
        Fail(Quoted(key) + " is not a colour");
    }
    return color;
}

std::optional<Engine::Color> OptionalColor(const Json& object, std::string_view key) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return ColorText(*value, key);
}

template <class Enum, std::size_t N>
Enum Choice(const Json& object, std::string_view key, const Named<Enum> (&table)[N],
            Enum fallback) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    return Lookup(table, Text(object, key), key);
}

std::vector<std::string> Texts(const Json& object, std::string_view key) {
    std::vector<std::string> texts;
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return texts;
    }
    if (!value->is_array()) {
        Fail(Quoted(key) + " is not a list of texts");
    }
    for (const Json& entry : *value) {
        if (!entry.is_string()) {
            Fail(Quoted(key) + " is not a list of texts");
        }
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

const Json& List(const Json& object, std::string_view key) {
    // Static, because the function returns a reference: an absent list must refer to something
    // that outlives the call.
    static const Json empty = Json::array();
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return empty;
    }
    if (!value->is_array()) {
        Fail(Quoted(key) + " is not a list");
    }
    return *value;
}

// The item kind a child built from an item must name.
ItemKind ItemKindOf(ChildKind kind) {
    // Component is the default. For child kinds that are not built from an item the answer means
    // nothing, so CheckChildLinks asks after IsBuiltFromItem has said yes.
    switch (kind) {
        case ChildKind::Button:
            return ItemKind::Button;
        case ChildKind::Label:
            return ItemKind::Label;
        case ChildKind::ProgressBar:
            return ItemKind::ProgressBar;
        case ChildKind::Slider:
            return ItemKind::Slider;
        case ChildKind::ComboBox:
            return ItemKind::ComboBox;
        default:
            return ItemKind::Component;
    }
}

// The reading of one file, with the place it has reached for the error text.
class Reader {
  public:
    // Holds a view of the file name and a reference to the resolver, so both must outlive the
    // Reader; Read uses it within one expression.
    Reader(std::string_view file, const PackageReader::Resolver& others)
        : file_(file), others_(others) {}

    // Meant for one call per Reader, as the data is moved out at the end and the place members are
    // not reset.
    PackageReader::Result Run(std::string_view text) {
        PackageReader::Result result;
        try {
            // With exceptions turned off, a syntax error gives a discarded value, which then takes
            // the same way out as other faults.
            Json json = Json::parse(text, nullptr, false);
            if (json.is_discarded()) {
                Fail("not valid JSON");
            }
            ReadPackage(ObjectAt(json, "the package"));
            result.data = std::move(data_);
        } catch (const Fault& fault) {
            result.error = Where() + ": " + fault.message;
        } catch (const Json::exception& error) {
            // Catches what the JSON library throws itself, so its errors also get the place and do
            // not leave Run.
            result.error = Where() + ": " + error.what();
        }
        if (!result.error.empty()) {
            result.data.reset();
        }
        return result;
    }

  private:
    // Builds, for example: UI/shop: item "Close" (x7), child 3. Parts that are not set are left
    // out.
    std::string Where() const {
        std::string where(file_);
        if (item_ != nullptr) {
            where += ": item " + Quoted(item_->name) + " (" + item_->id + ")";
        }
        if (child_ >= 0) {
            where += ", child " + std::to_string(child_);
        }
        if (!part_.empty()) {
            where += ", " + part_;
        }
        return where;
    }

    // Fills data_, which outlives a fault so that the error can still name the item.
    void ReadPackage(const Json& json) {
        PackageData& package = data_;
        package.name = RequiredText(json, "name");
        if (package.name.empty() || package.name.find('/') != std::string::npos) {
            Fail("bad package name " + Quoted(package.name));
        }
        package.id = RequiredText(json, "id");
        // The length is fixed because the id form of a url has no separator: ItemUrl::Parse cuts
        // after eight characters.
        if (package.id.size() != ItemUrl::kPackageIdLength || !IsIdText(package.id)) {
            Fail("bad package id " + Quoted(package.id) + " (8 lower-case letters and digits)");
        }
        for (const auto& [key, value] : json.items()) {
            if (key != "name" && key != "id" && key != "items") {
                Fail("unknown field " + Quoted(key));
            }
        }
        // The space reserved below keeps the items from moving, so item_ stays valid while more
        // are appended.
        const Json& items = List(json, "items");
        package.items.reserve(items.size());
        for (const Json& entry : items) {
            package.items.emplace_back();
            ReadItem(ObjectAt(entry, "an item"), package, package.items.back());
        }
        // Resolve needs the finished list: a child may name an item that stands later in the file.
        package_ = &package;
        for (const PackageItem& item : package.items) {
            CheckLinks(item);
        }
        // The place is cleared first; CheckCycles sets it again when it finds a loop.
        item_ = nullptr;
        CheckCycles(package);
    }

    void ReadItem(const Json& json, const PackageData& package, PackageItem& item) {
        // Read ahead of the checks, so that the errors below can show the item's id and name.
        item.id = Text(json, "id");
        item.name = Text(json, "name");
        item_ = &item;
        if (!IsIdText(item.id)) {
            Fail("bad item id (lower-case letters and digits)");
        }
        if (item.name.empty()) {
            Fail("no name");
        }
        // The item is already in the list, hence the test against itself. Id and name must each be
        // unique, as Resolve returns the first match for either.
        for (const PackageItem& other : package.items) {
            if (&other != &item && (other.id == item.id || other.name == item.name)) {
                Fail("id or name given twice");
            }
        }
        CheckFields(json, kItemFields);
        item.kind = Lookup(kItemKinds, RequiredText(json, "kind"), "kind");
        item.url = std::string(ItemUrl::kScheme) + package.id + item.id;
        std::optional<Engine::Vector2> size = Pair(json, "size");
        if (!size || size->x < 0 || size->y < 0) {
            Fail("no size, or a negative one");
        }
        item.size = *size;
        item.mode = Choice(json, "mode", kButtonModes, ButtonMode::Common);
        item.title = Text(json, "title");
        item.icon = Text(json, "icon");
        item.customData = Text(json, "customData");
        item.min = Number(json, "min", 0);
        item.max = Number(json, "max", 100);
        // The start value defaults to the low end: with "min" 20 and no "value" it is 20.
        item.value = Number(json, "value", item.min);
        item.items = Texts(json, "items");
        item.color = OptionalColor(json, "color").value_or(Engine::Color::White());
        item.shape = Choice(json, "shape", kShapes, Shape::Rect);
        item.sprite = Text(json, "sprite");
        // An image stops here, before the three lists; ReadImage refuses them when they are
        // written.
        if (item.kind == ItemKind::Image) {
            ReadImage(json);
            return;
        }
        // Controllers come first because a child's gear is checked against them, and children
        // before transitions because keyframes target them.
        ReadControllers(List(json, "controllers"), item);
        ReadChildren(List(json, "children"), item);
        ReadTransitions(List(json, "transitions"), item);
    }

    void ReadImage(const Json& json) {
        // Looks for the field itself, since item.color is already white when none was given.
        if (Find(json, "color") == nullptr && Find(json, "sprite") == nullptr) {
            Fail("an image needs a colour or a sprite");
        }
        for (std::string_view key : {"children", "controllers", "transitions"}) {
            if (Find(json, key) != nullptr) {
                Fail("an image has no " + std::string(key));
            }
        }
    }

    void ReadControllers(const Json& list, PackageItem& item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Gives Where() the position; it stays set if a fault is thrown and is cleared after
            // the last controller.
            part_ = "controller " + std::to_string(i);
            const Json& json = ObjectAt(list[i], "a controller");
            for (const auto& [key, value] : json.items()) {
                if (key != "name" && key != "pages" && key != "selected") {
                    Fail("unknown field " + Quoted(key));
                }
            }
            PackageController controller;
            controller.name = RequiredText(json, "name");
            controller.pages = Texts(json, "pages");
            controller.selected = Index(json, "selected", 0);
            if (controller.pages.empty()) {
                Fail("no pages");
            }
            // With three pages the range is 0 to 2. The empty list was refused above, so the
            // default 0 names a page.
            if (controller.selected >= static_cast<int>(controller.pages.size())) {
                Fail("selected page out of range");
            }
            item.controllers.push_back(std::move(controller));
        }
        part_.clear();
    }

    void ReadChildren(const Json& list, PackageItem& item) {
        for (const Json& entry : list) {
            const Json& json = ObjectAt(entry, "a child");
            // -1 marks an absent index. child_ is set before the child is read, as ReadChild takes
            // its index from it and errors name it.
            child_ = Index(json, "index", -1);
            if (child_ < 0) {
                Fail("a child without an index");
            }
            for (const PackageChild& other : item.children) {
                if (other.index == child_) {
                    Fail("index given twice");
                }
            }
            item.children.push_back(ReadChild(json, item));
        }
        // The file may list children in any order. The builder adds them in this order and looks
        // up keyframe targets by position, so index and position must be equal.
        std::sort(item.children.begin(), item.children.end(),
                  [](const PackageChild& a, const PackageChild& b) { return a.index < b.index; });
        for (std::size_t i = 0; i < item.children.size(); ++i) {
            // Indexes 0 and 2 fail at position 1, and the error names child 1, the missing one.
            if (item.children[i].index != static_cast<int>(i)) {
                child_ = static_cast<int>(i);
                Fail("index missing (children run 0, 1, ... without gaps)");
            }
        }
        child_ = -1;
    }

    PackageChild ReadChild(const Json& json, const PackageItem& item) {
        CheckFields(json, kChildFields);
        PackageChild child;
        child.index = child_;
        child.kind = Lookup(kChildKinds, RequiredText(json, "kind"), "kind");
        child.name = Text(json, "name");
        // A default can clash with a given id: child 5 without an id is "n5", so no sibling may
        // write "n5" as its own.
        child.id = Text(json, "id", "n" + std::to_string(child.index));
        for (const PackageChild& other : item.children) {
            if (other.id == child.id) {
                Fail("child id " + Quoted(child.id) + " given twice");
            }
        }
        child.position = Pair(json, "position").value_or(Engine::Vector2{});
        // Left unset when absent, so the builder can keep the size of the item.
        child.size = Pair(json, "size");
        child.scale = Pair(json, "scale").value_or(Engine::Vector2{1, 1});
        child.pivot = Pair(json, "pivot").value_or(Engine::Vector2{});
        child.pivotAsAnchor = Flag(json, "pivotAsAnchor", false);
        child.rotation = static_cast<float>(Number(json, "rotation", 0));
        child.alpha = static_cast<float>(Number(json, "alpha", 1));
        child.visible = Flag(json, "visible", true);
        child.touchable = Flag(json, "touchable", true);
        child.customData = Text(json, "customData");
        child.followBar = Flag(json, "followBar", false);
        child.pages = ReadPages(json);
        child.gear = ReadGear(json, item);
        child.url = Text(json, "url");
        child.text = Text(json, "text");
        child.color = OptionalColor(json, "color");
        child.fontSize = static_cast<float>(Number(json, "fontSize", 0));
        child.align = Choice(json, "align", kAligns, TextAlign::Left);
        child.vertAlign = Choice(json, "vertAlign", kVertAligns, VertAlign::Top);
        child.singleLine = Flag(json, "singleLine", false);
        child.icon = Text(json, "icon");
        child.shape = Choice(json, "shape", kShapes, Shape::Rect);
        child.promptText = Text(json, "promptText");
        child.maxLength = Index(json, "maxLength", 0);
        child.password = Flag(json, "password", false);
        child.defaultItem = Text(json, "defaultItem");
        child.layout = Choice(json, "layout", kListLayouts, ListLayout::Column);
        child.lineGap = static_cast<float>(Number(json, "lineGap", 0));
        child.columnGap = static_cast<float>(Number(json, "columnGap", 0));
        child.fill = Choice(json, "fill", kLoaderFills, LoaderFill::None);
        // Stays empty when absent, which tells a written 0 from no value at all.
        if (Find(json, "value") != nullptr) {
            child.value = Number(json, "value", 0);
        }
        child.items = Texts(json, "items");
        return child;
    }

    // Reads an object such as {"tab": 2} into name and page pairs. The names are not compared with
    // the child's item, which may not be read yet; ApplyPages in the builder logs those that do
    // not fit.
    static std::vector<std::pair<std::string, int>> ReadPages(const Json& json) {
        std::vector<std::pair<std::string, int>> pages;
        const Json* value = Find(json, "pages");
        if (value == nullptr) {
            return pages;
        }
        for (const auto& [name, page] : ObjectAt(*value, "\"pages\"").items()) {
            if (!page.is_number_integer() || page.get<int64_t>() < 0) {
                Fail("page of controller " + Quoted(name) + " is not an index");
            }
            pages.emplace_back(name, page.get<int>());
        }
        return pages;
    }

    std::optional<PackageGear> ReadGear(const Json& json, const PackageItem& item) {
        const Json* value = Find(json, "gear");
        if (value == nullptr) {
            return std::nullopt;
        }
        const Json& gearJson = ObjectAt(*value, "\"gear\"");
        PackageGear gear;
        gear.controller = Index(gearJson, "controller", -1);
        // The default -1 falls under the same error as an index past the last controller.
        if (gear.controller < 0 || gear.controller >= static_cast<int>(item.controllers.size())) {
            Fail("gear names no controller of the component");
        }
        const PackageController& controller = item.controllers[gear.controller];
        for (const Json& page : List(gearJson, "pages")) {
            // A controller with three pages allows 0, 1 and 2. The controller belongs to the
            // component that holds the child, not to the child itself.
            if (!page.is_number_integer() || page.get<long long>() < 0 ||
                page.get<long long>() >= static_cast<long long>(controller.pages.size())) {
                Fail("gear names no page of controller " + Quoted(controller.name));
            }
            gear.pages.push_back(page.get<int>());
        }
        return gear;
    }

    void ReadTransitions(const Json& list, PackageItem& item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            part_ = "transition " + std::to_string(i);
            const Json& json = ObjectAt(list[i], "a transition");
            for (const auto& [key, value] : json.items()) {
                if (key != "name" && key != "keyframes") {
                    Fail("unknown field " + Quoted(key));
                }
            }
            PackageTransition transition;
            transition.name = RequiredText(json, "name");
            const Json& keyframes = List(json, "keyframes");
            for (std::size_t k = 0; k < keyframes.size(); ++k) {
                // Replaces the text set for the transition, so a fault shows for example:
                // transition 0, keyframe 2.
                part_ = "transition " + std::to_string(i) + ", keyframe " + std::to_string(k);
                transition.keyframes.push_back(
                    ReadKeyframe(ObjectAt(keyframes[k], "a keyframe"), item));
            }
            item.transitions.push_back(std::move(transition));
        }
        part_.clear();
    }

    PackageKeyframe ReadKeyframe(const Json& json, const PackageItem& item) {
        CheckFields(json, kKeyframeFields);
        PackageKeyframe keyframe;
        // An absent target means the component itself. A written one has to be an index, so -1
        // cannot be spelled out.
        keyframe.target = Find(json, "target") == nullptr ? -1 : Index(json, "target", -1);
        // Children run without gaps, so being below the count is enough to exist.
        if (keyframe.target >= static_cast<int>(item.children.size())) {
            Fail("target " + std::to_string(keyframe.target) + " is no child");
        }
        keyframe.time = static_cast<float>(Number(json, "time", 0));
        keyframe.label = Text(json, "label");
        keyframe.endLabel = Text(json, "endLabel");
        // A keyframe without an action is a label, and then needs a "label" text.
        keyframe.action = Choice(json, "action", kActions, KeyframeAction::Label);
        keyframe.duration = static_cast<float>(Number(json, "duration", 0));
        // Provisional: ReadKeyframeValues turns it off again for visible, controllerPage, sound
        // and label.
        keyframe.tween = keyframe.duration > 0;
        keyframe.ease = Choice(json, "ease", kEases, Tween::Ease::Linear);
        if (keyframe.time < 0 || keyframe.duration < 0) {
            Fail("negative time or duration");
        }
        ReadKeyframeValues(json, item, keyframe);
        // Tested after the values are read, when tween is final: a sound with duration 0.5 and an
        // end label is refused here.
        if (!keyframe.endLabel.empty() && !keyframe.tween) {
            Fail("an end label on a keyframe without a duration");
        }
        return keyframe;
    }

    void ReadKeyframeValues(const Json& json, const PackageItem& item, PackageKeyframe& keyframe) {
        switch (keyframe.action) {
            case KeyframeAction::Position:
            case KeyframeAction::Size:
            case KeyframeAction::Scale:
                ReadFromTo(json, keyframe, 2);
                break;
            case KeyframeAction::Alpha:
            case KeyframeAction::Rotation:
                ReadFromTo(json, keyframe, 1);
                break;
            case KeyframeAction::Color:
                ReadColors(json, keyframe);
                break;
            case KeyframeAction::Visible:
                keyframe.flag = Flag(json, "value", true);
                keyframe.tween = false;
                break;
            case KeyframeAction::ControllerPage:
                ReadPage(json, item, keyframe);
                break;
            case KeyframeAction::Sound:
                keyframe.text = RequiredText(json, "sound");
                // The volume travels in the first slot of `to`, as 1 when not given.
                keyframe.to[0] = static_cast<float>(Number(json, "volume", 1));
                keyframe.tween = false;
                break;
            case KeyframeAction::Label:
                if (keyframe.label.empty()) {
                    Fail("a label keyframe without a label");
                }
                keyframe.tween = false;
                break;
        }
    }

    void ReadFromTo(const Json& json, PackageKeyframe& keyframe, std::size_t count) {
        const Json* to = Find(json, "to");
        if (to == nullptr) {
            Fail("no \"to\"");
        }
        keyframe.to = Numbers(*to, "to", count);
        // Without a tween "from" is not looked at, and keyframe.from stays all 0.
        if (keyframe.tween) {
            const Json* from = Find(json, "from");
            if (from == nullptr) {
                Fail("a tween without \"from\"");
            }
            keyframe.from = Numbers(*from, "from", count);
        }
    }

    void ReadColors(const Json& json, PackageKeyframe& keyframe) {
        auto store = [](Engine::Color color, std::array<float, 4>& values) {
            // Colours use all four slots, in the order r, g, b, a.
            values = {color.r, color.g, color.b, color.a};
        };
        const Json* to = Find(json, "to");
        if (to == nullptr) {
            Fail("no \"to\"");
        }
        store(ColorText(*to, "to"), keyframe.to);
        if (keyframe.tween) {
            const Json* from = Find(json, "from");
            if (from == nullptr) {
                Fail("a tween without \"from\"");
            }
            store(ColorText(*from, "from"), keyframe.from);
        }
    }

    // Stored as the controller's name and the page's index as text.
    void ReadPage(const Json& json, const PackageItem& item, PackageKeyframe& keyframe) {
        int controller = Index(json, "controller", -1);
        // A page change acts on the component's own controllers, so a child target is refused with
        // the same error.
        if (keyframe.target >= 0 || controller < 0 ||
            controller >= static_cast<int>(item.controllers.size())) {
            Fail("names no controller of the component");
        }
        int page = Index(json, "page", -1);
        if (page < 0 || page >= static_cast<int>(item.controllers[controller].pages.size())) {
            Fail("names no page of controller " + Quoted(item.controllers[controller].name));
        }
        // Controller 1 named "tab" and page 2 become "tab" and "2"; the builder gives pages the
        // same text as their id.
        keyframe.text = item.controllers[controller].name;
        keyframe.text2 = std::to_string(page);
        keyframe.tween = false;
    }

    // --- links between items, once every item of the package is read

    const PackageItem* Resolve(std::string_view url) const {
        std::optional<ItemUrl> parsed = ItemUrl::Parse(url);
        if (!parsed) {
            return nullptr;
        }
        bool own =
            parsed->byName ? parsed->package == package_->name : parsed->package == package_->id;
        // Urls into this package are answered from the items just read; others go to the resolver,
        // and without one they resolve to null.
        if (!own) {
            return others_ ? others_(*parsed) : nullptr;
        }
        for (const PackageItem& item : package_->items) {
            if ((parsed->byName ? item.name : item.id) == parsed->item) {
                return &item;
            }
        }
        return nullptr;
    }

    // Turns a dead url into a fault, which lets the callers use the item without a null test.
    const PackageItem& MustResolve(std::string_view url, std::string_view what) const {
        const PackageItem* item = Resolve(url);
        if (item == nullptr) {
            Fail(std::string(what) + " " + Quoted(url) + " resolves nowhere");
        }
        return *item;
    }

    void CheckLinks(const PackageItem& item) {
        // Sets the place again, since the reading pass left it at the last item.
        item_ = &item;
        if (!item.icon.empty()) {
            MustResolve(item.icon, "icon");
        }
        for (const PackageChild& child : item.children) {
            child_ = child.index;
            CheckChildLinks(child);
        }
        child_ = -1;
    }

    void CheckChildLinks(const PackageChild& child) {
        if (IsBuiltFromItem(child.kind)) {
            if (child.url.empty()) {
                Fail("a " + std::string(ChildKindName(child.kind)) + " child needs a url");
            }
            const PackageItem& target = MustResolve(child.url, "url");
            // The builder makes the object from the item, so the item's kind must be the child's:
            // a button child has to name a button item.
            if (target.kind != ItemKindOf(child.kind)) {
                Fail("url " + Quoted(child.url) + " names an item of kind " +
                     Quoted(ItemKindName(target.kind)) + ", not " +
                     Quoted(ChildKindName(child.kind)));
            }
        } else if (!child.url.empty()) {
            const PackageItem& target = MustResolve(child.url, "url");
            // A loader may show any item, an image child an image item; the remaining kinds are
            // refused below.
            if (child.kind == ChildKind::Image && target.kind != ItemKind::Image) {
                Fail("url " + Quoted(child.url) + " names no image item");
            }
            if (child.kind != ChildKind::Image && child.kind != ChildKind::Loader) {
                Fail("a " + std::string(ChildKindName(child.kind)) + " child takes no url");
            }
        }
        if (!child.icon.empty()) {
            MustResolve(child.icon, "icon");
        }
        if (!child.defaultItem.empty() &&
            !MustResolve(child.defaultItem, "defaultItem").IsComponent()) {
            Fail("defaultItem " + Quoted(child.defaultItem) + " names an image");
        }
        // Limited to lists because a combo box keeps plain texts in the same field, which are no
        // urls.
        if (child.kind == ChildKind::List) {
            for (const std::string& entry : child.items) {
                if (!MustResolve(entry, "list item").IsComponent()) {
                    Fail("list item " + Quoted(entry) + " names an image");
                }
            }
        }
    }

    // A component may not contain itself, however deep: building it would never end.
    // The items a child is built from when its component is: its own item, or a list's entries.
    static std::vector<std::string_view> BuiltFrom(const PackageChild& child) {
        // The views point into the child's strings. A list's defaultItem and a loader's url are
        // left out; the builder's depth limit covers loops through loaders.
        if (IsBuiltFromItem(child.kind)) {
            return {child.url};
        }
        if (child.kind == ChildKind::List) {
            return {child.items.begin(), child.items.end()};
        }
        return {};
    }

    // Walks the items depth first. Open marks those on the current path, Done those fully
    // searched. If item 0 holds item 1 and item 1 holds item 0, visit(0) opens 0, visit(1) opens 1
    // and meets 0 still open, so the fault names item 1. An item used in two places is Done by the
    // second time and passes.
    void CheckCycles(const PackageData& package) {
        enum class Mark { None, Open, Done };
        std::vector<Mark> marks(package.items.size(), Mark::None);
        std::function<void(std::size_t)> visit = [&](std::size_t i) {
            marks[i] = Mark::Open;
            for (const PackageChild& child : package.items[i].children) {
                for (std::string_view url : BuiltFrom(child)) {
                    const PackageItem* target = Resolve(url);
                    if (target < package.items.data() ||
                        target >= package.items.data() + package.items.size()) {
                        continue;  // another package's: it cannot name this one
                    }
                    auto t = static_cast<std::size_t>(target - package.items.data());
                    if (marks[t] == Mark::Open) {
                        item_ = &package.items[i];
                        child_ = child.index;
                        Fail("the component contains itself through " + Quoted(url));
                    }
                    if (marks[t] == Mark::None) {
                        visit(t);
                    }
                }
            }
            // Done is set after all children, so that a way back to this item from below still
            // finds it open.
            marks[i] = Mark::Done;
        };
        // Starts from each item not yet reached, as the package need not have one root.
        for (std::size_t i = 0; i < package.items.size(); ++i) {
            if (marks[i] == Mark::None) {
                visit(i);
            }
        }
    }

    std::string_view file_;
    const PackageReader::Resolver& others_;
    PackageData data_;
    // Null until every item is read; Resolve may not be called before that.
    const PackageData* package_ = nullptr;
    // The place for Where(), together with the next two: null, -1 and empty mean not inside an
    // item, child or part.
    const PackageItem* item_ = nullptr;
    int child_ = -1;
    std::string part_;
};

}  // namespace

// Each call uses a fresh Reader, so nothing carries over from one file to the next.
PackageReader::Result PackageReader::Read(std::string_view text, std::string_view file,
                                          const Resolver& others) {
    return Reader(file, others).Run(text);
}

}  // namespace Toolkit
