#pragma once
// A higher layer's header that includes downward, which is allowed.
#include "low/Base.h"
