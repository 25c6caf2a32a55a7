#pragma once

#include <optional>
#include <string_view>

#include "core/app/AppObjConst.h"
#include "core/mgr/IMgr.h"
#include "core/mgr/SingletonComponent.h"

namespace QuorelCore {

// Base of the managers that are engine components: every one hangs in the component managers'
// group under "[EngineSingleton]", which DisposeAllMgr destroys at quit. Its phases do nothing
// here; the Dispose phase is the component singleton's Dispose.
template <class T>
class BaseComponentMgr : public SingletonComponent<T>, public IMgr {
  public:
    std::optional<std::string_view> ParentRootName() const final {
        return AppObjConst::ComponentMgrGoName;
    }

    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    void Dispose() override { SingletonComponent<T>::Dispose(); }
};

}  // namespace QuorelCore
