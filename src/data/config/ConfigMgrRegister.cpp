/*
 * Register hands a table model's singleton, under the given name, to ConfigMgr, which stores the
 * pointer without owning it.
 */
#include "data/config/ConfigMgrRegister.h"

#include "data/config/ConfigConst.h"
#include "data/config/ConfigMgr.h"

namespace ProjectApp {
namespace {

template <class M>
void Register(const char* name) {
    QuorelCore::ConfigMgr::Instance()->AddConfigVOModel(name, M::Instance());
}

}  // namespace

void ConfigMgrRegister::AutoRegisterConfig() {}

}  // namespace ProjectApp
