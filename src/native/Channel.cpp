#include "native/Channel.h"

#include <utility>

#include "core/app/AppConst.h"
#include "core/app/AppObjConst.h"
#include "engine/app/LogViewer.h"
#include "engine/scene/Object.h"
#include "native/AndroidChannel.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

void Channel::Init(std::shared_ptr<BaseChannel> channel) {
    Dispose();
    Engine::SceneObject* go = Engine::SceneObject::Create(AppObjConst::Channel);
    AppObjConst::ChannelGo = go;
    SceneObjectExtend::SetParent(go, AppObjConst::QuorelFrameGo.Get());
    ChannelRoot = go;
    current = channel ? std::move(channel) : std::make_shared<AndroidChannel>();
    current->Init(go);
    SetCurrChannelType();
    SetLogsViewerCount();
    AppConst::IsDebugVersion = current->debug();
}

void Channel::Dispose() {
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
