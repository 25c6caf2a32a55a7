#include "native/BaseChannel.h"

#include "core/app/AppConst.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "engine/app/Device.h"

namespace QuorelCore {

void BaseChannel::Init(Engine::SceneObject* go) {
    SetChannelDefine();
    apiGo = go;
}

std::string BaseChannel::lang() {
    return AppConst::DefaultLanguage;
}

std::string BaseChannel::ver() {
    return AppConst::PackageVersion;
}

int32_t BaseChannel::ver_code() {
    return AppConst::ChannelTest_VerCode;
}

std::string BaseChannel::aid() {
    std::string id = PrefsUtil::ReadString(PrefsKeys::Channel_newAidTest);
    if (id.empty()) {
        id = DateTimeMgr::GetCurrTimestampInfo();
        PrefsUtil::WriteString(PrefsKeys::Channel_newAidTest, id);
    }
    return id;
}

bool BaseChannel::debug() {
    return AppConst::ChannelTest_Debug;
}

bool BaseChannel::IsEngineNetReachable() {
    return Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

}  // namespace QuorelCore
