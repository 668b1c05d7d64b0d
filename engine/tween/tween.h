#pragma once
// The tween library: eases, handles, the factory functions and sequences.
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweens.h"
