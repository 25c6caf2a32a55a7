#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "host/BillingStore.h"
#include "host/HostValue.h"

namespace Host {

// How the simulated host's outside services answer. The defaults are what a player sees: adverts
// ready and watched to the end, shares made, every device fact as the desktop bridge answers it.
// Tests change a field to script a refusal or a failure.
struct HostScript {
    // Full method names ("vanto_lang") that raise a host error with the given text.
    std::map<std::string, std::string, std::less<>> raising;
    // Full method names the host does not have at all.
    std::set<std::string, std::less<>> missing;
    // Answers in place of the defaults, by full method name.
    std::map<std::string, Value, std::less<>> answers;

    // Rewarded video: ready at once; a show is watched to the end unless scripted otherwise.
    // Each show sends its answers in order:
    //   Rewarded            open, rewarded, closed
    //   ClosedEarly         open, closed
    //   FailsToLoad         failed to load
    //   NoAnswer            nothing at all
    //   RewardedTwice       open, rewarded, rewarded, closed
    //   ClosedTwice         open, closed, closed
    //   RewardedAfterClose  open, closed, rewarded
    enum class VideoShow {
        Rewarded,
        ClosedEarly,
        FailsToLoad,
        NoAnswer,
        RewardedTwice,
        ClosedTwice,
        RewardedAfterClose
    };
    bool videoReady = true;
    bool videoLoads = true;
    VideoShow videoShow = VideoShow::Rewarded;
    // Interstitial: ready, and a show is closed by the player (once, or twice when doubled);
    // without interstitialShows the host never answers.
    bool interstitialReady = true;
    bool interstitialShows = true;
    bool interstitialClosesTwice = false;
    // The share sheet reports success.
    bool shareSucceeds = true;
    // The advert network's name passed with every advert callback.
    std::string adNetwork = "admob";

    // Store: the key every purchase token is signed under (BillingStore), the store's own and
    // the game server's, never the game's: by default the first line of the file that
    // BRIXEL_STORE_KEY_FILE names (the local game server's key, as scripts/play passes it).
    // Empty, the tokens never verify.
    std::string storeSigningKey = BillingStore::KeyFromEnvironment();

    // Facts the desktop bridge takes from the game's settings; the composition root copies them.
    std::string packageName = "com.tilegame.brixel";
    std::string appVersion = "1.0.0";
    std::string appName = "Brixel";

    // Callbacks reach the receiver from a host thread instead of the engine's message queue.
    bool callbacksFromHostThread = false;
};

}  // namespace Host
