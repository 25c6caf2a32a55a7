#include "core/msg/MsgUtil.h"

#include <array>
#include <span>
#include <unordered_map>
#include <utility>

#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/Payload.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/RedDotDispatcher.h"

namespace QuorelCore {

namespace {

using DispatchFunction = void (*)(uint32_t id);

struct MsgClass {
    std::string_view name;
    MsgUtil::MsgType type;
    std::span<const MsgField> fields;
    // Sends an id with a null payload on the class's bus.
    DispatchFunction dispatch;
};

// The queued buses give null once the application quits; the message is then dropped.
template <class Msg>
void DispatchOnBus(uint32_t id) {
    if (auto* bus = Msg::Dispatcher::Instance()) {
        bus->Dispatch(id, Payload{});
    }
}

// A badge id has no payload: the badge bus tells its listeners about the id's badge.
void DispatchBadge(uint32_t id) {
    RedDotDispatcher::Instance()->Dispatch(id);
}

template <class Msg>
MsgClass ClassOf(DispatchFunction dispatch) {
    return {Msg::NAME, typeid(Msg), Msg::Fields, dispatch};
}

const std::array<MsgClass, 9>& Classes() {
    static const std::array<MsgClass, 9> classes{
        ClassOf<AppMsg>(&DispatchOnBus<AppMsg>),
        ClassOf<MainThreadMsg>(&DispatchOnBus<MainThreadMsg>),
        ClassOf<ChannelRawMsg>(&DispatchOnBus<ChannelRawMsg>),
        ClassOf<ProjectApp::ChannelMsg>(&DispatchOnBus<ProjectApp::ChannelMsg>),
        ClassOf<ProjectApp::CtrlMsg>(&DispatchOnBus<ProjectApp::CtrlMsg>),
        ClassOf<ProjectApp::UICtrlMsg>(&DispatchOnBus<ProjectApp::UICtrlMsg>),
        ClassOf<ProjectApp::ModelMsg>(&DispatchOnBus<ProjectApp::ModelMsg>),
        ClassOf<GameMsg>(&DispatchOnBus<GameMsg>),
        ClassOf<RedDotMsg>(&DispatchBadge),
    };
    return classes;
}

const MsgClass* FindClass(std::string_view className) {
    for (const MsgClass& msgClass : Classes()) {
        if (msgClass.name == className) {
            return &msgClass;
        }
    }
    return nullptr;
}

const MsgClass* FindClass(MsgUtil::MsgType type) {
    for (const MsgClass& msgClass : Classes()) {
        if (msgClass.type == type) {
            return &msgClass;
        }
    }
    return nullptr;
}

using NameIndex = std::unordered_map<std::string_view, uint32_t>;

// Each class's name index, built the first time the class is looked up by name.
std::unordered_map<MsgUtil::MsgType, NameIndex>& MsgDict() {
    static std::unordered_map<MsgUtil::MsgType, NameIndex> msgDict;
    return msgDict;
}

uint32_t IdOf(const MsgClass* msgClass, std::string_view msgName) {
    if (msgClass == nullptr) {
        return 0;
    }
    auto [entry, isNew] = MsgDict().try_emplace(msgClass->type);
    if (isNew) {
        for (const MsgField& field : msgClass->fields) {
            entry->second.emplace(field.name, field.id);
        }
    }
    auto found = entry->second.find(msgName);
    return found == entry->second.end() ? 0 : found->second;
}

std::optional<std::string> NameOf(const MsgClass* msgClass, uint32_t id) {
    if (msgClass == nullptr) {
        return std::nullopt;
    }
    for (const MsgField& field : msgClass->fields) {
        if (field.id == id) {
            std::string fullName(msgClass->name);
            fullName += '.';
            fullName += field.name;
            return fullName;
        }
    }
    return std::nullopt;
}

// The class name and the id name of a full name; none without a dot. Parts after a second dot
// are ignored.
std::optional<std::pair<std::string_view, std::string_view>> SplitFullName(
    std::string_view fullMsgName) {
    const size_t dot = fullMsgName.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view msgName = fullMsgName.substr(dot + 1);
    return std::pair{fullMsgName.substr(0, dot), msgName.substr(0, msgName.find('.'))};
}

}  // namespace

std::optional<MsgUtil::MsgType> MsgUtil::GetTypeByClassName(std::string_view className) {
    const MsgClass* msgClass = FindClass(className);
    return msgClass ? std::optional(msgClass->type) : std::nullopt;
}

std::optional<std::string_view> MsgUtil::GetClassNameByType(MsgType type) {
    const MsgClass* msgClass = FindClass(type);
    return msgClass ? std::optional(msgClass->name) : std::nullopt;
}

uint32_t MsgUtil::Name2Id(std::string_view msgClassName, std::string_view msgName) {
    return IdOf(FindClass(msgClassName), msgName);
}

uint32_t MsgUtil::Name2Id(MsgType msgType, std::string_view msgName) {
    return IdOf(FindClass(msgType), msgName);
}

uint32_t MsgUtil::FullName2Id(std::string_view fullMsgName) {
    auto parts = SplitFullName(fullMsgName);
    return parts ? Name2Id(parts->first, parts->second) : 0;
}

std::optional<std::string> MsgUtil::Id2Name(std::string_view msgClassName, uint32_t id) {
    return NameOf(FindClass(msgClassName), id);
}

std::optional<std::string> MsgUtil::Id2Name(MsgType msgType, uint32_t id) {
    return NameOf(FindClass(msgType), id);
}

void MsgUtil::Dispatch(std::string_view className, uint32_t id) {
    const MsgClass* msgClass = FindClass(className);
    if (msgClass != nullptr && msgClass->dispatch != nullptr) {
        msgClass->dispatch(id);
    }
}

void MsgUtil::Dispatch(std::string_view fullMsgName) {
    // A name without a dot names no id, so nothing is sent for it.
    if (auto parts = SplitFullName(fullMsgName)) {
        Dispatch(parts->first, Name2Id(parts->first, parts->second));
    }
}

void MsgUtil::Dispatch(MsgType msgType, uint32_t id) {
    if (auto className = GetClassNameByType(msgType)) {
        Dispatch(*className, id);
    }
}

}  // namespace QuorelCore
