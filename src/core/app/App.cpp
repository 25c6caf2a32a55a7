#include "core/app/App.h"

namespace QuorelCore {

void App::Restart() {
    if (QCApplication* application = currApplication.Get()) {
        application->Restart();
    }
}

void App::Quit() {
    if (QCApplication* application = currApplication.Get()) {
        application->Quit();
    }
}

}  // namespace QuorelCore
