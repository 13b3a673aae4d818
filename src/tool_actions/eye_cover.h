#pragma once
// A slice laid on an eye: the eye's target switches off so it is covered once only, and the
// slice's picture on that eye, hidden until now, shows.
namespace pimble {

class Collider2D;

void coverEye(Collider2D& target);

}  // namespace pimble
