#include "core/app/AppGlobal.h"

#include "net/NetConst.h"
#include "net/WSNetMgr.h"

namespace QuorelCore {

bool AppGlobal::IsLoginSucceed() {
    return WSNetMgr::Instance()->isConnected && NetConst::IsNetAvailable() && m_isLoginSucceed;
}

}  // namespace QuorelCore
