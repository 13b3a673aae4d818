// The game's real start-up against a loopback server that misbehaves in one way per case: it
// never answers, trickles, sends without end, redirects in loops or to other schemes, serves
// pictures that lie about their size or are no pictures, and texts with broken bytes, a 10 MB
// line or absurd numbers. With the download time-outs made short, the game must not crash, keep
// its memory bounded, keep its frames coming, abandon every request within its time-out, and
// open nothing but well-formed store addresses when its promotion tiles are tapped.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/build_settings.h"
#include "engine/services/device_services.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"
#include "policy/load_remote_policy.h"
#include "support/game_data_services.h"
#include "support/http_test_server.h"

namespace pimble {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;
using Handler = test::HttpTestServer::Handler;

const HttpSettings kQuickTimeOuts{.connectTimeoutMs = 1000,
                                  .totalTimeoutMs = 3000,
                                  .lowSpeedBytesPerSec = 64,
                                  .lowSpeedSeconds = 1,
                                  .maxTextBytes = 256 * 1024,
                                  .maxImageBytes = 1024 * 1024,
                                  .caInfo = ""};
constexpr auto kSlack = 1500ms;           // polling and scheduling on a busy machine
constexpr auto kSlowFrame = 250ms;        // a frame waiting on the network would be far slower
constexpr long kMemoryGrowthKb = 300'000;  // the caps allow a few MB; sanitizer builds need room

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
const std::string kSamples = std::string(PIMBLE_TEST_DATA_DIR) + "/../../server-samples/";

long residentKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return 0;
}

// The files the start-up asks for, and their well-behaved answers.
const std::vector<std::string> kTexts = {"policy.txt", "policy-end.txt", "zone-b.xml", "probe"};
const std::vector<std::string> kPictures = {"sheet-ac.png", "sheet-ac-end.png", "sheet-b.png", "popup.png",
                                            "popup-end.png"};

struct Misbehaviour {
  const char* name;
  // Given the server and a file name, how that file is answered; null: as it should be.
  std::function<Handler(test::HttpTestServer&, const std::string& file)> texts, pictures;
  bool noTextArrives = false;  // every text request must fail, leaving the starting values
};
void PrintTo(const Misbehaviour& m, std::ostream* os) { *os << m.name; }

