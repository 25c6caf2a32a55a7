#pragma once

#include "toolkit/PackageData.h"

namespace Toolkit {

class Object;

// Hands what a package gives in words to the widgets it builds.
class PackageWidgetSetup {
  public:
    // An item's own settings on its root, before the construction hook
    // (buttons: mode, title, icon; images: the item's picture).
    static void ApplyItem(Object& object, const PackageItem& item);
    // A child entry's settings on the widget made for it (texts, pictures,
    // shapes, titles and icons over the item's).
    static void ApplyChild(Object& object, const PackageChild& child);
    // Points the widgets' item hooks at the loaded packages: loaders and
    // lists build components through the package builder, images and
    // loaders take pictures from image items.
    static void InstallItemSource();
};

}  // namespace Toolkit
