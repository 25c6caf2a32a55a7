/*
 * Loads packages into one program-wide list, finds their items by name, id or url, and has objects
 * built from them. Both ways of loading meet in Add, which parses the text, checks the name and id
 * against what is loaded, and stores the package only when everything fits. Failures there go
 * through Refuse, which records and logs the reason. The list holds unique_ptrs, so a Package
 * keeps its address as the list grows; pointers to it and to its items end when it is removed.
 */
#include "toolkit/Package.h"

#include <algorithm>

#include "engine/app/LogConsole.h"
#include "engine/storage/Resources.h"
#include "toolkit/Object.h"
#include "toolkit/PackageBuilder.h"
#include "toolkit/PackageReader.h"
#include "toolkit/PackageWidgetSetup.h"

namespace Toolkit {
namespace {

std::vector<std::unique_ptr<Package>>& Loaded() {
    static std::vector<std::unique_ptr<Package>> packages;
    return packages;
}

std::string& LastErrorText() {
    static std::string error;
    return error;
}

// Also handed to PackageReader::Read as its lookup. The package being read is not in the list yet,
// so only packages added earlier can be found through it.
const PackageItem* FindLoaded(const ItemUrl& url) {
    Package* package = url.byName ? Package::GetByName(url.package) : Package::GetById(url.package);
    if (package == nullptr) {
        return nullptr;
    }
    return url.byName ? package->GetItemByName(url.item) : package->GetItem(url.item);
}

// "ui/Main" gives "Main", and a path without a slash is returned whole. The result is a view into
// the argument, not a copy.
std::string_view LastPathPart(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

Package::Package(PackageData data) : data_(std::move(data)) {}

Package* Package::AddPackage(std::string_view resourcePath) {
    std::string_view name = LastPathPart(resourcePath);
    // Checked before the file is read, so asking again for a loaded package costs no load. Only
    // the last path part counts: "a/Main" and "b/Main" mean the same package.
    if (Package* loaded = GetByName(name)) {
        LastErrorText().clear();
        return loaded;
    }
    std::optional<Engine::TextAsset> asset = Engine::Resources::LoadText(resourcePath);
    if (!asset) {
        return Refuse(std::string(resourcePath) + ": no such package file");
    }
    return Add(asset->text, resourcePath, name);
}

Package* Package::AddPackageFromText(std::string_view text, std::string_view file) {
    // The empty expected name switches off the comparison with the file name; file is passed on
    // for the reader and the error texts.
    return Add(text, file, {});
}

Package* Package::Add(std::string_view text, std::string_view file, std::string_view expectedName) {
    PackageReader::Result result = PackageReader::Read(text, file, FindLoaded);
    if (!result.data) {
        return Refuse(std::move(result.error));
    }
    const PackageData& data = *result.data;
    if (!expectedName.empty() && data.name != expectedName) {
        return Refuse(std::string(file) + ": the package is named \"" + data.name +
                      "\", not after its file");
    }
    // For text passed in directly, the name is known only after parsing, hence this second check.
    // The package already loaded wins and the new data is dropped, even if its content differs.
    if (Package* loaded = GetByName(data.name)) {
        LastErrorText().clear();
        return loaded;
    }
    // Same id but another name is an error rather than a repeat: GetById returns the first match,
    // so the later package could not be reached by its id.
    if (Package* other = GetById(data.id)) {
        return Refuse(std::string(file) + ": package id \"" + data.id + "\" is taken by " +
                      other->Name());
    }
    LastErrorText().clear();
    // Loaders and lists reach whatever is loaded from the first package on.
    PackageWidgetSetup::InstallItemSource();
    // Moves the parsed data out, so the reference data must not be read after this line.
    Loaded().push_back(std::make_unique<Package>(std::move(*result.data)));
    return Loaded().back().get();
}

// Returns null so that callers can report and leave in one statement.
Package* Package::Refuse(std::string error) {
    LastErrorText() = std::move(error);
    Engine::LogConsole::Write(Engine::LogType::Error, "[Package]" + LastErrorText());
    return nullptr;
}

// Refers to one shared string that the next load overwrites, or empties on success, so copy the
// text to keep it. Failures in CreateObject and CreateObjectFromURL are only logged and do not
// change it.
const std::string& Package::LastError() {
    return LastErrorText();
}

Package* Package::GetByName(std::string_view name) {
    for (const auto& package : Loaded()) {
        if (package->Name() == name) {
            return package.get();
        }
    }
    return nullptr;
}

Package* Package::GetById(std::string_view id) {
    for (const auto& package : Loaded()) {
        if (package->Id() == id) {
            return package.get();
        }
    }
    return nullptr;
}

// Removes at most one package, the first in load order whose name or id matches. PackageItem
// pointers obtained from it dangle afterwards.
bool Package::RemovePackage(std::string_view nameOrId) {
    auto& packages = Loaded();
    auto it = std::find_if(packages.begin(), packages.end(), [&](const auto& package) {
        return package->Name() == nameOrId || package->Id() == nameOrId;
    });
    if (it == packages.end()) {
        return false;
    }
    packages.erase(it);
    return true;
}

void Package::RemoveAllPackages() {
    Loaded().clear();
}

const std::vector<std::unique_ptr<Package>>& Package::Packages() {
    return Loaded();
}

// Null has two causes that the caller cannot tell apart: the text is no item url, or no loaded
// package has the item.
const PackageItem* Package::GetItemByURL(std::string_view url) {
    std::optional<ItemUrl> parsed = ItemUrl::Parse(url);
    return parsed ? FindLoaded(*parsed) : nullptr;
}

std::unique_ptr<Object> Package::CreateObject(std::string_view packageName,
                                              std::string_view itemName) {
    Package* package = GetByName(packageName);
    // A package that is not loaded and an item it does not have end in the same message and a null
    // result.
    const PackageItem* item = package == nullptr ? nullptr : package->GetItemByName(itemName);
    if (item == nullptr) {
        Engine::LogConsole::Write(Engine::LogType::Error,
                                  "[Package]CreateObject: no item " + std::string(itemName) +
                                      " in a loaded package " + std::string(packageName));
        return nullptr;
    }
    return PackageBuilder::Build(*item);
}

std::unique_ptr<Object> Package::CreateObjectFromURL(std::string_view url) {
    const PackageItem* item = GetItemByURL(url);
    if (item == nullptr) {
        Engine::LogConsole::Write(
            Engine::LogType::Error,
            "[Package]CreateObjectFromURL: " + std::string(url) + " resolves nowhere");
        return nullptr;
    }
    return PackageBuilder::Build(*item);
}

// Scans in file data order and returns a pointer into the package's own item list, valid as long
// as the package stays loaded.
const PackageItem* Package::GetItem(std::string_view itemId) const {
    for (const PackageItem& item : data_.items) {
        if (item.id == itemId) {
            return &item;
        }
    }
    return nullptr;
}

// If several items share a name, the first one is returned; the others can still be reached by id.
const PackageItem* Package::GetItemByName(std::string_view itemName) const {
    for (const PackageItem& item : data_.items) {
        if (item.name == itemName) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace Toolkit
