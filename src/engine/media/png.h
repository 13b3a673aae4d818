#pragma once
// PNG reading and writing through libspng. decodePng is meant for pictures from the network:
// it accepts PNG only and refuses oversized images before allocating anything for them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/media/texture.h"

namespace pimble {

struct PngLimits {
  uint32_t maxSide = 4096;              // widest or tallest picture accepted, in pixels
  size_t maxBytes = 16u * 1024 * 1024;  // largest decoded RGBA8 image accepted
};

enum class PngChannels { Rgb, Rgba };

// Any malformed, truncated or oversized input gives nullopt.
std::optional<Texture> decodePng(std::span<const uint8_t> bytes, const PngLimits& limits = {});

// Rgb drops alpha (24-bit file, as photos are saved). Empty on failure, e.g. a 0-sized texture.
std::vector<uint8_t> encodePng(const Texture& texture, PngChannels channels = PngChannels::Rgba);

// For the game's own art; same checks as decodePng with the default limits.
std::optional<Texture> loadPngFile(const std::string& path);

}  // namespace pimble
