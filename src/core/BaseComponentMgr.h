#pragma once

#include <string_view>

#include "core/IMgr.h"
#include "core/SingletonComponent.h"

namespace QuorelCore {

// A manager that is an engine component: a component singleton hanging in
// the component managers' group under "[EngineSingleton]".
template <class T>
class BaseComponentMgr : public SingletonComponent<T>, public IMgr {
  public:
    static constexpr std::string_view ComponentMgrGoName = "[ComponentMgr]";

    std::string_view ParentRootName() const override { return ComponentMgrGoName; }

    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    // The manager phase runs the component singleton's Dispose.
    void Dispose() override {}
};

}  // namespace QuorelCore
