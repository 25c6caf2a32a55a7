#pragma once

namespace UI::A001_commonModule {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct A001_commonModuleBinder {
    static void BindAll();
};

}  // namespace UI::A001_commonModule
