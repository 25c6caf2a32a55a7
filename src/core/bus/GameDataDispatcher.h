#pragma once

#include "core/bus/ChangeValueDispatcher.h"

namespace QuorelCore {

// The game-data version change, typed like PreferencesDispatcher.
template <class T = void>
class GameDataDispatcher : public ChangeValueDispatcher<GameDataDispatcher<T>, T> {};

}  // namespace QuorelCore
