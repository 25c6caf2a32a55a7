#pragma once

namespace ProjectApp {

// Files the template-built dialogs, the rating bar and the canvas elements their templates are
// made of under their class names, so object templates can name them.
class TemplateDialogTypes {
  public:
    static void Register();
};

}  // namespace ProjectApp
