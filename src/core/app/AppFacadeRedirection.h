#pragma once

namespace ProjectApp {

// Copies the game's start-up values into the framework's static records.
// Run once by the game's main function, before the application object exists.
class AppFacadeRedirection {
  public:
    // AppFacade_Redirection, AppConst_Redirection, EncryptConst_Redirection.
    static void RedirectionStaticField();
    static void AppFacade_Redirection();
    static void AppConst_Redirection();
    static void EncryptConst_Redirection();
};

}  // namespace ProjectApp
