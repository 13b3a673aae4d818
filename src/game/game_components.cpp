#include "game/game_components.h"

namespace pimble {

void registerGameComponents(Registry&) {
  // Game subsystems add their component classes here as they land.
}

}  // namespace pimble
