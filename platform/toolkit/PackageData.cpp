/*
 * Splits item urls into their package and item parts, and gives the kinds their file names and the
 * test for children built from items. Everything here works on its arguments alone and keeps no
 * state.
 */
#include "toolkit/PackageData.h"

namespace Toolkit {
namespace {

bool IsIdText(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<ItemUrl> ItemUrl::Parse(std::string_view url) {
    if (!url.starts_with(kScheme)) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(kScheme.size());
    ItemUrl parsed;
    // Any slash selects the name form. The first one splits, so an item name may hold further
    // slashes, while the reader refuses a package name with one.
    if (std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        parsed.byName = true;
        parsed.package = rest.substr(0, slash);
        parsed.item = rest.substr(slash + 1);
        if (parsed.package.empty() || parsed.item.empty()) {
            return std::nullopt;
        }
        return parsed;
    }
    // Exactly eight characters would be a package id with no item id, so at least nine are needed.
    if (rest.size() <= kPackageIdLength || !IsIdText(rest)) {
        return std::nullopt;
    }
    parsed.package = rest.substr(0, kPackageIdLength);
    parsed.item = rest.substr(kPackageIdLength);
    return parsed;
}

bool IsBuiltFromItem(ChildKind kind) {
    switch (kind) {
        case ChildKind::Component:
        case ChildKind::Button:
        case ChildKind::Label:
        case ChildKind::ProgressBar:
        case ChildKind::Slider:
        case ChildKind::ComboBox:
            return true;
        default:
            return false;
    }
}

std::string_view ItemKindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Component:
            return "component";
        case ItemKind::Button:
            return "button";
        case ItemKind::Label:
            return "label";
        case ItemKind::ProgressBar:
            return "progressBar";
        case ItemKind::Slider:
            return "slider";
        case ItemKind::ComboBox:
            return "comboBox";
        case ItemKind::List:
            return "list";
        case ItemKind::Image:
            return "image";
    }
    // For a value outside the enumerators. The names above repeat the spellings in the reader's
    // kItemKinds table, so a new kind needs an entry in both.
    return "?";
}

std::string_view ChildKindName(ChildKind kind) {
    switch (kind) {
        case ChildKind::Component:
            return "component";
        case ChildKind::Button:
            return "button";
        case ChildKind::Label:
            return "label";
        case ChildKind::ProgressBar:
            return "progressBar";
        case ChildKind::Slider:
            return "slider";
        case ChildKind::ComboBox:
            return "comboBox";
        case ChildKind::Text:
            return "text";
        case ChildKind::RichText:
            return "richText";
        case ChildKind::Input:
            return "input";
        case ChildKind::Image:
            return "image";
        case ChildKind::Graph:
            return "graph";
        case ChildKind::Loader:
            return "loader";
        case ChildKind::List:
            return "list";
        case ChildKind::Group:
            return "group";
    }
    return "?";
}

}  // namespace Toolkit
