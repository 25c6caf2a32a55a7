#include "net/LoginLocalCache.h"

#include <cstdint>
#include <string>

#include "data/config/PrefsKeys.h"
#include "data/config/PrefsUtil.h"
#include "native/Channel.h"
#include "presentation/PathConst.h"
#include "presentation/PathUtil.h"

namespace ProjectApp {

using QuorelCore::PathConst;
using QuorelCore::PathUtil;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

void LoginLocalCache::CheckAppDir() {
    for (const std::string& dir :
         {PathConst::DataDir(), PathConst::LogDir(), PathConst::ConfigDir(), PathConst::CacheDir(),
          PathConst::OperationConfigDir(), PathConst::WssConfigDir(),
          PathConst::ObsoleteConfigDir()}) {
        PathUtil::NoExistsCreateDir(dir);
    }
}

void LoginLocalCache::ClearAppDir() {
    for (const std::string& dir :
         {PathConst::OperationConfigDir(), PathConst::WssConfigDir(),
          PathConst::ObsoleteConfigDir(), PathConst::ConfigDir(), PathConst::CacheDir(),
          PathConst::DataDir(), PathConst::LogDir()}) {
        PathUtil::ClearDir(dir);
    }
}

void LoginLocalCache::CheckApkInstall() {
    CheckAppDir();
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (channel == nullptr) {
        return;
    }
    const std::string verName = channel->ver();
    const int32_t verCode = channel->ver_code();
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_beforeVerName)) {
        PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, verName);
    }
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_beforeVerCode)) {
        PrefsUtil::WriteInt(PrefsKeys::LoginCtrl_beforeVerCode, verCode);
    }
    const std::string beforeName = PrefsUtil::ReadString(PrefsKeys::LoginCtrl_beforeVerName);
    const int32_t beforeCode = PrefsUtil::ReadInt(PrefsKeys::LoginCtrl_beforeVerCode, 0);
    const bool nameChanged = verName != beforeName;
    const bool codeChanged = verCode != beforeCode;
    if (nameChanged) {
        PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, verName);
    }
    if (codeChanged) {
        PrefsUtil::WriteInt(PrefsKeys::LoginCtrl_beforeVerCode, verCode);
    }
    if (nameChanged || codeChanged) {
        ClearAppDir();
        CheckAppDir();
    }
}

}  // namespace ProjectApp
