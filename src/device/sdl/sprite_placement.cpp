#include "device/sdl/sprite_placement.h"

#include <cmath>

namespace pimble {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// A turn this close to none is none: SDL's software renderer only blits unturned sprites
// directly, and rounding would otherwise send them down the slow path.
constexpr double kNoTurn = 1e-3;

double normalised(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return std::abs(degrees) < kNoTurn ? 0.0 : degrees;
}

}  // namespace

ScreenPlacement placeOnScreen(const Affine2& m, float rw, float rh) {
  ScreenPlacement p;
  if (!(rw > 0 && rh > 0)) return p;
  // Texture rows run down in SDL's copy: its (s, t) is the engine's (s, rh - t).
  const Affine2 fromCopy = m * Affine2{1, 0, 0, -1, 0, rh};
  const Vec2 centre = m.apply({rw * 0.5f, rh * 0.5f});
  const double ax = fromCopy.a, ay = fromCopy.b;  // where one texel step along a row goes
  const double cx = fromCopy.c, cy = fromCopy.d;  // where one texel step down a column goes
  const double along = std::hypot(ax, ay);
  const double det = ax * cy - ay * cx;
  if (!(along > 0) || !std::isfinite(along) || !std::isfinite(det) || det == 0) {
    p.x = centre.x, p.y = centre.y;
    return p;
  }
  double angle = std::atan2(ay, ax);
  if (det < 0) {
    // Mirrored: either flip the columns and keep the turn, or flip the rows and turn half a
    // circle further. The smaller turn is cheaper to draw and exact for a plain mirror.
    const double turned = std::atan2(-ay, -ax);
    if (std::abs(normalised(turned * kDegreesPerRadian)) < std::abs(normalised(angle * kDegreesPerRadian))) {
      angle = turned;
      p.flipHorizontal = true;
    } else {
      p.flipVertical = true;
    }
  }
  // The column direction with the turn undone: its sideways part is skew, its length the height.
  const double cs = std::cos(angle), sn = std::sin(angle);
  const double sideways = cs * cx + sn * cy, down = -sn * cx + cs * cy;
  p.sheared = std::abs(sideways) > 1e-4 * (std::abs(down) + along);
  const double width = along * rw, height = std::abs(down) * rh;
  p.w = float(width), p.h = float(height);
  p.x = float(centre.x - width * 0.5), p.y = float(centre.y - height * 0.5);
  p.degrees = normalised(angle * kDegreesPerRadian);
  return p;
}

Affine2 screenFromWorld(const Rect& view, const Rect& viewport) {
  const float sx = view.w > 0 ? viewport.w / view.w : 0, sy = view.h > 0 ? viewport.h / view.h : 0;
  return {sx, 0, 0, -sy, viewport.x - view.x * sx, viewport.y + (view.y + view.h) * sy};
}

}  // namespace pimble
