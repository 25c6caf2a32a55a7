#include "net/WSNetMgr.h"

#include <algorithm>
#include <any>

#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "native/Channel.h"

namespace QuorelCore {

void WSNetMgr::SetState(WSNetState state) {
    m_state = state;
    AppDispatcher::Instance()->Dispatch(AppMsg::Net_StateUpdate, std::any(state));
}

bool WSNetMgr::IsDisplayLog() {
    // The engine here has no editor; the channel type alone decides.
    return Channel::CurrType != QuorelPlugin::ChannelType::NetRelease;
}

bool WSNetMgr::Connect(const Action& /*onConnect*/) {
    return false;
}

namespace {

void AddOnce(std::vector<std::string>& list, std::string_view name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        list.emplace_back(name);
    }
}

}  // namespace

void WSNetMgr::RegisterC2SProtoLogIgnore(std::string_view name) {
    AddOnce(c2sProtoLogIgnoreList, name);
}

void WSNetMgr::RegisterS2CProtoLogIgnore(std::string_view name) {
    AddOnce(*s2cProtoLogIgnoreList, name);
}

bool WSNetMgr::IsAppWssUrl() const {
    if (!fullUrls.empty()) {
        return isWss;
    }
    const std::vector<std::string>& urls = AppFacade_Frame::WebSocketUrls;
    return std::all_of(urls.begin(), urls.end(), [](const std::string& url) {
        return url.find("wss://") != std::string::npos;
    });
}

bool WSNetMgr::SendWritten(std::string_view type, const std::function<std::string()>& writeJson) {
    if (!m_sender || !AppGlobal::IsLoginSucceed()) {
        LogUtil::LogFormat("[WSNetMgr]Can't Send: {0} ", type);
        return false;
    }
    std::string rawJson;
    try {
        rawJson = writeJson();
        return m_sender(type, rawJson);
    } catch (const std::exception& e) {
        LogUtil::LogErrorFormat("[WSNetMgr]Send: {0} Exception: {1}\nRawJson:{2}", type,
                                LogUtil::ExceptionText(e), rawJson);
        return false;
    }
}

}  // namespace QuorelCore
