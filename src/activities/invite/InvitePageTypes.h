#pragma once

namespace ProjectApp {

// Files the invite template page under its class name, so object templates can name it.
class InvitePageTypes {
  public:
    static void Register();
};

}  // namespace ProjectApp
