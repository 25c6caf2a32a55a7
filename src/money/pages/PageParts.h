/*
 * Carries part paths from a template's fields to the moment a page looks its parts up. Read copies
 * the paths into a map keyed by role name, and Object and Get resolve one of them through
 * TemplateLink. Read therefore has to run before either lookup can use a configured path.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/TemplateFields.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace ProjectApp {

// The paths a page's template gives for its parts, read by role name, and the parts they name.
class PageParts {
  public:
    // Reading a role again replaces its path; roles read earlier and not listed this time keep
    // theirs.
    void Read(const Engine::TemplateFields& fields, std::initializer_list<std::string_view> roles) {
        for (std::string_view role : roles) {
            m_paths[std::string(role)] = fields.GetString(role, "");
        }
    }
    // find is used because operator[] would add an entry for a role that was never read; such a
    // role gives an empty path here.
    std::string Path(std::string_view role) const {
        const auto found = m_paths.find(std::string(role));
        return found != m_paths.end() ? found->second : std::string();
    }
    Engine::SceneObject* Object(const Engine::Component& self, std::string_view role) const {
        return TemplateLink::Object(self, Path(role));
    }
    template <class T>
    T* Get(const Engine::Component& self, std::string_view role) const {
        return TemplateLink::Get<T>(self, Path(role));
    }

  private:
    std::map<std::string, std::string, std::less<>> m_paths;
};

}  // namespace ProjectApp
