#include "core/app/QCApplication.h"

#include "engine/Application.h"

namespace QuorelCore {

void QCApplication::Quit() {
    Engine::Application::Quit();
}

}  // namespace QuorelCore
