#pragma once
// The advertising service: a banner and full-screen ads. On a desktop the house-ad backend
// shows the maker's own games; tests and headless runs use the scripted backend.
#include <functional>
#include <memory>
#include <string>

namespace pimble {

class AdService {
 public:
  virtual ~AdService() = default;
  // Advances loads in flight by real time (the engine calls this once per frame).
  virtual void update(float realSeconds) = 0;
};

}  // namespace pimble
