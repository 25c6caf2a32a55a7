/*
 * Drives an AndroidChannel against a scripted AndroidHost and checks what crosses between them.
 * Each test plants answers, missing methods or raised errors under full host names such as
 * "vanto_lang", calls the channel, then reads return values, recorded host calls, log lines or
 * posted messages. Host replies posted as messages appear once frames have run, so those tests
 * step the runtime before looking. The static switches and scripted answers sit outside the
 * channel, so they must be set before the call that reads them.
 */
#include "native/AndroidChannel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/PathConst.h"
#include "engine/app/Application.h"
#include "native/BridgeFixture.h"
#include "util/json/JsonEncryptUtil.h"

namespace {

using Host::AndroidHost;
using Host::Value;
using QuorelCore::AndroidChannel;
using QuorelCore::ChannelRawMsg;

class AndroidChannelTest : public BrixelTest::BridgeFixture {
  protected:
    void SetUp() override {
        // The raw pointer is taken before the shared_ptr is handed to Channel::Init, and the
        // fixture itself holds no ownership. The pointer is valid just as long as something else
        // keeps the object alive after this function returns.
        auto made = std::make_shared<AndroidChannel>();
        channel = made.get();
        QuorelCore::Channel::Init(made);
        // Clearing comes after Init, so any host call made while starting up is not counted and
        // CallCount begins at zero in each test.
        AndroidHost::ClearCalls();
    }

    static void Answer(const std::string& native, Value value) {
        // Assigning through operator[] replaces an earlier answer, which lets one test change the
        // host's reply between two calls.
        AndroidHost::Script().answers["vanto_" + native] = std::move(value);
    }
    static std::size_t CallCount(const std::string& native) {
        return AndroidHost::CallsOf("vanto_" + native).size();
    }

