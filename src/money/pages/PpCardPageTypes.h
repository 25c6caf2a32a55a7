#pragma once

namespace Mm::Scripts::UI {

// Files the PP-card pages, their rows and the cash-out buttons under their class names, so
// object templates can name them.
class PpCardPageTypes {
  public:
    static void Register();
};

}  // namespace Mm::Scripts::UI
