#include "native/common/CommonGlobal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/EngineSingletonFixture.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"

namespace {

using ProjectApp::CommonGlobal;
namespace Protocol = ProjectApp::Protocol;

// The facade over two models of the test's own, filled as a login and a user info fill them.
class CommonGlobalTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override {
        common = CommonGlobal::Instance();
        common->infoModel = &info;
        common->loginModel = &login;
    }

    Protocol::S2C_reg_login_data& LoggedIn() {
        login.loginData = std::make_shared<Protocol::S2C_reg_login_data>();
        login.loginData->conf = std::make_shared<Protocol::Conf>();
        return *login.loginData;
    }
    Protocol::S2C_info_data& WithInfo() {
        info.infoData = std::make_shared<Protocol::S2C_info_data>();
        return *info.infoData;
    }

    // The message of the std::logic_error `read` throws; "" when it throws none.
    template <class Read>
    static std::string LogicError(Read read) {
        try {
            read();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "";
    }

    ProjectApp::InfoModel info;
    ProjectApp::LoginModel login;
    CommonGlobal* common = nullptr;
};

TEST_F(CommonGlobalTest, LoginSourcesAreNullUntilALoginReplyWithConfArrives) {
    common->loginModel = nullptr;
    EXPECT_EQ(nullptr, common->LoginData());
    EXPECT_EQ(nullptr, common->ConfData());
    common->loginModel = &login;
    EXPECT_EQ(nullptr, common->ConfData());
    Protocol::S2C_reg_login_data& reply = LoggedIn();
    reply.conf.reset();
    EXPECT_EQ(&reply, common->LoginData());
    EXPECT_EQ(nullptr, common->ConfData());
    reply.conf = std::make_shared<Protocol::Conf>();
    EXPECT_EQ(reply.conf.get(), common->ConfData());
}

TEST_F(CommonGlobalTest, InfoSourcesNeedUserInfoAndNameTheMemberOtherwise) {
    common->infoModel = nullptr;
    EXPECT_NE(std::string::npos, LogicError([this] { common->InfoData(); }).find("InfoData"));
    EXPECT_NE("", LogicError([this] { common->UserPersonal(); }));
    common->infoModel = &info;
    Protocol::S2C_info_data& record = WithInfo();
    EXPECT_EQ(&record, &common->InfoData());
    EXPECT_EQ(nullptr, common->UserPersonal());
    record.personal = std::make_shared<Protocol::Personal>();
    EXPECT_EQ(record.personal.get(), common->UserPersonal());
}

}  // namespace
