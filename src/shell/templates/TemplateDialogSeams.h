#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace ProjectApp {

// What the template-built dialogs ask of the money module above the shell, filled by the
// composition root. Left empty, each answers as when the money module is not there: no canvas,
// and a page that does not open.
struct TemplateDialogSeams {
    // The money module's page opener: a page from the template at the resource path, under the
    // money canvas; null when it cannot open one.
    static inline std::function<Engine::SceneObject*(std::string_view path)> openTemplate;
    // The money canvas the pages live under, or null.
    static inline std::function<Engine::SceneObject*()> mmCanvas;

    static Engine::SceneObject* OpenTemplate(std::string_view path) {
        return openTemplate ? openTemplate(path) : nullptr;
    }
    static Engine::SceneObject* MmCanvas() { return mmCanvas ? mmCanvas() : nullptr; }
};

}  // namespace ProjectApp
