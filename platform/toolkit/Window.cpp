/*
 * Gives a window its content pane and passes showing and hiding on to the current Root; with no
 * root, Show and Hide do nothing and IsShowing is false.
 */
#include "toolkit/Window.h"

#include "toolkit/Root.h"

namespace Toolkit {

Window::Window() {
    auto pane = std::make_unique<Component>();
    pane->name = "contentPane";
    contentPane_ = static_cast<Component*>(AddChild(std::move(pane)));
}

void Window::SetContentPane(std::unique_ptr<Component> pane) {
    if (!pane) {
        return;
    }
    Component* old = contentPane_;
    contentPane_ = static_cast<Component*>(AddChildAt(std::move(pane), 0));
    // The new pane goes in before the old one is disposed, so a failed insertion leaves the window
    // with its old pane.
    if (contentPane_ == nullptr) {
        contentPane_ = old;
        return;
    }
    if (old != nullptr) {
        old->Dispose();
    }
}

void Window::Show() {
    if (Root* root = Root::Instance(); root != nullptr) {
        root->ShowWindow(this);
    }
}

void Window::Hide() {
    if (Root* root = Root::Instance(); root != nullptr) {
        root->HideWindow(this);
    }
}

bool Window::IsShowing() const {
    const Root* root = Root::Instance();
    return root != nullptr && root->IsShowing(this);
}

}  // namespace Toolkit
