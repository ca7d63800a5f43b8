#pragma once
// Bounds are shared with the renderer; the type lives with the other geometry.
#include "engine/math/Bounds.h"
