/*
 * Judges a redirect by parsing both addresses with libcurl's URL parser and comparing their
 * lowercased schemes and hosts. The checks run in order, and the first that fails supplies the
 * refusal text.
 */
#include "engine/net/redirect_rule.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace pimble {
namespace {

struct Address {
  std::string scheme, host;
};

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string takePart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // libcurl allocates the part, so it is copied and then released with curl_free; a missing part
  // becomes an empty string.
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
  std::string value(text);
  curl_free(text);
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value;
}

std::optional<Address> parse(const std::string& address) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  // With no flags set the parser rejects an address without a scheme, such as "/next", so relative
  // targets must be resolved beforehand.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
  Address a{takePart(url.get(), CURLUPART_SCHEME), takePart(url.get(), CURLUPART_HOST)};
  if (a.scheme.empty()) return std::nullopt;
  return a;
}

}  // namespace

std::optional<std::string> redirectRefusal(const std::string& from, const std::string& to) {
  const std::optional<Address> origin = parse(from), target = parse(to);
  if (!origin || !target) return "redirect to an unusable address refused";
  // Tested before the host, because a file address may have none and would get the vaguer message.
  if (target->scheme != "http" && target->scheme != "https")
    return "redirect to a " + target->scheme + " address refused (protocol not supported)";
  if (target->host.empty()) return "redirect to an unusable address refused";
  if (origin->scheme == "https" && target->scheme == "http") return "redirect from HTTPS to HTTP refused";
  if (origin->host != target->host) return "redirect to another host (" + target->host + ") refused";
  return std::nullopt;
}

}  // namespace pimble
