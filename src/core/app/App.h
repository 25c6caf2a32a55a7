#pragma once

#include <optional>

#include "core/app/QCApplication.h"
#include "core/app/UserInfo.h"
#include "engine/Ref.h"

namespace QuorelCore {

// The static facade of the running application.
class App {
  public:
    // The running application object; null before it is set and once it is gone.
    static inline Engine::Ref<QCApplication> currApplication;
    // The signed-in user; none until the first login reply.
    static inline std::optional<QuorelCore::UserInfo> UserInfo;

    // Restart / Quit of the running application; nothing without one.
    static void Restart();
    static void Quit();
};

}  // namespace QuorelCore
