#pragma once

namespace UI::MM509_exitToRetain {

// The package's binder: registers its component classes with the screen toolkit's object factory
// under their item addresses.
struct MM509_exitToRetainBinder {
    static void BindAll();
};

}  // namespace UI::MM509_exitToRetain
