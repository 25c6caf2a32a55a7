#include "core/app/AppConst.h"

namespace QuorelCore {

void AppConst::Init() {
    IsDevelopMode = true;
    IsDebugMode = true;
    IsHotUpdateMode = false;
}

}  // namespace QuorelCore
