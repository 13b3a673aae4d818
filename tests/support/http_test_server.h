#pragma once
// A local HTTP server for tests: listens on 127.0.0.1 on a free port from construction to
// destruction and answers paths with handlers a test registers, even while it runs.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pimble::test {

class HttpTestServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  HttpTestServer();  // throws std::runtime_error when it cannot listen
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port><path>"; path starts with '/'.
  std::string url(const std::string& path) const;

  // Answers GET `path` (exact match, no query) with `handler`; unregistered paths get 404.
  void on(const std::string& path, Handler handler);
  void serveText(const std::string& path, std::string body, int status = 200);
  void serveBytes(const std::string& path, std::vector<uint8_t> bytes,
                  std::string contentType = "application/octet-stream");
  void serveRedirect(const std::string& path, const std::string& target);
  // Waits `delay` before answering; cut short when the server stops.
  void serveDelayed(const std::string& path, std::string body, std::chrono::milliseconds delay);
  // Sends `body` one byte every `interval` (chunked), stopping when the client goes away.
  void serveDripped(const std::string& path, std::string body, std::chrono::milliseconds interval);
  // Announces the whole body's length, sends only the first `sentBytes`, then drops the
  // connection.
  void serveTruncated(const std::string& path, std::string body, size_t sentBytes);

  // How many requests reached `path` so far.
  int hits(const std::string& path) const;

  // Sleeps up to `delay`; false when the server began stopping meanwhile. For custom handlers.
  bool waitUnlessStopping(std::chrono::milliseconds delay);

 private:
  void dispatch(const httplib::Request& request, httplib::Response& response);

  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> loopEnded_ = false;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable stoppingChanged_;
  bool stopping_ = false;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, int> hits_;
};

}  // namespace pimble::test
