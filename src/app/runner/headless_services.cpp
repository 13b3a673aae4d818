/*
 * Builds the services for a run without a window: the game's own set-up supplies the base, then
 * picture and font support is added to its assets and its network, device and renderer are
 * replaced.
 */
#include "app/runner/headless_services.h"

#include <memory>

#include "app/runner/game_setup.h"
#include "engine/services/device_services.h"
#include "engine/net/http.h"
#include "device/sdl/svg_decoder.h"
#include "device/sdl/ttf_font.h"
#include "engine/render/software_renderer.h"

namespace pimble {

EngineServices makeHeadlessServices(const RunOptions& options, const std::string& dataDir,
                                    std::vector<std::string>* problems) {
  // Has to come first, because the calls below work on the asset store it returns.
  EngineServices services = makeGameServices(options, dataDir, problems);
  addSvgDecoder(*services.assets);
  addTtfFonts(*services.assets);
  auto http = std::make_unique<HttpClient>();
  http->setOffline(options.offline);
  services.http = std::move(http);
  services.device = std::make_unique<RecordingDevice>(true);
  services.renderer = std::make_unique<SoftwareRenderer>();
  return services;
}

}  // namespace pimble
