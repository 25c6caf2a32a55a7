#pragma once

#include "toolkit/Component.h"

namespace Toolkit {

// A top-level component of the root with a content pane. Windows are kept
// in sorting order among the root's children (higher on top).
class Window : public Component {
  public:
    Window();

    // The content pane is a child of the window; it stays its first child.
    Component* ContentPane() const { return contentPane_; }
    // Replaces the pane (the old one is disposed). Null is refused.
    void SetContentPane(std::unique_ptr<Component> pane);

    // On the root (the present one) / off it.
    void Show();
    void Hide();
    bool IsShowing() const;

  private:
    Component* contentPane_ = nullptr;
};

}  // namespace Toolkit
