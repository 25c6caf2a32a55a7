#pragma once

namespace ProjectApp {

// The game's own framework settings, applied right after AppFacadeRedirection.
class AppRedirection {
  public:
    static void RedirectionStaticField();
    // AppConst.ConfigInternalVersion: the built-in client configuration.
    static void AppConst_Redirection();
};

}  // namespace ProjectApp
