#include "core/app/AppGlobal.h"

namespace QuorelCore {

bool AppGlobal::IsLoginSucceed() {
    return IsConnectionLive != nullptr && IsConnectionLive() && m_isLoginSucceed;
}

}  // namespace QuorelCore
