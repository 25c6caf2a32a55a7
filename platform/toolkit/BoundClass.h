#pragma once

#include <memory>
#include <string_view>

#include "toolkit/MemberBinder.h"
#include "toolkit/Object.h"
#include "toolkit/Package.h"

namespace Toolkit {

// Builds a package's component as the screen class T bound to it: a
// CastError when what gets built is of another class (the binding has not
// run) or nothing of that name is loaded.
template <class T>
std::unique_ptr<T> CreateAs(std::string_view packageName, std::string_view itemName) {
    std::unique_ptr<Object> made = Package::CreateObject(packageName, itemName);
    T* typed = dynamic_cast<T*>(made.get());
    if (typed == nullptr) {
        MemberBinder::FailCreate(packageName, itemName, made.get());
    }
    made.release();
    return std::unique_ptr<T>(typed);
}

}  // namespace Toolkit
