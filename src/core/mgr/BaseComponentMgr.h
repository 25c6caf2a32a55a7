#pragma once

#include <string_view>

#include "core/launch/AppObjConst.h"
#include "core/mgr/IMgr.h"
#include "core/mgr/SingletonComponent.h"

namespace QuorelCore {

// A manager that is an engine component: a component singleton hanging in
// the component managers' group under "[EngineSingleton]".
template <class T>
class BaseComponentMgr : public SingletonComponent<T>, public IMgr {
  public:
    std::string_view ParentRootName() const override { return AppObjConst::ComponentMgrGoName; }

    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    // The manager phase runs the component singleton's Dispose.
    void Dispose() override {}
};

}  // namespace QuorelCore
