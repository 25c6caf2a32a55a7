#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/TemplateFields.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace Mm::Scripts::UI {

// The parts a page's template names by their path below the page's object, read by part name
// from the template and found once the template is built.
class PageParts {
  public:
    void Read(const Engine::TemplateFields& fields, std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            m_paths.emplace_back(std::string(name), fields.GetString(name, ""));
        }
    }
    // The path the template gave the part; empty when none.
    const std::string& Path(std::string_view name) const {
        static const std::string none;
        for (const auto& [part, path] : m_paths) {
            if (part == name) {
                return path;
            }
        }
        return none;
    }
    Engine::SceneObject* Object(const Engine::Component& self, std::string_view name) const {
        return ProjectApp::TemplateLink::Object(self, Path(name));
    }
    template <class T>
    T* Get(const Engine::Component& self, std::string_view name) const {
        return ProjectApp::TemplateLink::Get<T>(self, Path(name));
    }

  private:
    std::vector<std::pair<std::string, std::string>> m_paths;
};

}  // namespace Mm::Scripts::UI
