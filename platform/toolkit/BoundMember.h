#pragma once

#include <string_view>

#include "toolkit/PackageData.h"

namespace Toolkit {

// One member a screen class binds from its component: controller, child or
// transition `index` (counted separately for each), under the field `name`.
// A child also declares its kind, and, when the field is another bound class
// of the package, that class's item url.
struct BoundMember {
    enum class Group { Controller, Child, Transition };

    Group group = Group::Child;
    int index = 0;
    std::string_view name;
    ChildKind kind = ChildKind::Component;
    std::string_view url;

    static constexpr BoundMember Controller(int index, std::string_view name) {
        return {Group::Controller, index, name, ChildKind::Component, {}};
    }
    static constexpr BoundMember Child(int index, std::string_view name, ChildKind kind,
                                       std::string_view url = {}) {
        return {Group::Child, index, name, kind, url};
    }
    static constexpr BoundMember Transition(int index, std::string_view name) {
        return {Group::Transition, index, name, ChildKind::Component, {}};
    }
};

}  // namespace Toolkit
