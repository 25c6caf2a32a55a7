#pragma once

namespace QuorelCore {

// The preference-store keys in use. A key is the owner's name, "_" and the
// field it keeps; a model's stored state lives under ModelKeyPrefix + model
// name + "_" + user id.
struct PrefsKeys {
    // Always 1 once written; its absence marks the first run after installing.
    static constexpr const char* isNewInstall = "isNewInstall";
    static constexpr const char* Application_isHDMode = "Application_isHDMode";
    static constexpr const char* Application_isHFRMode = "Application_isHFRMode";
    static constexpr const char* ModelKeyPrefix = "M_";
    static constexpr const char* LoginCtrl_wssGameConfigLocalHash =
        "LoginCtrl_wssGameConfigLocalHash";
    static constexpr const char* LoginCtrl_operationConfigLocalHash =
        "LoginCtrl_operationConfigLocalHash";
    static constexpr const char* LoginCtrl_configLocalUrl = "LoginCtrl_configLocalUrl";
    // Base64 of the enciphered user id.
    static constexpr const char* LoginCtrl_localUid = "LoginCtrl_localUid";
    static constexpr const char* LoginCtrl_beforeVerName = "LoginCtrl_beforeVerName";
    static constexpr const char* LoginCtrl_beforeVerCode = "LoginCtrl_beforeVerCode";
    static constexpr const char* UserSessionCtrl_status = "UserSessionCtrl_status";
    static constexpr const char* UserSessionCtrl_events = "UserSessionCtrl_events";
    // Written and removed straight in the store, not through PrefsUtil.
    static constexpr const char* WSNetProxyMgr_UrlsWeight = "WSNetProxyMgr_UrlsWeight";
    static constexpr const char* AudioMgr_isOpenBGM = "AudioMgr_isOpenBGM";
    static constexpr const char* AudioMgr_isOpenEffect = "AudioMgr_isOpenEffect";
    static constexpr const char* Common_isOpenVibration = "Common_isOpenVibration";
    static constexpr const char* RedDotDispatcher_beforeRedDotRecords =
        "RedDotDispatcher_beforeRedDotRecords";
    static constexpr const char* VersionUpdateMgr_beforeInstallCode =
        "VersionUpdateMgr_beforeInstallCode";
    static constexpr const char* ChannelMgr_sdkChannel = "ChannelMgr_sdkChannel";
    // The desktop bridge's device id.
    static constexpr const char* Channel_newAidTest = "Channel_newAidTest";
    static constexpr const char* IAPCtrl_shippedGoodList = "IAPCtrl_shippedGoodList";
};

}  // namespace QuorelCore
