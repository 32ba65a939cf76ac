#pragma once

// The classes that nearly every screen needs.

#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
