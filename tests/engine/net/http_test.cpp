/*
 * These tests drive HttpClient against a small local server and check the redirect rule and the
 * reachability answer on their own. A request starts with get and its result arrives through a
 * callback that runs inside poll, so the tests keep polling until a condition holds. Outcome
 * records what a callback delivered and how often, which lets a test tell a missing delivery from
 * a doubled one. The fixture holds one server and one client with default settings; tests that
 * need other limits build their own client and pass it to the same fetch helper.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/media/png.h"
#include "engine/net/redirect_rule.h"
#include "support/http_test_server.h"

namespace pimble {
namespace {

using namespace std::chrono_literals;

// The count sits beside the result because a second delivery would otherwise overwrite the first
// unnoticed.
struct Outcome {
  int calls = 0;
  HttpResult result;
};

// The callback keeps a reference to outcome, not a copy, so outcome must stay alive until the
// request has been delivered or cancelled.
HttpClient::Callback recordInto(Outcome& outcome) {
  return [&outcome](const HttpResult& result) {
    ++outcome.calls;
    outcome.result = result;
  };
}

// Polls as a frame loop would until `done` holds; false if it still does not after 5 s.
bool pollUntil(HttpClient& client, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // The condition is tested before the first poll, so one that already holds returns true without
  // delivering anything.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.poll();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class HttpClientTest : public testing::Test {
 protected:
  HttpResult fetch(const std::string& url, BodyKind kind = BodyKind::Text) {
    return fetchWith(client_, url, kind);
  }
  // Static and given its client, so tests with their own HttpSettings share the same wait and the
  // same checks.
  static HttpResult fetchWith(HttpClient& client, const std::string& url, BodyKind kind) {
    Outcome outcome;
    client.get(url, kind, recordInto(outcome));
    // EXPECT rather than ASSERT, since ASSERT needs a function that returns void. After a time-out
    // the caller gets a default HttpResult.
    EXPECT_TRUE(pollUntil(client, [&] { return outcome.calls > 0; })) << url;
    EXPECT_EQ(outcome.calls, 1);
    return outcome.result;
  }

  // Declared before the client so that it is destroyed after it: members go in reverse order, and
  // the client shuts down while its server still exists.
  test::HttpTestServer server_;
  HttpClient client_;
};

TEST_F(HttpClientTest, TextBodyArrives) {
  server_.serveText("/hello", "hello there");
  const HttpResult result = fetch(server_.url("/hello"));
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.text, "hello there");
  EXPECT_TRUE(result.error.empty());
  EXPECT_FALSE(result.image);
}

TEST_F(HttpClientTest, ImageBodyIsDecoded) {
  // Width and height differ, and so do the four channels of each pixel set, so swapped axes or
  // channels would show. The alpha of 4 would also expose a decoder that multiplies colour by
  // alpha.
  Texture picture(3, 2);
  picture.setPixel(0, 1, {200, 100, 50, 255});
  picture.setPixel(2, 0, {1, 2, 3, 4});
  server_.serveBytes("/picture.png", encodePng(picture), "image/png");
  const HttpResult result = fetch(server_.url("/picture.png"), BodyKind::Image);
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_TRUE(result.image);
  EXPECT_EQ(result.image->pixels(), picture.pixels());
  EXPECT_TRUE(result.text.empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToFive) {
  server_.serveText("/end", "arrived");
  // Page /hopN takes N redirects to reach /end: /hop5 goes 5, 4, 3, 2, 1, /end, which is five and
  // still allowed, while /hop6 needs one more and fails.
  for (int i = 1; i <= 6; ++i) {
    server_.serveRedirect("/hop" + std::to_string(i),
                          i == 1 ? "/end" : "/hop" + std::to_string(i - 1));
  }
  const HttpResult five = fetch(server_.url("/hop5"));
  EXPECT_TRUE(five.ok) << five.error;
  EXPECT_EQ(five.text, "arrived");
  EXPECT_FALSE(fetch(server_.url("/hop6")).ok);
}

TEST_F(HttpClientTest, FailuresGiveAnErrorResult) {
  HttpSettings settings;
  // The two caps differ so that the number in the error text shows which one was applied to the
  // body kind.
  settings.maxTextBytes = 1000;
  settings.maxImageBytes = 2000;
  HttpClient client(settings);

  Texture bigPicture(64, 64);
  uint32_t noise = 12345;  // noise, so the file does not compress below the cap
  for (int i = 0; i < 64 * 64; ++i) {
    // The unsigned product wraps at 32 bits by definition. The colours come from the upper bytes,
    // as the low bits of such a generator repeat after short periods. The picture holds 64 * 64 *
    // 3 = 12288 bytes of noise, far above the 2000-byte cap.
    noise = noise * 1664525u + 1013904223u;
    bigPicture.setPixel(i % 64, i / 64,
                        {uint8_t(noise >> 24), uint8_t(noise >> 16), uint8_t(noise >> 8), 255});
  }
  server_.serveText("/missing-on-purpose", "gone", 404);
  server_.serveText("/broken", "oops", 500);
  // One byte over the cap here and exactly the cap below: 1001 is refused and 1000 is accepted, so
  // the limit itself is inclusive.
  server_.serveText("/long", std::string(1001, 'x'));
  server_.serveText("/at-cap", std::string(1000, 'x'));
  // A chunked response announces no length, so the cap has to be applied to the bytes as they
  // arrive. Two blocks of 600 make 1200, which passes 1000 only with the second.
  server_.on("/long-unannounced", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      const std::string block(600, 'y');
      sink.write(block.data(), block.size());
      sink.write(block.data(), block.size());
      sink.done();
      return true;
    });
  });
  server_.serveBytes("/big.png", encodePng(bigPicture), "image/png");
  // At 500 bytes this stays under the image cap, so the error must come from decoding and not from
  // the size.
  server_.serveBytes("/garbage.png", std::vector<uint8_t>(500, 0x5a), "image/png");
  server_.serveBytes("/text-as-image", {'h', 'i'}, "image/png");
  server_.serveRedirect("/loop", "/loop");
  // The full 800 bytes would fit under the text cap, so the cut connection is what makes this
  // fail.
  server_.serveTruncated("/cut", std::string(800, 'z'), 100);
  const std::string port = std::to_string(server_.port());

  struct Case {
    std::string url;
    BodyKind kind;
    std::string error;  // a part of the expected error text
  };
  const Case cases[] = {
      {server_.url("/nobody-here"), BodyKind::Text, "HTTP 404"},
      {server_.url("/missing-on-purpose"), BodyKind::Text, "HTTP 404"},
      {server_.url("/broken"), BodyKind::Text, "HTTP 500"},
      {server_.url("/long"), BodyKind::Text, "response larger than 1000 bytes"},
      {server_.url("/long-unannounced"), BodyKind::Text, "response larger than 1000 bytes"},
      {server_.url("/big.png"), BodyKind::Image, "response larger than 2000 bytes"},
      {server_.url("/garbage.png"), BodyKind::Image, "not a usable PNG picture"},
      {server_.url("/text-as-image"), BodyKind::Image, "not a usable PNG picture"},
      {server_.url("/loop"), BodyKind::Text, "redirect"},
      {server_.url("/cut"), BodyKind::Text, ""},  // curl words this one variously
      {"ftp://127.0.0.1:" + port + "/file", BodyKind::Text, "not supported"},
      {"file:///etc/hostname", BodyKind::Text, "not supported"},
      {"gopher://127.0.0.1:" + port + "/", BodyKind::Text, "not supported"},
      {"http://", BodyKind::Text, ""},
      {"", BodyKind::Text, ""},
  };
  // One client serves every case in turn, so a failure that left it in a bad state would show up
  // in a later case or in the final fetch.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const HttpResult result = fetchWith(client, c.url, c.kind);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    // A failed download hands over no partial body, even where part of one had already arrived, as
    // with the truncated and the over-long responses.
    EXPECT_TRUE(result.text.empty());
    EXPECT_FALSE(result.image);
  }
  // The first request plus at most five followed redirects makes six hits.
  EXPECT_LE(server_.hits("/loop"), 6);
  EXPECT_TRUE(fetchWith(client, server_.url("/at-cap"), BodyKind::Text).ok);
}

TEST_F(HttpClientTest, RedirectToAnotherSchemeIsRefused) {
  // The first address is plain HTTP and passes; the scheme has to be checked again for the
  // redirect's target.
  server_.serveRedirect("/to-file", "file:///etc/hostname");
  EXPECT_FALSE(fetch(server_.url("/to-file")).ok);
}

// The same machine under another name is another host: a redirect there fails the download.
TEST_F(HttpClientTest, RedirectToAnotherHostFailsTheDownload) {
  server_.serveText("/end", "arrived");
  server_.serveRedirect("/elsewhere", "http://localhost:" + std::to_string(server_.port()) + "/end");
  const HttpResult result = fetch(server_.url("/elsewhere"));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("another host"), std::string::npos) << result.error;
  // No hit on the target shows that the redirect is refused before a request goes out, not after
  // its answer has come back.
  EXPECT_EQ(server_.hits("/end"), 0);
  EXPECT_TRUE(result.text.empty());
}

// Calls the rule directly with pairs of addresses, without a server. The table fixes that a
// changed port is still the same host, that letter case in the host does not count, and that going
// up from HTTP to HTTPS is allowed. When both the scheme drops to HTTP and the host changes, the
// drop is the reason given.
TEST(RedirectRuleTest, OnlyTheSameHostAndNeverDownToPlainHttp) {
  const struct {
    const char* from;
    const char* to;
    const char* refusal;  // a part of the reason, or null when the hop may be followed
  } cases[] = {
      {"https://maker.example/a", "https://maker.example/b", nullptr},
      {"https://maker.example/a", "https://MAKER.example:8443/b", nullptr},
      {"http://maker.example/a", "https://maker.example/b", nullptr},
      {"http://maker.example/a", "http://maker.example:8080/b", nullptr},
      {"https://maker.example/a", "http://maker.example/b", "HTTPS to HTTP"},
      {"https://maker.example/a", "https://tracker.example/b", "another host"},
      {"https://maker.example/a", "https://maker.example.tracker.example/b", "another host"},
      {"http://127.0.0.1:80/a", "http://localhost:80/b", "another host"},
      {"https://maker.example/a", "http://tracker.example/b", "HTTPS to HTTP"},
      {"https://maker.example/a", "file:///etc/passwd", "not supported"},
      {"https://maker.example/a", "ftp://maker.example/x", "not supported"},
      {"https://maker.example/a", "not an address", "unusable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const std::optional<std::string> refusal = redirectRefusal(c.from, c.to);
    // ASSERT, because the check below dereferences refusal, which must not happen when it is
    // empty.
    ASSERT_EQ(refusal.has_value(), c.refusal != nullptr) << refusal.value_or("");
    if (c.refusal) {
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
    }
  }
}

TEST_F(HttpClientTest, SlowServersRunIntoTheTotalTimeOut) {
  HttpSettings settings;
  settings.totalTimeoutMs = 300;
  HttpClient client(settings);
  // The answer would come after 4 s, inside the 5 s that pollUntil waits, so without the client's
  // own limit this would succeed and fail the test.
  server_.serveDelayed("/late", "finally", 4s);
  // Data keeps trickling in here, so a limit that restarted with each arrival would not fire; the
  // 300 ms must count from the start of the request.
  server_.serveDripped("/dripping", std::string(100, 'd'), 100ms);
  for (const char* path : {"/late", "/dripping"}) {
    SCOPED_TRACE(path);
    const HttpResult result = fetchWith(client, server_.url(path), BodyKind::Text);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
  }
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePoll) {
  server_.serveText("/hello", "hi");
  Outcome fine, badScheme, offline;
  client_.get(server_.url("/hello"), BodyKind::Text, recordInto(fine));
  client_.get("ftp://127.0.0.1/", BodyKind::Text, recordInto(badScheme));
  // Offline mode is judged when get is called: it is off again before the first poll, yet the
  // third request still ends with "offline".
  client_.setOffline(true);
  client_.get(server_.url("/hello"), BodyKind::Text, recordInto(offline));
  client_.setOffline(false);
  // Refused requests count as pending too, until a poll has delivered their failure.
  EXPECT_EQ(client_.pending(), 3u);

  // Time passes without a poll: nothing may be delivered.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(fine.calls + badScheme.calls + offline.calls, 0);

  ASSERT_TRUE(pollUntil(client_, [&] { return client_.pending() == 0; }));
  // Further polls after everything has been delivered would bring out a repeated callback.
  for (int i = 0; i < 5; ++i) client_.poll();
  EXPECT_EQ(fine.calls, 1);
  EXPECT_EQ(badScheme.calls, 1);
  EXPECT_EQ(offline.calls, 1);
  EXPECT_TRUE(fine.result.ok);
  EXPECT_FALSE(badScheme.result.ok);
  EXPECT_EQ(offline.result.error, "offline");
}

TEST_F(HttpClientTest, OfflineRefusesNewRequestsWithoutTouchingTheNetwork) {
  server_.serveText("/hello", "hi");
  client_.setOffline(true);
  EXPECT_TRUE(client_.offline());
  EXPECT_EQ(client_.reachability(), Reachability::NotReachable);
  for (BodyKind kind : {BodyKind::Text, BodyKind::Image}) {
    const HttpResult result = fetch(server_.url("/hello"), kind);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "offline");
  }
  // The error text alone would not prove that nothing was sent; the server's count does.
  EXPECT_EQ(server_.hits("/hello"), 0);

  client_.setOffline(false);
  EXPECT_TRUE(fetch(server_.url("/hello")).ok);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
  // The delay keeps the requests in flight long enough to be cancelled before an answer exists.
  server_.serveDelayed("/slow", "done", 300ms);
  Outcome cancelledAtOnce, cancelledInFlight, kept;
  const uint64_t first =
      client_.get(server_.url("/slow"), BodyKind::Text, recordInto(cancelledAtOnce));
  const uint64_t second =
      client_.get(server_.url("/slow"), BodyKind::Text, recordInto(cancelledInFlight));
  client_.get(server_.url("/slow"), BodyKind::Text, recordInto(kept));
  EXPECT_NE(first, second);
  // Cancelled before any poll, while the second is cancelled only after requests have reached the
  // server.
  client_.cancel(first);
  ASSERT_TRUE(pollUntil(client_, [&] { return server_.hits("/slow") >= 2; }));
  client_.cancel(second);
  client_.cancel(second);  // twice is harmless
  client_.cancel(12345);   // so is an unknown id

  // The kept request was sent with the others; once it is back, theirs would be too.
  ASSERT_TRUE(pollUntil(client_, [&] { return kept.calls > 0; }));
  for (int i = 0; i < 5; ++i) client_.poll();
  EXPECT_EQ(cancelledAtOnce.calls, 0);
  EXPECT_EQ(cancelledInFlight.calls, 0);
  EXPECT_TRUE(kept.result.ok);
  EXPECT_EQ(client_.pending(), 0u);
}

TEST_F(HttpClientTest, CallbacksMayCancelAndStartRequests) {
  server_.serveText("/hello", "hi");
  Outcome cancelled, followUp;
  int firstCalls = 0;
  // The first callback captures this by reference and needs the id that the second get returns.
  // That works because callbacks wait for a poll, and the first poll comes after the assignment.
  uint64_t secondId = 0;
  client_.setOffline(true);
  // Both fail in the same poll; the first one's callback drops the second.
  client_.get(server_.url("/hello"), BodyKind::Text, [&](const HttpResult&) {
    ++firstCalls;
    client_.cancel(secondId);
    // Must come before the next get, which would otherwise be refused as offline.
    client_.setOffline(false);
    client_.get(server_.url("/hello"), BodyKind::Text, recordInto(followUp));
  });
  secondId = client_.get(server_.url("/hello"), BodyKind::Text, recordInto(cancelled));

  client_.poll();
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(followUp.calls, 0);  // started during the poll, so delivered by a later one
  // What remains is the follow-up alone: the first request was delivered and the second cancelled.
  EXPECT_EQ(client_.pending(), 1u);
  ASSERT_TRUE(pollUntil(client_, [&] { return followUp.calls > 0; }));
  EXPECT_TRUE(followUp.result.ok);
  EXPECT_EQ(cancelled.calls, 0);
  EXPECT_EQ(firstCalls, 1);
}

TEST_F(HttpClientTest, DestroyingTheClientMidFlightDropsEverything) {
  server_.serveDelayed("/slow", "done", 2s);
  server_.serveDripped("/dripping", std::string(50, 'd'), 50ms);
  bool called = false;
  auto client = std::make_unique<HttpClient>();
  auto mark = [&called](const HttpResult&) { called = true; };
  client->get(server_.url("/slow"), BodyKind::Text, mark);
  client->get(server_.url("/dripping"), BodyKind::Text, mark);
  client->get("ftp://127.0.0.1/", BodyKind::Text, mark);
  // Going offline affects only later requests; the two slow ones already started carry on, as the
  // pending count below shows.
  client->setOffline(true);
  client->get(server_.url("/slow"), BodyKind::Text, mark);
  ASSERT_TRUE(pollUntil(
      *client, [&] { return server_.hits("/slow") == 1 && server_.hits("/dripping") == 1; }));
  EXPECT_EQ(client->pending(), 2u);  // the refused two are delivered, the slow two in flight
  // The refused requests have already set the flag, so it is cleared to catch only calls made
  // while the client is destroyed.
  called = false;
  client.reset();
  EXPECT_FALSE(called);
}

TEST(HttpReachabilityTest, OfflineIsNeverReachable) {
  HttpClient client;
  // The real state of the machine is unknown, so the test compares against whatever it first
  // reports.
  const Reachability online = client.reachability();
  EXPECT_NE(online, Reachability::ViaCarrier);  // nothing here tells a carrier apart
  client.setOffline(true);
  EXPECT_EQ(client.reachability(), Reachability::NotReachable);
  client.setOffline(false);
  EXPECT_EQ(client.reachability(), online);
}

TEST(HttpReachabilityTest, TheSystemIsAskedAtMostOnceARefreshPeriod) {
  int asked = 0;
  bool up = true;
  double now = 100;
  HttpSettings settings;
  settings.interfaceUp = [&] {
    ++asked;
    return up;
  };
  settings.seconds = [&] { return now; };
  HttpClient client(settings);
  for (int frame = 0; frame < 30; ++frame) {  // half a second of frames at 60 a second
    EXPECT_EQ(client.reachability(), Reachability::ViaLocalArea);
    now += 1.0 / 60;
  }
  EXPECT_EQ(asked, 1);
  up = false;  // the cable comes out: seen at the next refresh
  // The first answer was fetched at 100 and reused up to the last frame at about 100.48. This
  // moves the clock to about 100.51, where a new one is due.
  now += 0.01;
  EXPECT_EQ(client.reachability(), Reachability::NotReachable);
  EXPECT_EQ(asked, 2);
  // The clock now reads about 90.51, before the last question was asked. Comparing only for enough
  // elapsed time would keep the old answer for over ten seconds.
  now -= 10;  // a clock that goes back is no reason to trust an old answer
  client.reachability();
  EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace pimble
