#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "core/msg/AppMsg.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/GameMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/msg/ModelMsg.h"
#include "core/msg/RedDotMsg.h"
#include "core/msg/UICtrlMsg.h"

namespace QuorelCore {

// Works with message ids by name, for the nine id classes whose buses can be reached by class
// name. A full name is the class name, a dot and the id's name ("CtrlMsg.Game_Start"). Only ids
// are names here: the classes' counters and range bases are not.
// Main thread only.
class MsgUtil {
  public:
    using MsgType = std::type_index;

    static inline const MsgType AppMsgType{typeid(AppMsg)};
    static inline const MsgType MainThreadMsgType{typeid(MainThreadMsg)};
    static inline const MsgType ChannelRawMsgType{typeid(ChannelRawMsg)};
    static inline const MsgType ChannelMsgType{typeid(ProjectApp::ChannelMsg)};
    static inline const MsgType CtrlMsgType{typeid(ProjectApp::CtrlMsg)};
    static inline const MsgType UICtrlMsgType{typeid(ProjectApp::UICtrlMsg)};
    static inline const MsgType ModelMsgType{typeid(ProjectApp::ModelMsg)};
    static inline const MsgType GamePlayMsgType{typeid(GameMsg)};
    static inline const MsgType RedDotMsgType{typeid(RedDotMsg)};

    // The id class of that name; none for a name that is not one of the nine.
    static std::optional<MsgType> GetTypeByClassName(std::string_view className);
    // The class name of one of the nine classes; none for any other type.
    static std::optional<std::string_view> GetClassNameByType(MsgType type);

    // The id called msgName in that class; 0 for an unknown class or name.
    static uint32_t Name2Id(std::string_view msgClassName, std::string_view msgName);
    static uint32_t Name2Id(MsgType msgType, std::string_view msgName);
    // Name2Id of the first two dot-separated parts; 0 when there is no dot.
    static uint32_t FullName2Id(std::string_view fullMsgName);

    // "Class.Name" of the first id of that class with that value; none for an unknown class or
    // an id the class does not have.
    static std::optional<std::string> Id2Name(std::string_view msgClassName, uint32_t id);
    static std::optional<std::string> Id2Name(MsgType msgType, uint32_t id);

    // Sends the id with a null payload on the bus of the named class; nothing for any other name.
    static void Dispatch(std::string_view className, uint32_t id);
    // Dispatch of the full name's class and FullName2Id; nothing without a dot.
    static void Dispatch(std::string_view fullMsgName);
    static void Dispatch(MsgType msgType, uint32_t id);
};

}  // namespace QuorelCore
