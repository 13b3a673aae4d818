/*
 * Runs an httplib server on a background thread and sends GET requests through one catch-all route
 * to a handler looked up by exact path. The test's thread and the request threads share the
 * handler map, the hit counts and the stopping flag, so one mutex guards all three. The serve
 * methods wrap on() with ready-made handlers, some of which answer late, byte by byte or cut
 * short. Those that wait do so through waitUnlessStopping, which lets the destructor end them
 * early.
 */
#include "support/http_test_server.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pimble::test {

HttpTestServer::HttpTestServer() {
  // Without keep-alive, stop() need not wait for idle connections to time out.
  server_.set_keep_alive_max_count(1);
  server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    dispatch(request, response);
  });
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test HTTP server could not bind to 127.0.0.1");
  thread_ = std::thread([this] {
    server_.listen_after_bind();
    // Ends the constructor's wait when listening fails at once and is_running() does not turn
    // true.
    loopEnded_ = true;
  });
  // stop() hangs if it comes before the listening loop is running.
  while (!server_.is_running() && !loopEnded_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Joined before the throw, because a constructor that throws gets no destructor call and
  // destroying a joinable std::thread ends the program.
  if (!server_.is_running()) {
    thread_.join();
    throw std::runtime_error("test HTTP server did not start");
  }
}

HttpTestServer::~HttpTestServer() {
  {
    // Set under the mutex, so a handler that has just found stopping_ false cannot miss the
    // notification before it starts waiting.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stoppingChanged_.notify_all();
  server_.stop();  // waits for running handlers, which give up once stopping_ is set
  thread_.join();
}

std::string HttpTestServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::on(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[path] = std::move(handler);
}

void HttpTestServer::serveText(const std::string& path, std::string body, int status) {
  on(path, [body = std::move(body), status](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, "text/plain");
  });
}

void HttpTestServer::serveBytes(const std::string& path, std::vector<uint8_t> bytes,
                                std::string contentType) {
  std::string body(bytes.begin(), bytes.end());
  on(path, [body = std::move(body), contentType = std::move(contentType)](const httplib::Request&,
                                                                          httplib::Response& res) {
    res.set_content(body, contentType.c_str());
  });
}

void HttpTestServer::serveRedirect(const std::string& path, const std::string& target) {
  on(path, [target](const httplib::Request&, httplib::Response& res) { res.set_redirect(target); });
}

void HttpTestServer::serveDelayed(const std::string& path, std::string body,
                                  std::chrono::milliseconds delay) {
  on(path, [this, body = std::move(body), delay](const httplib::Request&, httplib::Response& res) {
    if (!waitUnlessStopping(delay)) {
      res.status = 503;
      return;
    }
    res.set_content(body, "text/plain");
  });
}

void HttpTestServer::serveDripped(const std::string& path, std::string body,
                                  std::chrono::milliseconds interval) {
  on(path,
     [this, body = std::move(body), interval](const httplib::Request&, httplib::Response& res) {
       // The provider is called repeatedly after this handler has returned, so the count lives on
       // the heap, shared by its copies.
       auto sent = std::make_shared<size_t>(0);
       res.set_chunked_content_provider(
           "text/plain", [this, body, interval, sent](size_t, httplib::DataSink& sink) {
             // Checked before the wait: three bytes take three waits and a fourth call ends the
             // body, while an empty body ends at once.
             if (*sent == body.size()) {
               sink.done();
               return true;
             }
             if (!waitUnlessStopping(interval) || !sink.is_writable()) return false;
             sink.write(body.data() + *sent, 1);
             ++*sent;
             return true;
           });
     });
}

void HttpTestServer::serveTruncated(const std::string& path, std::string body, size_t sentBytes) {
  sentBytes = std::min(sentBytes, body.size());
  on(path, [body = std::move(body), sentBytes](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(body.size(), "application/octet-stream",
                             [body, sentBytes](size_t offset, size_t, httplib::DataSink& sink) {
                               // With a ten-byte body and sentBytes 4, the call at offset 0 writes
                               // four bytes and the one at offset 4 gives up, six short.
                               if (offset >= sentBytes) return false;  // drops the connection
                               sink.write(body.data() + offset, sentBytes - offset);
                               return true;
                             });
  });
}

int HttpTestServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

bool HttpTestServer::waitUnlessStopping(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  // wait_for returns the predicate's value, so the negation gives true after a full wait and false
  // at once if stopping_ is already set.
  return !stoppingChanged_.wait_for(lock, delay, [this] { return stopping_; });
}

void HttpTestServer::dispatch(const httplib::Request& request, httplib::Response& response) {
  // Copied under the lock but called after its release: a handler may call waitUnlessStopping,
  // which takes the same mutex, and on() may replace the entry meanwhile.
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    ++hits_[request.path];
    auto it = handlers_.find(request.path);
    if (it != handlers_.end()) handler = it->second;
  }
  if (!handler) {
    response.status = 404;
    response.set_content("not found", "text/plain");
    return;
  }
  handler(request, response);
}

}  // namespace pimble::test
