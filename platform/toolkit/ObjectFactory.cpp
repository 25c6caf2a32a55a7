/*
 * Keeps one program-wide table that tells which creator belongs to which package item. Entries
 * live in a vector in registration order, while a hash map and a list of name-form entries refer
 * to them by position. Resolve tries the exact text first and falls back on the loaded packages to
 * match the id form of a url with its name form. Pointers it returns lead into the vector, so
 * registering a new item or calling Clear can invalidate them.
 */
#include "toolkit/ObjectFactory.h"

#include <algorithm>
#include <unordered_map>

#include "toolkit/Object.h"
#include "toolkit/Package.h"

namespace Toolkit {
namespace {

// is_transparent, together with equal_to<>, lets find take a string_view without building a
// std::string for each lookup.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

struct Registry {
    std::vector<ObjectFactory::Extension> extensions;
    // Registered url text -> entry: the builder asks by the id form the binders use.
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> byUrl;
    // Entries registered by name form, matched through their package once it is loaded.
    std::vector<std::size_t> byName;
};

// Created on first use, so registrations made during static initialisation find it ready.
Registry& Table() {
    static Registry registry;
    return registry;
}

// Text that does not parse as an item url counts as not being in name form and is then found only
// by its exact text.
bool IsNameForm(std::string_view url) {
    std::optional<ItemUrl> parsed = ItemUrl::Parse(url);
    return parsed && parsed->byName;
}

const ObjectFactory::Extension* Exact(std::string_view url) {
    const Registry& table = Table();
    auto it = table.byUrl.find(url);
    return it == table.byUrl.end() ? nullptr : &table.extensions[it->second];
}

}  // namespace

bool ObjectFactory::SameItem(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    const PackageItem* item = Package::GetItemByURL(a);
    // The null check matters: two different urls that both resolve nowhere would otherwise compare
    // as the same item.
    return item != nullptr && item == Package::GetItemByURL(b);
}

void ObjectFactory::SetExtension(std::string_view url, Creator creator) {
    Extension extension;
    extension.url = std::string(url);
    extension.creator = std::move(creator);
    SetExtension(std::move(extension));
}

void ObjectFactory::SetExtension(Extension extension) {
    Registry& table = Table();
    auto it = std::find_if(table.extensions.begin(), table.extensions.end(),
                           [&](const Extension& e) { return SameItem(e.url, extension.url); });
    if (it != table.extensions.end()) {
        // Keeps the first registration's url, under which it is indexed.
        extension.url = it->url;
        *it = std::move(extension);
        return;
    }
    // Taken before the push_back, so it is the position the new entry will get. Positions stay
    // valid when the vector grows, where pointers would not.
    std::size_t index = table.extensions.size();
    table.byUrl.emplace(extension.url, index);
    if (IsNameForm(extension.url)) {
        table.byName.push_back(index);
    }
    table.extensions.push_back(std::move(extension));
}

const ObjectFactory::Extension* ObjectFactory::Resolve(std::string_view url) {
    if (const Extension* found = Exact(url)) {
        return found;
    }
    const PackageItem* item = Package::GetItemByURL(url);
    if (item == nullptr) {
        return nullptr;
    }
    // The item's own url may differ from the text asked for, so an entry registered under that url
    // is found here.
    if (const Extension* found = Exact(item->url)) {
        return found;
    }
    const Registry& table = Table();
    // Name-form urls are resolved on every call because their package may have been loaded after
    // they were registered. Items are compared by address.
    for (std::size_t index : table.byName) {
        if (Package::GetItemByURL(table.extensions[index].url) == item) {
            return &table.extensions[index];
        }
    }
    return nullptr;
}

void ObjectFactory::Clear() {
    // The three containers must be emptied together, since the other two hold positions in
    // extensions.
    Registry& table = Table();
    table.extensions.clear();
    table.byUrl.clear();
    table.byName.clear();
}

const std::vector<ObjectFactory::Extension>& ObjectFactory::Extensions() {
    return Table().extensions;
}

}  // namespace Toolkit
