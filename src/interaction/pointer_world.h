#pragma once
// Where the primary pointer is in the world: its screen position through the main camera's
// screen-to-world conversion at screen depth 0 (the screen position itself when the scene has no
// camera, as the engine's own pointer dispatch does). Only x and y are meaningful.
#include "engine/core/math.h"

namespace pimble {

class Engine;

Vec2 pointerWorld(Engine& engine);
// The same point with all three coordinates, for code that stores and compares whole points.
Vec3 pointerWorldPoint(Engine& engine);

}  // namespace pimble
