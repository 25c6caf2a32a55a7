#include "native/Channel.h"

#include <utility>

#include "core/app/AppConst.h"
#include "core/app/AppObjConst.h"
#include "engine/app/LogViewer.h"
#include "engine/scene/Object.h"
#include "native/AndroidChannel.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

namespace {

// Local files go through the bridge's cipher: the host's where it has one, else the framework's.
std::string DeviceEncryptedString(std::string_view name, std::string_view raw,
                                  std::string_view associatedData) {
    BaseChannel* channel = Channel::Current();
    return channel != nullptr ? channel->encryptedString(name, raw, associatedData)
                              : JsonEncryptUtil::EncryptString(name, raw, associatedData);
}

std::string DeviceDecryptedString(std::string_view name, std::string_view encrypted,
                                  std::string_view associatedData) {
    BaseChannel* channel = Channel::Current();
    return channel != nullptr ? channel->decryptedString(name, encrypted, associatedData)
                              : JsonEncryptUtil::DecryptString(name, encrypted, associatedData);
}

}  // namespace

void Channel::Init(std::shared_ptr<BaseChannel> channel) {
    Dispose();
    Engine::SceneObject* go = Engine::SceneObject::Create(AppObjConst::Channel);
    AppObjConst::ChannelGo = go;
    SceneObjectExtend::SetParent(go, AppObjConst::QuorelFrameGo.Get());
    ChannelRoot = go;
    current = channel ? std::move(channel) : std::make_shared<AndroidChannel>();
    current->Init(go);
    JsonEncryptUtil::DeviceEncrypt = &DeviceEncryptedString;
    JsonEncryptUtil::DeviceDecrypt = &DeviceDecryptedString;
    SetCurrChannelType();
    SetLogsViewerCount();
    AppConst::IsDebugVersion = current->debug();
}

void Channel::Dispose() {
    JsonEncryptUtil::DeviceEncrypt = nullptr;
    JsonEncryptUtil::DeviceDecrypt = nullptr;
    current.reset();
    if (Engine::SceneObject* go = AppObjConst::ChannelGo.Get()) {
        Engine::Object::Destroy(go);
    }
    AppObjConst::ChannelGo = nullptr;
    ChannelRoot = nullptr;
}

std::string Channel::GetChannelDefine() {
    return current ? current->GetChannelDefine() : std::string();
}

ChannelCallBackApi* Channel::GetCBApi() {
    return current ? current->GetCBApi() : nullptr;
}

void Channel::SetCurrChannelType() {
    CurrType = current && current->debug() ? QuorelPlugin::ChannelType::LocalDebug
                                           : QuorelPlugin::ChannelType::NetRelease;
    IsRelease = CurrType != QuorelPlugin::ChannelType::LocalDebug;
}

void Channel::SetLogsViewerCount() {
    Engine::LogViewer* viewer = FindLogsViewer != nullptr ? FindLogsViewer() : nullptr;
    if (viewer == nullptr) {
        return;
    }
    viewer->SetShowCount(CurrType == QuorelPlugin::ChannelType::LocalDebug
                             ? AppConst::LogsViewerShowNum_Debug
                             : AppConst::LogsViewerShowNum_Release);
}

}  // namespace QuorelCore