Handler text(std::string body) {
  return [body](const httplib::Request&, httplib::Response& r) { r.set_content(body, "text/plain"); };
}
Handler bytes(std::string body) {
  return [body](const httplib::Request&, httplib::Response& r) { r.set_content(body, "image/png"); };
}
Handler redirectTo(std::string target) {
  return [target](const httplib::Request&, httplib::Response& r) { r.set_redirect(target); };
}
Handler neverAnswers(test::HttpTestServer& server) {
  return [&server](const httplib::Request&, httplib::Response& r) {
    server.waitUnlessStopping(60s);
    r.set_content("late", "text/plain");
  };
}
Handler trickles(test::HttpTestServer& server) {
  return [&server](const httplib::Request&, httplib::Response& r) {
    r.set_chunked_content_provider("text/plain", [&server](size_t, httplib::DataSink& sink) {
      return server.waitUnlessStopping(400ms) && sink.is_writable() && sink.write("x", 1);
    });
  };
}
Handler endless(bool withLength) {
  return [withLength](const httplib::Request&, httplib::Response& r) {
    static const std::string chunk(64 * 1024, 'a');
    auto provide = [](size_t, httplib::DataSink& sink) { return sink.is_writable() && sink.write(chunk.data(), chunk.size()); };
    if (withLength) {
      r.set_content_provider(size_t(1) << 40, "text/plain",
                             [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
    } else {
      r.set_chunked_content_provider("text/plain", provide);
    }
  };
}

// A PNG signature and header chunk (with a good checksum) for a picture of any declared size.
std::string pngHeader(uint32_t width, uint32_t height) {
  auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  std::string chunk = "IHDR" + be32(width) + be32(height) + "\x08\x06\x00\x00\x00"s;
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : chunk) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return "\x89PNG\r\n\x1a\n"s + be32(13) + chunk + be32(~crc);
}

std::string policyWith(const std::string& load, const std::string& show, const std::string& ids) {
  return "privacy=on|policy=on|case=2|load=" + load + "|show=" + show + "|ac=" + ids + "|acpic={server}/sheet-ac.png|pop=" +
         ids.substr(0, ids.find(',')) + "|poppic={server}/popup.png";
}
std::string hostileTexts(const std::string& file, const std::string& load, const std::string& show, const std::string& ids) {
  if (file == "policy.txt") return policyWith(load, show, ids);
  if (file == "policy-end.txt") return "acend=" + ids + "|acendpic={server}/sheet-ac-end.png|popend=" + ids + "|popendpic=x";
  if (file == "zone-b.xml") return "<?xml version=\"1.0\"?><p><ids>" + ids + "</ids><sheet>{server}/sheet-b.png</sheet></p>";
  return "ok";
}

const Misbehaviour kCases[] = {
    {"NeverAnswers", [](auto& s, auto&) { return neverAnswers(s); }, [](auto& s, auto&) { return neverAnswers(s); }, true},
    {"Trickles", [](auto& s, auto&) { return trickles(s); }, [](auto& s, auto&) { return trickles(s); }, true},
    {"EndlessBodyWithLength", [](auto&, auto&) { return endless(true); }, [](auto&, auto&) { return endless(true); }, true},
    {"EndlessBodyWithoutLength", [](auto&, auto&) { return endless(false); }, [](auto&, auto&) { return endless(false); }, true},
    {"RedirectLoop", [](auto&, auto& f) { return redirectTo("/RedirectLoop/" + f); },
     [](auto&, auto& f) { return redirectTo("/RedirectLoop/" + f); }, true},
    {"RedirectToOtherSchemes",
     [](auto&, auto& f) { return redirectTo(f == "policy.txt" ? "file:///etc/passwd" : f == "zone-b.xml" ? "gopher://127.0.0.1/" : "ftp://127.0.0.1/x"); },
     [](auto&, auto& f) { return redirectTo(f == "popup.png" ? "data:image/png;base64,iVBORw0KGgo=" : "file:///dev/zero"); }, true},
    {"PicturesWithHugeDeclaredSizes", nullptr,
     [](auto&, auto& f) { return bytes(pngHeader(f == "popup.png" ? 0x7fffffffu : 100000u, 100000u) + std::string(64, '\0')); }},
    {"TruncatedPictures", nullptr,
     [](auto&, auto&) { return bytes(readFile(kSamples + "sheet-ac.png").substr(0, 300)); }},
    {"NotPictures", nullptr,
     [](auto&, auto& f) { return bytes(f == "popup.png" ? "GIF89a\x01\x00\x01\x00"s : "<html>no picture</html>"s); }},
    {"InvalidUtf8Texts", [](auto&, auto& f) { return text(hostileTexts(f, "5\xff", "\xc3", "com.a\xff\xfe,\xed\xa0\x80.b,c\x80,d")); }, nullptr},
    {"NulBytesInTexts", [](auto&, auto& f) { return text(hostileTexts(f, "5\0"s, "2", "com.a\0.b,com.c,com.d,com.e"s)); }, nullptr},
    {"TenMegabyteLine", [](auto&, auto&) { return text(std::string(10 << 20, 'a')); }, nullptr, true},
    {"HugeAndNegativeNumbers",
     [](auto&, auto& f) {
       return text(hostileTexts(f, "99999999999999999999", "-2147483649", "com.a,javascript:alert(1),../../etc,market://x?id=y"));
     },
     nullptr},
};

class HostileServer : public ::testing::TestWithParam<Misbehaviour> {};

TEST_P(HostileServer, TheGameKeepsGoingAndGivesUpOnTime) {
  const Misbehaviour& m = GetParam();
  test::HttpTestServer server;
  const std::string prefix = std::string("/") + m.name + "/";
  for (const auto& file : kTexts)
    server.on(prefix + file, m.texts ? m.texts(server, file) : text(file == "probe" ? "ok" : readFile(kSamples + file)));
  for (const auto& file : kPictures)
    server.on(prefix + file, m.pictures ? m.pictures(server, file) : bytes(readFile(kSamples + file)));

  EngineServices s = testing::gameDataServices();
  auto settings = std::make_shared<BuildSettings>();
  settings->set(BuildSettings::kServerKey, server.url(prefix.substr(0, prefix.size() - 1)));
  settings->set("probeAddress", "{server}/probe");
  settings->set("privacyAddress", server.url("/privacy/"));
  s.settings = settings;
  s.http = std::make_unique<HttpClient>(kQuickTimeOuts);
  auto device = std::make_unique<RecordingDevice>(true);
  RecordingDevice& opened = *device;
  s.device = std::move(device);
  s.seed = 5;
  Engine engine(std::move(s));
  const long memoryBefore = residentKb("VmRSS:");

  engine.loadSceneNow("Start");
  auto play = [&](std::chrono::milliseconds length) {
    const auto start = Clock::now();
    auto lastNewRequest = start;
    size_t pending = engine.http().pending();
    while (Clock::now() - start < length) {
      const size_t scenesBefore = engine.journal().scenes.size();
      const auto before = Clock::now();
      engine.frame(1.f / 60);
      const auto took = Clock::now() - before;
      // A scene load draws its art for the first time; the network never gets a frame that long.
      if (engine.journal().scenes.size() == scenesBefore) {
        ASSERT_LT(took, kSlowFrame) << "a frame waited " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                                  << " ms in " << engine.sceneName();
      }
      if (engine.http().pending() > pending) lastNewRequest = Clock::now();
      pending = engine.http().pending();
      ASSERT_FALSE(pending > 0 && Clock::now() - lastNewRequest > std::chrono::milliseconds(kQuickTimeOuts.totalTimeoutMs) + kSlack)
          << pending << " request(s) outlived their time-out";
      std::this_thread::sleep_for(10ms);
    }
  };
  // Both policy texts go out (the second at 3 s), then the pictures they name.
  play(8s);
  if (HasFatalFailure()) return;
  // The promotion tiles and the quit dialog's store button, tapped.
  engine.loadSceneNow("Home");
  play(500ms);
  for (Object* o : engine.allObjects())
    for (const auto& c : o->components()) {
      const std::string kind = c->className();
      if (kind == "AppInAppAds" || kind == "AppInAppAdsZoneB") c->onPointerClick();
      if (kind == "DialogQuit") engine.callMethod(*c, "MoreGame");
    }
  engine.frame(1.f / 60);

  if (m.noTextArrives) {
    Object* holder = engine.find("LoadAdsApp");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getComponent<LoadRemotePolicy>()->stringDataJson(), "") << "a text arrived";
  }
  const std::regex storeAddress(R"(market://(details\?id|search\?q)=[A-Za-z0-9_.]+)");
  for (const std::string& url : opened.opened)
    EXPECT_TRUE(std::regex_match(url, storeAddress)) << "opened " << url;
  EXPECT_LT(residentKb("VmHWM:") - memoryBefore, kMemoryGrowthKb) << "kB more at the peak than at the start";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileServer, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pimble
