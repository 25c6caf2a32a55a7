#pragma once

#include <cstdint>

namespace QuorelCore {

// How the assets under one top folder are packed into asset bundles.
enum class ABBuildPakType : int32_t {
    OneShared = 0,
    Single_Group = 1,
    Multi_Group = 2,
    Alone_ObjPath = 3,
    Alone_SecFolderPath = 4,
};

}  // namespace QuorelCore
