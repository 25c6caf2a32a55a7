#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ProjectApp {

// The game's registration tables of its screen packages: the binder of every package, and the
// packages every screen shares.
class UIMgrRegister {
  public:
    // A package and its binder's BindAll.
    struct PackageBinder {
        std::string_view packageName;
        void (*bindAll)();
    };

    // Every package binder, in the order AutoRegisterBinder runs them.
    static std::span<const PackageBinder> PackageBinders();

    static void AutoRegisterBinder();
    // "A000_common" and "A001_commonModule", through AddPackages.
    static void AutoRegisterCommonPackage();
    // Hands the packages to the screen manager, which loads each from "UI/" + name when it
    // starts. (An editor tool outside a running application would add them to the toolkit
    // directly; this system has no such tool.)
    static void AddPackages(const std::vector<std::string>& packageNames);
};

}  // namespace ProjectApp