    AndroidChannel* channel = nullptr;
};

TEST_F(AndroidChannelTest, ResolvesTheActivityAndCallsPrefixedMethodsOnIt) {
    EXPECT_EQ("Android", channel->GetChannelDefine());
    EXPECT_EQ("Host.PlayerActivity", channel->className);
    ASSERT_NE(nullptr, channel->androidObject);
    Answer("dev_model", std::string("Pixel 7"));
    Answer("sdk_int", int32_t{33});
    EXPECT_EQ("Pixel 7", channel->dev_model());
    EXPECT_EQ(33, channel->sdk_int());
    EXPECT_EQ(1u, CallCount("dev_model"));
    // The dictionary is keyed by the bare name and holds the prefixed one, so "dev_model" maps to
    // "vanto_dev_model".
    EXPECT_EQ("vanto_dev_model", channel->funcNameDict.at("dev_model"));
}

TEST_F(AndroidChannelTest, HostNamesAreBuiltOnceAndReused) {
    channel->lang();
    // The first lang() has already stored "vanto_lang", so a new prefix has no effect on that
    // name: both calls count under the old name and "other_lang" gets none.
    channel->apiPrefix = "other";
    channel->lang();
    EXPECT_EQ(2u, CallCount("lang"));
    EXPECT_EQ(0u, AndroidHost::CallsOf("other_lang").size());
}

TEST_F(AndroidChannelTest, RaisingOrMissingMethodsAnswerDefaultsAndAreLogged) {
    // These script entries bypass Answer(), so the "vanto_" prefix has to be written out here. A
    // missing method surfaces as java.lang.NoSuchMethodError, while a raising one surfaces with
    // exactly the scripted text.
    AndroidHost::Script().missing.insert("vanto_isPreLoadVideoAdSuccess");
    AndroidHost::Script().raising["vanto_getFirebaseToken"] = "java.lang.SecurityException: no";
    AndroidHost::Script().raising["vanto_sdk_int"] = "boom";
    AndroidHost::Script().raising["vanto_toast"] = "toast failed";
    EXPECT_FALSE(channel->isPreLoadVideoAdSuccess("INGAME_TIPS"));
    EXPECT_EQ("", channel->getFirebaseToken());
    EXPECT_EQ(0, channel->sdk_int());
    channel->toast("hello");
    EXPECT_TRUE(
        Log().HasContaining("[AndroidChannel]CallReturnApi Exception: "
                            "java.lang.NoSuchMethodError"));
    EXPECT_TRUE(
        Log().Has("[AndroidChannel]CallReturnApi Exception: "
                  "java.lang.SecurityException: no"));
    // Calls without a result are logged under CallVoidApi and those with one under CallReturnApi,
    // so the two paths can be told apart in the log.
    EXPECT_TRUE(Log().Has("[AndroidChannel]CallVoidApi Exception: toast failed"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]视频广告是否缓存成功 placementKey:INGAME_TIPS False"));
}

TEST_F(AndroidChannelTest, AResultOfAnotherKindIsAFailureWithTheDefault) {
    // No conversion takes place between kinds: the text "true" does not become a bool, and the
    // number 7 does not become "7". Each mismatch takes the exception path and yields the default
    // of the expected type.
    Answer("debug", std::string("true"));
    Answer("lang", int32_t{7});
    EXPECT_FALSE(channel->debug());
    EXPECT_EQ("", channel->lang());
    EXPECT_TRUE(Log().HasContaining("[AndroidChannel]CallReturnApi Exception: "));
}

TEST_F(AndroidChannelTest, LangCodeKeepsTheLanguageBeforeTheRegion) {
    // The cut falls at the first separator, so "zh-Hant-TW" gives "zh". A dash counts as an
    // underscore, and one at index 0 cuts nothing, which is why "-x" comes back whole as "_x".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pt-BR", "pt"}, {"en", "en"}, {"en_US", "en"}, {"-x", "_x"}, {"zh-Hant-TW", "zh"}};
    for (const auto& [lang, code] : cases) {
        // Each case needs its own channel because langCode() keeps its first non-empty result; a
        // shared one would go on returning "pt" after the first case.
        AndroidChannel fresh;
        fresh.Init(nullptr);
        Answer("lang", lang);
        EXPECT_EQ(code, fresh.langCode()) << lang;
    }
}

TEST_F(AndroidChannelTest, LangCodeStaysEmptyAndIsAskedAgainWhileLangIsNull) {
    // A null answer is not remembered, so the second langCode() asks the host again and stores
    // "fr". The third returns that stored value and ignores "de", which makes two host calls for
    // three reads.
    Answer("lang", Value{});
    EXPECT_EQ("", channel->langCode());
    Answer("lang", std::string("fr-FR"));
    EXPECT_EQ("fr", channel->langCode());
    Answer("lang", std::string("de"));
    EXPECT_EQ("fr", channel->langCode());
    EXPECT_EQ(2u, CallCount("lang"));
}

TEST_F(AndroidChannelTest, DevelopmentPackageNameIsReplacedByTheGamesOwn) {
    Answer("pg", std::string("com.tilegame.brixel.dev"));
    EXPECT_EQ("com.tilegame.brixel", channel->pg());
    // The development name must match as a whole. This one merely starts with it, so it passes
    // through unchanged.
    Answer("pg", std::string("com.tilegame.brixel.devtools"));
    EXPECT_EQ("com.tilegame.brixel.devtools", channel->pg());
}

TEST_F(AndroidChannelTest, BuildTypeAsksTheHostOnlyWhenTheGameSaysSo) {
    // With the switch off, Release is returned without asking the host; with it on, the host's
    // integer is turned into the enum, here 2 into DebugFormal.
    QuorelCore::AppFacade_Frame::IsUsePellixAndroid = false;
    EXPECT_EQ(QuorelPlugin::BuildType::Release, channel->buildType());
    EXPECT_EQ(0u, CallCount("buildType"));
    QuorelCore::AppFacade_Frame::IsUsePellixAndroid = true;
    Answer("buildType", int32_t{2});
    EXPECT_EQ(QuorelPlugin::BuildType::DebugFormal, channel->buildType());
}

TEST_F(AndroidChannelTest, CipherBelowApi23StaysInTheGame) {
    QuorelCore::AppFacade_Frame::AESKey = "0123456789abcdef";
    QuorelCore::AppFacade_Frame::AESIVector = "fedcba9876543210";
    // 22 is the last level that stays in the game. The expected text comes from JsonEncryptUtil
    // with the same arguments, so the test holds as long as equal inputs and an unchanged key and
    // vector give equal output.
    Answer("sdk_int", int32_t{22});
    const std::string path = QuorelCore::PathConst::CacheDir() + "CacheLoginMsg.bytes";
    EXPECT_EQ(QuorelCore::JsonEncryptUtil::EncryptString(path, "{}", ""),
              channel->encryptedString(path, "{}", ""));
    EXPECT_EQ(0u, CallCount("encryptedString"));
}

TEST_F(AndroidChannelTest, HostCipherReadsBackOnlyThroughTheSamePathText) {
    // 23 is the lowest level at which the host does the encryption, so together with the test at
    // 22 this pins both sides of the boundary.
    Answer("sdk_int", int32_t{23});
    const std::string path = QuorelCore::PathConst::CacheDir() + "CacheLoginMsg.bytes";
    const std::string sealed = channel->encryptedString(path, "{\"uid\":1}", "");
    EXPECT_EQ(1u, CallCount("encryptedString"));
    EXPECT_EQ("{\"uid\":1}", channel->decryptedString(path, sealed, ""));
    // "./" leads to the same file but is different text, and decryption then yields an empty
    // string. Callers must pass the path spelled exactly as it was when sealing; a different last
    // argument fails the same way.
    const std::string otherSpelling = QuorelCore::PathConst::CacheDir() + "./CacheLoginMsg.bytes";
    EXPECT_EQ("", channel->decryptedString(otherSpelling, sealed, ""));
    EXPECT_EQ("", channel->decryptedString(path, sealed, "key"));
}

TEST_F(AndroidChannelTest, ArgumentsCrossInTheTablesOrderAndKinds) {
    // Some arguments stay on the game's side: the 5 given here and the false given to onEventValue
    // are absent from the recorded host arguments.
    channel->showVideoAd("INGAME_ITEM", 5);
    channel->onEventValue("loading_time", 1500, false);
    channel->vibrate(30, 128);
    channel->copy("CODE", "Copied");
    const Host::Values video{std::string("INGAME_ITEM")};
    EXPECT_EQ(video, AndroidHost::CallsOf("vanto_showVideoAd").at(0).args);
    const Host::Values value{std::string("loading_time"), int32_t{1500}};
    EXPECT_EQ(value, AndroidHost::CallsOf("vanto_onEventValue").at(0).args);
    // The integer widths are part of the expectation: 30 crosses as 64 bits and 128 as 32 bits, so
    // changing either type in the channel breaks this comparison.
    const Host::Values vibration{int64_t{30}, int32_t{128}};
    EXPECT_EQ(vibration, AndroidHost::CallsOf("vanto_vibrate").at(0).args);
    EXPECT_FALSE(Log().HasContaining("友盟时长统计"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]拷贝到剪切板 copy:CODE hint：Copied"));
}

TEST_F(AndroidChannelTest, EmptyAdvertConfigurationsMakeNoHostCall) {
    // An empty configuration is stopped before the bridge and leaves a log line instead, so the
    // single setAdConfig call counted below is the non-empty one.
    channel->setAdConfig("");
    channel->setAdLimitConfig("");
    channel->setAdConfig("{\"a\":1}");
    EXPECT_EQ(1u, CallCount("setAdConfig"));
    EXPECT_EQ(0u, CallCount("setAdLimitConfig"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]设置广告配置 配置为空"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]设置广告限制配置 配置为空"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]设置广告配置 adsConfig:{\"a\":1}"));
}

TEST_F(AndroidChannelTest, OperationsWithoutANativeNameOnlyLog) {
    channel->facebookLogin();
    channel->accountKitTokenCheck("");
    channel->onFBEvent("fb_mobile_activate_app");
    channel->clickInAppBuyBtn("goods_1");
    EXPECT_TRUE(AndroidHost::Calls().empty());
    // Frames are run before checking for messages because posts arrive late; an empty list taken
    // straight after the calls would prove nothing.
    Runtime().RunFrames(2);
    EXPECT_EQ(std::vector<uint32_t>{}, PostedIds());
    EXPECT_TRUE(Log().Has("[AndroidChannel]登入facebook"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]点击内购按钮 skuId:goods_1"));
}

TEST_F(AndroidChannelTest, LogLinesUseTheAndroidLabels) {
    channel->onProfileSignIn("INV42");
    channel->setPlayerLevel(3);
    channel->sendUID("123456");
    Answer("getCountry", std::string("ID"));
    channel->getCountry();
    // No answer is scripted for this method, so the True in the expected line comes from the
    // host's default reply.
    channel->isPreLoadIntersititialAd("Interstitial_fs_close");
    EXPECT_TRUE(Log().Has("[AndroidChannel]统计玩家登录 id : INV42"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]统计玩家等级 level : 3"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]发送UID: ***"));
    // The masked line alone is not enough: this also fails if the digits turn up in some other log
    // line.
    EXPECT_FALSE(Log().HasContaining("123456"));
    EXPECT_TRUE(Log().Has("[AndroidChannel]getCountry: ID"));
    EXPECT_TRUE(Log().Has(
        "[AndroidChannel]是否缓存插屏广告完成 placementKey:Interstitial_fs_close isPreLoad:True"));
}

TEST_F(AndroidChannelTest, HostAnswersReachTheBusOnTheNextFrame) {
    channel->showVideoAd("INGAME_TIPS", 0);
    channel->share("{}");
    // Nothing is posted during the calls themselves. After the frames, the messages appear in call
    // order: open, rewarded and closed for the video, then the share result.
    EXPECT_TRUE(posted.empty());
    Runtime().RunFrames(2);
    EXPECT_EQ((std::vector<uint32_t>{ChannelRawMsg::OnVideoAdOpen, ChannelRawMsg::OnVideoAdRewarded,
                                     ChannelRawMsg::OnVideoAdClosed, ChannelRawMsg::ShareSuccess}),
              PostedIds());
    EXPECT_EQ("admob", TextOf(ChannelRawMsg::OnVideoAdRewarded));
}

TEST_F(AndroidChannelTest, BillingKeepsTheDesktopAnswers) {
    EXPECT_TRUE(channel->isBillingInitSuccess());
    EXPECT_EQ("US$0", channel->getBillingProductPrice("goods_1"));
    // The purchase is answered by the channel without any host call, yet its message still waits
    // for a frame.
    channel->launchBillingFlow("subs_week");
    EXPECT_TRUE(AndroidHost::Calls().empty());
    Runtime().RunFrames(1);
    EXPECT_EQ(std::vector<uint32_t>{ChannelRawMsg::OnBillingSubscribePurchased}, PostedIds());
}

TEST_F(AndroidChannelTest, WithoutAnAndroidEngineEveryCallFailsQuietly) {
    // The platform has to change before Init, since that is where androidObject is resolved. A
    // separate channel is used because the fixture's own was already initialised in SetUp.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Linux);
    AndroidChannel desk;
    desk.Init(nullptr);
    EXPECT_EQ(nullptr, desk.androidObject);
    EXPECT_FALSE(desk.debug());
    EXPECT_EQ(0, desk.ver_code());
    desk.toast("x");
    EXPECT_TRUE(Log().HasContaining("[AndroidChannel]CallVoidApi Exception: "));
    EXPECT_TRUE(AndroidHost::Calls().empty());
}

}  // namespace
