#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/app/AppGlobal.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/startup/WSNetMgrRegister.h"
#include "engine/app/LogConsole.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "support/EngineFixture.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonCodec.h"

namespace BrixelTest {

// Received texts decoded the way the channel decodes them: every message name registered as
// at start-up, the text handed to the decoder, and the queued record delivered to a listener of
// its name, which keeps a copy. The game has started, so a text that does not read is only
// logged.
class ReceivedFixture : public EngineFixture {
  protected:
    void SetUp() override {
        QuorelCore::Channel::CurrType = QuorelPlugin::ChannelType::LocalDebug;
        QuorelCore::AppGlobal::IsGameStart = true;
        ProjectApp::WSNetMgrRegister::AutoRegisterProtoType();
    }
    void TearDown() override {
        QuorelCore::AppGlobal::IsGameStart = false;
        net_->Dispose();
    }

  public:
    // The helpers are public so that tables of cases can call them from their own functions.
    // The record the text decodes into, when one of class T reached the listeners of name.
    template <class T>
    std::optional<T> Receive(const std::string& text, std::string_view name) {
        std::optional<T> received;
        const auto listener = QuorelCore::WSNetDispatcher::ListenerType::FromFunction(
            [&received](const QuorelCore::BaseS2CJsonProto& message) {
                if (const auto* record = dynamic_cast<const T*>(&message)) {
                    received = *record;
                }
            });
        bus_->AddListener(name, listener);
        net_->ReceiveProtoMsg(text);
        bus_->HandleBatch();
        bus_->RemoveListener(name, listener);
        return received;
    }

    // The payload of a message whose data is any JSON value; null when it carried null.
    template <class T>
    std::optional<QuorelCore::Json> ReceivedData(const std::string& text, std::string_view name) {
        const std::optional<T> received = Receive<T>(text, name);
        if (!received) {
            return std::nullopt;
        }
        return received->data ? received->data->Get() : QuorelCore::Json(nullptr);
    }

    // The payload of the decoded record written again: null when it carried none, nothing when
    // no record of class T arrived.
    template <class T>
    std::optional<QuorelCore::Json> Rewritten(const std::string& text, std::string_view name) {
        const std::optional<T> received = Receive<T>(text, name);
        if (!received) {
            return std::nullopt;
        }
        return received->data ? QuorelCore::JsonCodec::Write(*received->data)
                              : QuorelCore::Json(nullptr);
    }

    // The text is dropped with the decoder's error line, which names the message and the
    // member that did not read.
    void ExpectRefused(const std::string& text, std::string_view name, std::string_view path) {
        Log().Clear();
        net_->ReceiveProtoMsg(text);
        EXPECT_EQ(bus_->QueuedCount(), 0u);
        const auto errors = Log().Texts(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string& line = errors[0];
        const std::string head = "[WSNetMgr]ReceiveProtoMsg: " + std::string(name) + " Exception: ";
        EXPECT_EQ(line.rfind(head, 0), 0u) << line;
        EXPECT_NE(line.find(std::string(path) + ": "), std::string::npos) << line;
        EXPECT_NE(line.find(" Json:\n" + text), std::string::npos) << line;
    }

    // Written equals sent member by member, in the same order (nested objects compare in order
    // too), so a member that is not declared, misplaced or of a kind that changes its value shows.
    static void ExpectSameMembersInOrder(const QuorelCore::Json& written,
                                         const QuorelCore::Json& sent) {
        ASSERT_TRUE(written.is_object() && sent.is_object()) << written.dump();
        EXPECT_EQ(written.size(), sent.size()) << written.dump();
        auto w = written.items().begin();
        for (const auto& member : sent.items()) {
            if (w == written.items().end()) {
                ADD_FAILURE() << "missing " << member.key();
                return;
            }
            EXPECT_EQ(w.key(), member.key());
            EXPECT_EQ(w.value(), member.value()) << member.key();
            ++w;
        }
    }

    QuorelCore::WSNetMgr* net_ = QuorelCore::WSNetMgr::Instance();
    QuorelCore::WSNetDispatcher* bus_ = QuorelCore::WSNetDispatcher::Instance();
};

}  // namespace BrixelTest
