#pragma once
// A lower layer's header that reaches up: the layer check must refuse it.
#include "high/High.h"
