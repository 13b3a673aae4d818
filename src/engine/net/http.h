#pragma once
// Non-blocking HTTP GET on libcurl's multi interface. The game polls it once per frame from
// its own thread; no threads are started and every callback runs inside poll(). Redirects are
// followed up to five hops, each only to the same host and never from HTTPS to HTTP (see
// redirect_rule.h); any other redirect fails the request like a failed download.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/media/texture.h"

namespace pimble {

enum class BodyKind { Text, Image };

struct HttpResult {
  bool ok = false;
  std::string error;               // why it failed; empty when ok
  int status = 0;                  // HTTP status, 0 when no answer arrived
  std::string text;                // the body of an ok Text request
  std::shared_ptr<Texture> image;  // the decoded PNG of an ok Image request
};

struct HttpSettings {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  // A transfer slower than this many bytes per second for lowSpeedSeconds is dropped.
  long lowSpeedBytesPerSec = 64;
  long lowSpeedSeconds = 10;
  size_t maxTextBytes = 256 * 1024;
  size_t maxImageBytes = 1024 * 1024;
  std::string caInfo;  // extra CA bundle (PEM file) for tests with their own certificate
  // Reachability comes from the system's list of network interfaces, read again at most this
  // often (games ask every frame; the system is not asked every frame).
  double reachabilityRefreshSeconds = 0.5;
  std::function<bool()> interfaceUp;  // default: an interface other than loopback is up
  std::function<double()> seconds;    // default: a steady clock, for the refresh
};

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  explicit HttpClient(HttpSettings settings = {});
  // Drops every request in flight without calling back. Not to be called from a callback.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of an http or https address. `done` runs exactly once from a later poll(),
  // even when the request fails at once (bad address, offline), unless it is cancelled first.
  // Returns the request's id, never 0.
  uint64_t get(const std::string& url, BodyKind kind, Callback done);
  // Drops a request without calling back; unknown or finished ids are ignored.
  void cancel(uint64_t id);
  // Moves transfers along and delivers finished ones. Callbacks may call get() and cancel();
  // requests they start are delivered by a later poll().
  void poll();
  // Requests started and not yet delivered or cancelled.
  size_t pending() const;

  // While offline every new request fails with the error "offline"; requests already
  // running go on.
  void setOffline(bool offline);
  bool offline() const;
  // From an answer of the system at most reachabilityRefreshSeconds old.
  Reachability reachability() const;

 private:
  struct Request;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pimble
