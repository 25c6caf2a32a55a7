/*
 * Answers the game's calls by name from one table that maps a full method name to its parameter
 * kinds and a handler. Call records the call, checks name and arguments, lets the script raise or
 * answer, and only then runs the handler. Handlers therefore index `args` without checking the
 * count again. Advert and share outcomes travel through AndroidHost::SendCallback, while the
 * handler itself returns null. The script is shared, mutable state: the video handlers write
 * `videoReady` back into it, so one call changes what the next one answers.
 */
#include "host/PlayerActivity.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "host/AndroidHost.h"
#include "host/Clipboard.h"
#include "host/DeviceCipher.h"
#include "host/Toast.h"
#include "host/Vibrator.h"

namespace Host {
namespace {

enum class Kind { String, Int, Long, Bool, Double };

using Handler = Value (*)(const Values& args);

// `params` is the contract `run` relies on: a handler that reads args[1] needs at least two kinds
// listed here, and a std::get in it must match the kind listed at that place.
struct Method {
    std::vector<Kind> params;
    Handler run;
};

HostScript& S() {
    return AndroidHost::Script();
}

// A null reads as an empty string. Null has to be handled here because Fits lets it through for a
// string parameter.
std::string Text(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
}

bool Reachable() {
    return Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

Value NetworkKind() {
    switch (Engine::Device::InternetReachability()) {
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return std::string("mobile");
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return std::string("wifi");
        case Engine::NetworkReachability::NotReachable:
            break;
    }
    // Reached for NotReachable and also for any value the switch does not name, so the caller gets
    // a string in every case.
    return std::string("none");
}

// Stands in the table for methods without an effect here; their calls are still recorded and their
// arguments still checked, and the result is null.
Value Nothing(const Values&) {
    return {};
}

// --- Advert answers, as HostScript scripts them ---

std::vector<std::string_view> VideoAnswers(HostScript::VideoShow show) {
    using Show = HostScript::VideoShow;
    // ShowVideo sends these names in list order, so the order is part of each scripted case.
    switch (show) {
        case Show::Rewarded:
            return {"onVideoAdOpen", "onVideoAdRewarded", "onVideoAdClosed"};
        case Show::ClosedEarly:
            return {"onVideoAdOpen", "onVideoAdClosed"};
        case Show::FailsToLoad:
            return {"onVideoAdFaiToLoaded"};
        case Show::NoAnswer:
            return {};
        case Show::RewardedTwice:
            return {"onVideoAdOpen", "onVideoAdRewarded", "onVideoAdRewarded", "onVideoAdClosed"};
        case Show::ClosedTwice:
            return {"onVideoAdOpen", "onVideoAdClosed", "onVideoAdClosed"};
        case Show::RewardedAfterClose:
            return {"onVideoAdOpen", "onVideoAdClosed", "onVideoAdRewarded"};
    }
    return {};
}

Value ShowVideo(const Values&) {
    const std::string& network = S().adNetwork;
    // An unready video gives the single failure callback whatever `videoShow` says, and stays
    // unready until a preload or the script changes it.
    if (!S().videoReady) {
        AndroidHost::SendCallback("onVideoAdFaiToLoaded", network);
        return {};
    }
    // Copied once, so the answers and the readiness step below follow the same choice even if the
    // script changes during the callbacks.
    const HostScript::VideoShow show = S().videoShow;
    for (std::string_view answer : VideoAnswers(show)) {
        AndroidHost::SendCallback(answer, network);
    }
    // A shown video is used up; the next one loads at once.
    if (show != HostScript::VideoShow::FailsToLoad) {
        // With `videoLoads` false, the first show plays its answers and leaves the video unready,
        // so the second show only reports a failure. NoAnswer uses the video up as well;
        // FailsToLoad leaves the readiness as it was.
        S().videoReady = S().videoLoads;
    }
    return {};
}

Value PreLoadVideo(const Values&) {
    AndroidHost::SendCallback("onVideoAdLoadStart", S().adNetwork);
    // Set before the result is sent, so a receiver that reacts by asking isPreLoadVideoAdSuccess
    // gets an answer that agrees with the callback.
    S().videoReady = S().videoLoads;
    AndroidHost::SendCallback(S().videoLoads ? "onVideoAdLoaded" : "onVideoAdFaiToLoaded",
                              S().adNetwork);
    return {};
}

Value ShowInterstitial(const Values&) {
    // An interstitial that is not ready is as silent as one that does not show: no failure
    // callback is sent. Unlike a video, a shown one is not used up, since `interstitialReady` is
    // left alone.
    if (!S().interstitialReady || !S().interstitialShows) {
        return {};
    }
    AndroidHost::SendCallback("onInterstitialAdClose", S().adNetwork);
    if (S().interstitialClosesTwice) {
        AndroidHost::SendCallback("onInterstitialAdClose", S().adNetwork);
    }
    return {};
}

// --- End of the advert answers ---

Value Share(const Values&) {
    // The outcome is sent as the text "true" or "false", because a callback carries text and not a
    // boolean.
    AndroidHost::SendCallback("shareSuccess", S().shareSucceeds ? "true" : "false");
    return {};
}

Value ShowToast(const Values& args) {
    Toast::Show(Text(args[0]));
    return {};
}

Value Copy(const Values& args) {
    // Only the first of the two strings reaches the clipboard.
    Clipboard::SetText(Text(args[0]));
    return {};
}

Value Vibrate(const Values& args) {
    VibrationRequest request;
    request.kind = VibrationRequest::Kind::Vibrate;
    // std::get throws on any other alternative; the table's {Long, Int} entry guarantees a 64-bit
    // duration followed by a 32-bit amplitude.
    request.milliseconds = std::get<int64_t>(args[0]);
    request.amplitude = std::get<int32_t>(args[1]);
    Vibrator::Request(request);
    return {};
}

Value CancelVibrate(const Values&) {
    VibrationRequest request;
    request.kind = VibrationRequest::Kind::Cancel;
    Vibrator::Request(request);
    return {};
}

// The arguments are name, raw text and associated data, in that order. A cipher failure comes back
// as null and not as an error.
Value Encrypt(const Values& args) {
    std::optional<std::string> text =
        DeviceCipher::Encrypt(Text(args[0]), Text(args[1]), Text(args[2]));
    return text ? Value(std::move(*text)) : Value();
}

Value Decrypt(const Values& args) {
    std::optional<std::string> text =
        DeviceCipher::Decrypt(Text(args[0]), Text(args[1]), Text(args[2]));
    // Null means the text could not be decrypted, which keeps it distinct from an empty string
    // that was decrypted successfully.
    return text ? Value(std::move(*text)) : Value();
}

Value OpenStorePage(const Values&) {
    Engine::Application::OpenURL("https://play.example.invalid/store/apps/details?id=" +
                                 S().packageName);
    return {};
}

Value OpenWebPage(const Values& args) {
    const std::string url = Text(args[0]);
    try {
        Engine::Application::OpenURL(url);
    } catch (const std::invalid_argument& error) {
        // Translated into HostError, the type Call raises for its other failures, so the caller
        // can catch one kind. Other exceptions pass through unchanged.
        throw HostError(std::string("ActivityNotFoundException: ") + error.what());
    }
    return {};
}

// Parameter lists shared by the table entries; `add` takes its list by value, so each entry owns a
// copy.
const std::vector<Kind> None{};
const std::vector<Kind> Str{Kind::String};
const std::vector<Kind> Str2{Kind::String, Kind::String};
const std::vector<Kind> Str3{Kind::String, Kind::String, Kind::String};

// Builds the table under full names: "lang" is stored as "vanto_lang". The transparent comparator
// lets Call search with a string_view without making a string.
std::map<std::string, Method, std::less<>> BuildMethods() {
    std::map<std::string, Method, std::less<>> m;
    auto add = [&m](std::string_view native, std::vector<Kind> params, Handler run) {
        // emplace keeps the first entry of a name, so adding a name a second time has no effect.
        m.emplace(std::string(PlayerActivity::Prefix) + std::string(native),
                  Method{std::move(params), run});
    };
    // Device facts, as the desktop bridge answers them unless scripted.
    add("lang", None, [](const Values&) -> Value { return std::string("@in"); });
    add("dev_fac", None, [](const Values&) -> Value { return std::string("dell"); });
    // The C++ type chosen here decides which alternative the game receives; int32_t makes this a
    // 32-bit int and not a 64-bit one.
    add("sdk_int", None, [](const Values&) -> Value { return int32_t{26}; });
    add("dev_model", None, [](const Values&) -> Value { return std::string("alien"); });
    add("isRoot", None, [](const Values&) -> Value { return false; });
    add("isProxy", None, [](const Values&) -> Value { return true; });
    add("isVPN", None, [](const Values&) -> Value { return true; });
    add("pg", None, [](const Values&) -> Value { return S().packageName; });
    add("ver_code", None, [](const Values&) -> Value { return int32_t{1}; });
    add("ver", None, [](const Values&) -> Value { return S().appVersion; });
    add("os_ver", None, [](const Values&) -> Value { return std::string(); });
    add("channel", None, [](const Values&) -> Value { return std::string(); });
    add("imsi", None, [](const Values&) -> Value { return std::string(); });
    // This and the next method answer with the same device identifier, so the two cannot be told
    // apart by value.
    add("aid", None, [](const Values&) -> Value { return Engine::Device::UniqueIdentifier(); });
    add("umid", None, [](const Values&) -> Value { return Engine::Device::UniqueIdentifier(); });
    add("idfa", None, [](const Values&) -> Value { return std::string(); });
    add("hash", None, [](const Values&) -> Value { return std::string(); });
    add("debug", None, [](const Values&) -> Value { return true; });
    add("buildType", None, [](const Values&) -> Value { return int32_t{1}; });
    add("network", None, [](const Values&) -> Value { return NetworkKind(); });
    add("isNetworkAvailable", None, [](const Values&) -> Value { return Reachable(); });
    add("getCountry", None, [](const Values&) -> Value { return std::string("test"); });
    add("getFirebaseToken", None,
        [](const Values&) -> Value { return std::string("host-firebase-token"); });
    add("firebaseIsLogin", None, [](const Values&) -> Value { return true; });
    add("getAdWords", None, [](const Values&) -> Value { return std::string(); });
    add("clearAdWords", None, Nothing);
    add("firebaseSignOut", None, Nothing);
    add("sendUID", Str, Nothing);
    add("directorInitSuccess", None, Nothing);
    add("getAppName", None, [](const Values&) -> Value { return S().appName; });
    add("hideSplashPage", None, Nothing);
    add("feedback", Str, Nothing);
    add("copy", Str2, Copy);
    add("share", Str, Share);
    add("toast", Str, ShowToast);
    add("openAppInGooglePlay", None, OpenStorePage);
    add("updateApp", Str, OpenStorePage);
    add("setAdConfig", Str, Nothing);
    add("setAdLimitConfig", Str, Nothing);
    add("setIntstitlAdInterval", {Kind::Int}, Nothing);
    add("preLoadInterstitialAd", Str, Nothing);
    add("isPreLoadIntersititialAd", Str,
        [](const Values&) -> Value { return S().interstitialReady; });
    add("showInterstitialAd", Str, ShowInterstitial);
    add("preLoadVideoAd", Str, PreLoadVideo);
    add("isPreLoadVideoAdSuccess", Str, [](const Values&) -> Value { return S().videoReady; });
    add("showVideoAd", Str, ShowVideo);
    for (std::string_view banner :
         {"showBannerAdView", "hideBannerAdView", "showCenterBannerAd", "hideCenterBannerAd",
          "openFyber", "openIronsource", "openTayjor"}) {
        add(banner, None, Nothing);
    }
    add("openAppInGooglePlayByPg", Str, OpenStorePage);
    add("openWebPage", Str, OpenWebPage);
    add("openApp", Str, Nothing);
    add("onEvent", Str, Nothing);
    add("onEventParam", Str2, Nothing);
    add("onEventValue", {Kind::String, Kind::Int}, Nothing);
    add("onProfileSignIn", Str, Nothing);
    add("setPlayerLevel", {Kind::Int}, Nothing);
    add("startLevel", Str, Nothing);
    add("finishLevel", Str, Nothing);
    add("failLevel", Str, Nothing);
    add("vibrate", {Kind::Long, Kind::Int}, Vibrate);
    add("virateCancel", None, CancelVibrate);
    add("encryptedString", Str3, Encrypt);
    add("decryptedString", Str3, Decrypt);
    add("onAppsFlyerEvent", Str2, Nothing);
    add("reportError", Str, Nothing);
    return m;
}

// Built once, on the first call, and constant afterwards; the language makes that first
// initialisation safe between threads.
const std::map<std::string, Method, std::less<>>& Methods() {
    static const std::map<std::string, Method, std::less<>> methods = BuildMethods();
    return methods;
}

// Kinds must match exactly, with no widening: an int32_t is refused where Long is expected. Null
// fits a string parameter and no other.
bool Fits(Kind kind, const Value& value) {
    switch (kind) {
        case Kind::String:
            return std::holds_alternative<std::string>(value) ||
                   std::holds_alternative<std::monostate>(value);
        case Kind::Int:
            return std::holds_alternative<int32_t>(value);
        case Kind::Long:
            return std::holds_alternative<int64_t>(value);
        case Kind::Bool:
            return std::holds_alternative<bool>(value);
        case Kind::Double:
            return std::holds_alternative<double>(value);
    }
    return false;
}

void CheckArguments(std::string_view name, const Method& method, const Values& args) {
    bool fits = args.size() == method.params.size();
    // `fits` is tested before each step, so a wrong count skips the loop and `params` is not read
    // past its end. For "vanto_vibrate", an int64_t 50 with an int32_t 1 passes, while two int32_t
    // values are refused.
    for (std::size_t i = 0; fits && i < args.size(); ++i) {
        fits = Fits(method.params[i], args[i]);
    }
    if (!fits) {
        throw HostError("java.lang.NoSuchMethodError: no method " + std::string(name) +
                        " with these " + std::to_string(args.size()) + " arguments");
    }
}

}  // namespace

std::size_t PlayerActivity::MethodCount() {
    // Counts the table itself; names the script lists as missing are still included.
    return Methods().size();
}

std::string_view PlayerActivity::ClassName() const {
    return AndroidHost::PlayerClassName;
}

Value PlayerActivity::Call(std::string_view method, const Values& args) {
    // Recorded before any check, so refused calls and scripted failures show up in the record too.
    AndroidHost::Record(HostCall{std::string(ClassName()), std::string(method), args});
    const HostScript& script = S();
    const auto found = Methods().find(method);
    // An unknown name and one scripted as missing raise the same text. The table comes first, so a
    // scripted answer or failure for a name outside it is never reached.
    if (found == Methods().end() || script.missing.contains(method)) {
        throw HostError("java.lang.NoSuchMethodError: no non-static method " + std::string(method) +
                        " in class " + std::string(ClassName()));
    }
    // Comes before the scripted outcomes, so a call with wrong arguments fails the same way even
    // when the script has an answer ready.
    CheckArguments(method, found->second, args);
    // Looked up before `answers`, so a method listed in both raises.
    if (const auto raising = script.raising.find(method); raising != script.raising.end()) {
        throw HostError(raising->second);
    }
    if (const auto answer = script.answers.find(method); answer != script.answers.end()) {
        // The handler is skipped, and with it its callbacks and other effects; scripting an answer
        // for "vanto_showVideoAd" sends no advert callbacks. The answer's kind is not checked.
        return answer->second;
    }
    return found->second.run(args);
}

}  // namespace Host
