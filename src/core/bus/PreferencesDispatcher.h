#pragma once

#include "core/bus/ChangeValueDispatcher.h"

namespace QuorelCore {

// "Preferences_" + field name, one bus per value type of the preference
// fields; PreferencesDispatcher<> is the untyped bus of the collections.
template <class T = void>
class PreferencesDispatcher : public ChangeValueDispatcher<PreferencesDispatcher<T>, T> {};

}  // namespace QuorelCore
