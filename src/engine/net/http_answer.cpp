/*
 * Turns a transfer's status and body into an HttpResult and hands finished results to their
 * callbacks. An answer becomes ok only in the last step of httpAnswer, so earlier exits report
 * through httpFailure with ok still false.
 */
#include "engine/net/http_answer.h"

#include <memory>
#include <optional>
#include <span>

#include "engine/media/png.h"

namespace pimble {

HttpResult httpFailure(std::string error, int status) {
  HttpResult result;
  result.error = std::move(error);
  result.status = status;
  return result;
}

HttpResult httpAnswer(BodyKind kind, int status, std::string body) {
  // Redirect codes fail too: 304 gives "HTTP 304" and the body is dropped.
  if (status < 200 || status > 299) return httpFailure("HTTP " + std::to_string(status), status);
  HttpResult result;
  result.status = status;
  if (kind == BodyKind::Image) {
    std::optional<Texture> image =
        decodePng(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    if (!image) return httpFailure("not a usable PNG picture", status);
    result.image = std::make_shared<Texture>(std::move(*image));
  } else {
    result.text = std::move(body);
  }
  result.ok = true;
  return result;
}

void deliverHttpResults(std::vector<std::pair<uint64_t, HttpResult>>& finished,
                        const std::function<HttpClient::Callback(uint64_t id)>& take) {
  // A callback must not grow `finished`, because the loop holds references into it.
  for (auto& [id, result] : finished)
    if (HttpClient::Callback done = take(id)) done(result);
}

}  // namespace pimble
