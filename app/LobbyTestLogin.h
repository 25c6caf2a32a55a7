#pragma once

// Test support, not a game feature: stands in for the game server's login reply, so that a
// screenshot run without a server reaches the game start and shows the lobby under the title
// bar. The reply is a fixed new player's with the gift switch on.
class LobbyTestLogin {
  public:
    static constexpr const char* SceneName = "lobby";
    // Frames the start-up gets before the reply comes.
    static constexpr long ReplyFrame = 30;

    // Gives the reply once the login model exists; false while it does not yet.
    static bool Give();
};
