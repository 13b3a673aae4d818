#pragma once
// What every HttpClient makes of a finished transfer, whatever carried it (curl on the desktop,
// the browser's fetch in the web build), and how it hands results to their callbacks.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http.h"

namespace pimble {

HttpResult httpFailure(std::string error, int status = 0);

// A whole answer: a failure unless the status is 2xx; a Text body as it came, an Image body
// decoded as PNG (a failure when it is not a usable one).
HttpResult httpAnswer(BodyKind kind, int status, std::string body);

// Runs each finished request's callback in order. `take` removes a request from its table and
// gives its callback, or nothing when it was cancelled meanwhile (by an earlier callback), so
// callbacks may cancel anything or start new requests safely.
void deliverHttpResults(std::vector<std::pair<uint64_t, HttpResult>>& finished,
                        const std::function<HttpClient::Callback(uint64_t id)>& take);

// The `take` of deliverHttpResults for a client's table of requests (held by value or by
// pointer): the request leaves the table, its callback comes back; nothing when it is gone.
template <class Table>
HttpClient::Callback takeHttpCallback(Table& requests, uint64_t id) {
  auto it = requests.find(id);
  if (it == requests.end()) return nullptr;
  HttpClient::Callback done;
  if constexpr (requires { it->second->done; })
    done = std::move(it->second->done);
  else
    done = std::move(it->second.done);
  requests.erase(it);
  return done;
}

}  // namespace pimble
