#include "native/Channel.h"

#include <utility>

#include "core/app/AppConst.h"
#include "core/app/AppObjConst.h"
#include "engine/app/LogViewer.h"
#include "engine/scene/Object.h"
#include "native/AndroidChannel.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

void Channel::Init(std::unique_ptr<BaseChannel> channel) {
    Dispose();
    Engine::SceneObject* go = Engine::SceneObject::Create(AppObjConst::Channel);
    AppObjConst::ChannelGo = go;
    SceneObjectExtend::SetParent(go, AppObjConst::QuorelFrameGo.Get());
    current = channel ? std::move(channel) : std::make_unique<AndroidChannel>();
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
}

void Channel::SetCurrChannelType() {
    CurrType = current && current->debug() ? QuorelPlugin::ChannelType::LocalDebug
                                           : QuorelPlugin::ChannelType::NetRelease;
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
