// HttpClient in the browser: each request is a fetch() of the page, with the desktop's size
// caps, time-outs and slow-transfer rule; the browser follows redirects itself, and where they
// led is held to the desktop's rule (web_device.js). Finished transfers wait in the page until poll() hands them to their callbacks, so
// callbacks run exactly where they do on the desktop.
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "device/web/web_bridge.h"
#include "engine/net/http.h"
#include "engine/net/http_answer.h"

namespace pimble {
namespace {

// Zero and negative settings become 1 ms; a negative one would otherwise wrap to a huge unsigned
// time.
uint32_t milliseconds(long ms) { return ms > 0 ? uint32_t(ms) : 1; }

}  // namespace

// A request waiting for its result. When `refused` is set the page was never told of it, so no
// page call may be made for its id.
struct HttpClient::Request {
  BodyKind kind = BodyKind::Text;
  Callback done;
  std::optional<std::string> refused;  // failed before it could start
};

struct HttpClient::State {
  explicit State(HttpSettings s) : settings(std::move(s)) {}
  // Stops what the page still runs for this client; the callbacks are dropped uncalled.
  ~State() {
    for (auto& [id, request] : requests)
      if (!request.refused) pimble_web_fetch_cancel(uint32_t(id));
  }

  // Turns a transfer the page has finished into a result. Status, error and body must all be read
  // before the cancel call, which makes the page forget the request.
  HttpResult finish(uint32_t id, BodyKind kind) {
    const int status = pimble_web_fetch_status(id);
    std::string error;
    if (char* text = pimble_web_fetch_error(id)) {
      error = text;
      std::free(text);
    }
    // -1 means no body and ends as a failure; 0 is an empty body and goes on as an answer.
    const int size = pimble_web_fetch_body_size(id);
    std::string body(size > 0 ? size_t(size) : 0, '\0');
    if (size > 0) pimble_web_fetch_body_copy(id, reinterpret_cast<uint8_t*>(body.data()));
    pimble_web_fetch_cancel(id);
    if (!error.empty() || size < 0) return httpFailure(error.empty() ? "no answer" : error, status);
    // The cap is tested again on the bytes received; a body of exactly the cap passes.
    const size_t cap = kind == BodyKind::Image ? settings.maxImageBytes : settings.maxTextBytes;
    if (body.size() > cap) return httpFailure("response larger than " + std::to_string(cap) + " bytes", status);
    return httpAnswer(kind, status, std::move(body));
  }

  HttpSettings settings;
  std::map<uint64_t, Request> requests;
  // Starts at 1 because pimble_web_fetch_next() uses 0 for "none finished".
  uint64_t nextId = 1;
  bool offline = false;
};

HttpClient::HttpClient(HttpSettings settings) : state_(std::make_unique<State>(std::move(settings))) {}

HttpClient::~HttpClient() = default;

uint64_t HttpClient::get(const std::string& url, BodyKind kind, Callback done) {
  State& s = *state_;
  const uint64_t id = s.nextId++;
  Request request;
  request.kind = kind;
  request.done = std::move(done);
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  // A refused request still gets an id and an entry, and its failure waits for poll(), so the
  // callback never runs inside get(). Being offline is tested before the address.
  if (s.offline)
    request.refused = "offline";
  else if (!web)
    request.refused = "only http and https addresses are fetched";
  else
    pimble_web_fetch_start(uint32_t(id), url.c_str(), uint32_t(kind == BodyKind::Image ? s.settings.maxImageBytes : s.settings.maxTextBytes),
                           milliseconds(s.settings.connectTimeoutMs), milliseconds(s.settings.totalTimeoutMs),
                           uint32_t(std::max(0L, s.settings.lowSpeedBytesPerSec)), uint32_t(std::max(1L, s.settings.lowSpeedSeconds)));
  s.requests.emplace(id, std::move(request));
  return id;
}

// The callback is destroyed without being called; an unknown or already delivered id is ignored.
void HttpClient::cancel(uint64_t id) {
  auto it = state_->requests.find(id);
  if (it == state_->requests.end()) return;
  if (!it->second.refused) pimble_web_fetch_cancel(uint32_t(id));
  state_->requests.erase(it);
}

// Results are gathered first, refused requests ahead of finished transfers, and delivered after
// both loops. A callback that calls get() or cancel() changes `requests`, which would upset a loop
// still walking it.
void HttpClient::poll() {
  State& s = *state_;
  std::vector<std::pair<uint64_t, HttpResult>> finished;
  for (auto& [id, request] : s.requests)
    if (request.refused) finished.emplace_back(id, httpFailure(*request.refused));
  while (const uint32_t id = pimble_web_fetch_next()) {
    auto it = s.requests.find(id);
    // A transfer that no longer has an entry is passed over.
    if (it != s.requests.end()) finished.emplace_back(id, s.finish(id, it->second.kind));
  }
  deliverHttpResults(finished, [&s](uint64_t id) { return takeHttpCallback(s.requests, id); });
}

size_t HttpClient::pending() const { return state_->requests.size(); }

// Only later get() calls are refused; transfers already running go on.
void HttpClient::setOffline(bool offline) { state_->offline = offline; }

bool HttpClient::offline() const { return state_->offline; }

Reachability HttpClient::reachability() const {
  if (state_->offline) return Reachability::NotReachable;
  // The interfaceUp setting, when given, replaces the browser's own answer. A working connection
  // is reported as ViaLocalArea whatever its kind.
  const bool up = state_->settings.interfaceUp ? state_->settings.interfaceUp() : pimble_web_online() != 0;
  return up ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

}  // namespace pimble
