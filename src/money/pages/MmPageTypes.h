#pragma once

namespace ProjectApp {

// Files the money module's template pages, their rows and the pages' toolbar under their class
// names, so object templates can name them.
class MmPageTypes {
  public:
    static void Register();
};

}  // namespace ProjectApp
