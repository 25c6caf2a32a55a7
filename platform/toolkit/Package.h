#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/PackageData.h"

namespace Toolkit {

class Object;

// A loaded screen package, and the table of loaded packages. Items are found
// by url in either form: "ui://" + package id + item id, or "ui://" +
// package name + "/" + item name.
class Package {
  public:
    // Reads resourcePath (such as "UI/A000_common") from the engine's
    // resource folder. The file's package name must be the last part of the
    // path. A package already loaded under that name is returned as it is.
    // A file that does not load or does not pass the checks is logged as an
    // error naming the file and the item, and null is returned: nothing is
    // added.
    static Package* AddPackage(std::string_view resourcePath);
    // The same from a text; `file` names it in errors.
    static Package* AddPackageFromText(std::string_view text, std::string_view file);
    // The error of the last refused AddPackage (empty after a success).
    static const std::string& LastError();

    static Package* GetByName(std::string_view name);
    static Package* GetById(std::string_view id);
    // By name or id; false when no such package is loaded.
    static bool RemovePackage(std::string_view nameOrId);
    static void RemoveAllPackages();
    static const std::vector<std::unique_ptr<Package>>& Packages();

    // Null when the url is of neither form or names nothing loaded.
    static const PackageItem* GetItemByURL(std::string_view url);

    // Builds the item (PackageBuilder): the bound program class when the
    // object factory names one, else the toolkit class of its kind. Null,
    // with an error logged, when nothing of that name is loaded; a
    // construction hook's CastError goes to the caller.
    static std::unique_ptr<Object> CreateObject(std::string_view packageName,
                                                std::string_view itemName);
    static std::unique_ptr<Object> CreateObjectFromURL(std::string_view url);

    explicit Package(PackageData data);

    const std::string& Name() const { return data_.name; }
    const std::string& Id() const { return data_.id; }
    const std::vector<PackageItem>& Items() const { return data_.items; }
    const PackageItem* GetItem(std::string_view itemId) const;
    const PackageItem* GetItemByName(std::string_view itemName) const;

  private:
    static Package* Add(std::string_view text, std::string_view file,
                        std::string_view expectedName);
    static Package* Refuse(std::string error);

    PackageData data_;
};

}  // namespace Toolkit
