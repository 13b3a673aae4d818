/*
 * Runs HTTP GET requests on curl's multi interface; the client drives its transfers only inside
 * poll(), so that must be called regularly. get() starts a transfer and files the request under an
 * id. poll() turns finished transfers into results or into the next redirect hop, then hands the
 * results over for their callbacks. A request that could not start is kept too, so its failure
 * also arrives through poll() and not from within get(). The shared State owns the multi handle,
 * the pending requests and the cached answer about network interfaces.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/net/http_answer.h"
#include "engine/net/redirect_rule.h"

namespace pimble {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kAllowedProtocols = "http,https";

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

HttpResult failure(std::string error, int status = 0) { return httpFailure(std::move(error), status); }

// Loopback does not count, so a machine with only that interface up reports no network; a failed
// query does the same.
bool hasNetworkInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* it = list; it && !found; it = it->ifa_next) {
    if (!it->ifa_addr) continue;
    const int family = it->ifa_addr->sa_family;
    found = (family == AF_INET || family == AF_INET6) && (it->ifa_flags & IFF_UP) &&
            !(it->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

// curl holds raw pointers to this object and its errorText for as long as the easy handle lives.
// It must therefore stay at one address, which storing it by unique_ptr in the map ensures.
struct HttpClient::Request {
  uint64_t id = 0;
  BodyKind kind = BodyKind::Text;
  std::string url;  // where the current transfer goes; redirects change it
  long redirects = 0;
  Callback done;
  EasyHandle easy;                     // null once the transfer is over or if it never started
  std::optional<std::string> refused;  // set when the request failed before it could start
  std::string body;
  size_t maxBody = 0;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // Counts the bytes itself: a size cap in curl only stops bodies that announce their length.
  static size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const size_t bytes = size * count;
    // body never grows past maxBody, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, a chunk of 10 is taken and one of 11 ends the transfer.
    if (bytes > request->maxBody - request->body.size()) {
      request->bodyTooLarge = true;
      return 0;  // makes curl end the transfer with a write error
    }
    request->body.append(data, bytes);
    return bytes;
  }
};

struct HttpClient::State {
  explicit State(HttpSettings s) : settings(std::move(s)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // reference counted by curl
    multi = curl_multi_init();
  }
  ~State() {
    for (auto& [id, request] : requests) {
      if (request->easy) curl_multi_remove_handle(multi, request->easy.get());
    }
    requests.clear();  // easy handles go before the multi handle they belonged to
    if (multi) curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  // Returns an error text when the request cannot start.
  std::optional<std::string> start(Request& request, const std::string& url) {
    // Redirect hops come through here as well, so going offline stops a chain at its next hop,
    // while a transfer already under way runs on.
    if (offline) return "offline";
    if (!multi) return "HTTP is not available";
    request.easy.reset(curl_easy_init());
    CURL* easy = request.easy.get();
    if (!easy) return "HTTP is not available";
    request.maxBody =
        request.kind == BodyKind::Image ? settings.maxImageBytes : settings.maxTextBytes;
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
      if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(&request));
    set(CURLOPT_WRITEFUNCTION, &Request::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&request));
    set(CURLOPT_ERRORBUFFER, request.errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // Redirects are followed here, one hop at a time, so each hop can be checked first.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    set(CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytesPerSec);
    set(CURLOPT_LOW_SPEED_TIME, settings.lowSpeedSeconds);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBody));
    if (!settings.caInfo.empty()) set(CURLOPT_CAINFO, settings.caInfo.c_str());
    if (code != CURLE_OK) return curl_easy_strerror(code);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return "HTTP request could not start";
    return std::nullopt;
  }

  // The result of a finished transfer, or nullopt when it was a redirect that is now followed.
  std::optional<HttpResult> finish(Request& request, CURLcode code) {
    CURL* easy = request.easy.get();
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The target string belongs to the easy handle, so it is copied before the handle is freed
    // below. A 3xx answer without a target, such as 304, is not followed and goes on to
    // httpAnswer.
    std::optional<std::string> location;
    if (code == CURLE_OK && status >= 300 && status <= 399) {
      char* target = nullptr;
      if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target) == CURLE_OK && target) location = target;
    }
    curl_multi_remove_handle(multi, easy);
    request.easy.reset();
    if (location) return follow(request, *location, static_cast<int>(status));

    // Looked at before the general error, because a body stopped by onBody would otherwise show up
    // as a plain write error. CURLE_FILESIZE_EXCEEDED covers a size announced up front.
    if (request.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      return failure("response larger than " + std::to_string(request.maxBody) + " bytes",
                     static_cast<int>(status));
    }
    if (code != CURLE_OK) {
      return failure(request.errorText[0] ? request.errorText : curl_easy_strerror(code),
                     static_cast<int>(status));
    }
    return httpAnswer(request.kind, static_cast<int>(status), std::move(request.body));
  }

  // Sends the same request on to its next address under the same id. Five hops are followed and a
  // sixth redirect fails. The target is checked against the URL it came from, so url may change
  // only after that check.
  std::optional<HttpResult> follow(Request& request, const std::string& target, int status) {
    if (request.redirects >= kMaxRedirects)
      return failure("too many redirects (more than " + std::to_string(kMaxRedirects) + ")", status);
    if (std::optional<std::string> refusal = redirectRefusal(request.url, target)) return failure(*refusal, status);
    ++request.redirects;
    request.url = target;
    // What the redirect answer itself carried must neither lead the final body nor use up its cap.
    request.body.clear();
    request.bodyTooLarge = false;
    request.errorText[0] = '\0';
    if (std::optional<std::string> refused = start(request, target)) {
      // start() may fail after creating the handle; a null easy tells cancel() and the destructor
      // that nothing is attached to the multi handle.
      request.easy.reset();
      return failure(*refused);
    }
    return std::nullopt;
  }

  HttpSettings settings;
  CURLM* multi = nullptr;
  std::map<uint64_t, std::unique_ptr<Request>> requests;
  uint64_t nextId = 1;
  bool offline = false;
  // The last answer about network interfaces, and when it was read.
  bool interfaceChecked = false;
  bool interfaceUp = false;
  double interfaceCheckedAt = 0;
};

HttpClient::HttpClient(HttpSettings settings)
    : state_(std::make_unique<State>(std::move(settings))) {}

HttpClient::~HttpClient() = default;

uint64_t HttpClient::get(const std::string& url, BodyKind kind, Callback done) {
  auto request = std::make_unique<Request>();
  request->id = state_->nextId++;
  request->kind = kind;
  request->done = std::move(done);
  request->url = url;
  request->refused = state_->start(*request, url);
  if (request->refused) request->easy.reset();
  const uint64_t id = request->id;
  state_->requests.emplace(id, std::move(request));
  return id;
}

// The callback is dropped uncalled, and an id that is not in the map is ignored.
void HttpClient::cancel(uint64_t id) {
  auto it = state_->requests.find(id);
  if (it == state_->requests.end()) return;
  if (it->second->easy) curl_multi_remove_handle(state_->multi, it->second->easy.get());
  state_->requests.erase(it);
}

void HttpClient::poll() {
  State& state = *state_;
  std::vector<std::pair<uint64_t, HttpResult>> finished;
  for (auto& [id, request] : state.requests) {
    if (request->refused) finished.emplace_back(id, failure(*request->refused));
  }
  if (state.multi) {
    int running = 0;
    curl_multi_perform(state.multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      const CURLcode code = message->data.result;  // the message dies with the handle removal
      Request* request = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
      if (!request) continue;
      // No result means a redirect was followed: its new handle is already in the multi handle and
      // moves on at a later perform.
      if (std::optional<HttpResult> result = state.finish(*request, code)) finished.emplace_back(request->id, std::move(*result));
    }
  }

  // Handed over only after both loops, so a callback that calls get() or cancel() does not alter
  // the map or curl's queue while they are being walked.
  deliverHttpResults(finished, [&state](uint64_t id) { return takeHttpCallback(state.requests, id); });
}

size_t HttpClient::pending() const { return state_->requests.size(); }

void HttpClient::setOffline(bool offline) { state_->offline = offline; }

bool HttpClient::offline() const { return state_->offline; }

Reachability HttpClient::reachability() const {
  if (state_->offline) return Reachability::NotReachable;
  State& s = *state_;
  const double now = s.settings.seconds ? s.settings.seconds()
                                        : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  // With a refresh of 5 seconds and a check at 10, a call at 12 reuses the answer and one at 15
  // reads again. A clock that went backwards also forces a new reading.
  if (!s.interfaceChecked || !(now - s.interfaceCheckedAt < s.settings.reachabilityRefreshSeconds) ||
      now < s.interfaceCheckedAt) {
    s.interfaceUp = s.settings.interfaceUp ? s.settings.interfaceUp() : hasNetworkInterfaceUp();
    s.interfaceChecked = true;
    s.interfaceCheckedAt = now;
  }
  return s.interfaceUp ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

}  // namespace pimble
