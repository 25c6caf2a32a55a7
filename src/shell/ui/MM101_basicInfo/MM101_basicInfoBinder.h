#pragma once

namespace UI::MM101_basicInfo {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM101_basicInfoBinder {
    static void BindAll();
};

}  // namespace UI::MM101_basicInfo
