#pragma once

#include <memory>

#include "toolkit/PackageData.h"

namespace Toolkit {

class Component;
class Object;

// Makes objects from package items: the program class the object factory
// names for the item (else the toolkit class of its kind), then the content
// (controllers, children by index, display gears, transitions), nested
// components the same way, then the component's OnConstructed. A CastError
// from a construction hook goes to the caller.
class PackageBuilder {
  public:
    static std::unique_ptr<Object> Build(const PackageItem& item);

  private:
    static std::unique_ptr<Object> Create(const PackageItem& item);
    static void Fill(Component& component, const PackageItem& item);
    static std::unique_ptr<Object> BuildChild(const PackageChild& child);
    static void ApplyPages(Object& object, const PackageChild& child);
    static void AddTransitions(Component& component, const PackageItem& item);
};

}  // namespace Toolkit
