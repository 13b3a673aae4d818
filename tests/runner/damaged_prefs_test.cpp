// The game started on a damaged preference file, as a parent's machine might have it: it starts
// (no hang, no crash), keeps what can be read, sets the original aside once, and the next start
// finds a clean file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace pimble {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using nlohmann::json;

// Each case puts something at the preference path, starts the real game binary on it twice and
// judges both starts by the JSON dump they write. A case's make function runs first, then start()
// builds a shell command, runs it and parses the dump. The files of a test live in its own
// temporary folder, so what the first start leaves there is what the second one finds.
const std::string kGood = "pimbletot-prefs 1\n1 \"IsSound\"\n4 \"LevelUnlocked\"\nend\n";
// The good file without its closing "end" line. Cases append a damaged tail to it, and the two
// entries before the tail must still be read.
const std::string kGoodStart = "pimbletot-prefs 1\n1 \"IsSound\"\n4 \"LevelUnlocked\"\n";
const std::map<std::string, int> kGoodValues = {{"IsSound", 1}, {"LevelUnlocked", 4}};

// The temporary stream closes at the end of the statement, so the bytes are written before the
// game starts. Binary mode keeps line breaks and NULs as given.
void writeBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The cases fill this by position: a false after the kept values is setAside, and a closing "true,
// true" is setAside and withoutReadPermission. Only keys listed in kept are checked.
struct DamagedStart {
  const char* name;
  std::function<void(const fs::path& prefs)> make;
  std::map<std::string, int> kept;
  bool setAside = true;  // false: nothing was wrong with it
  bool withoutReadPermission = false;
};
// GoogleTest finds this by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const DamagedStart& c, std::ostream* os) { *os << c.name; }

class DamagedPrefsStart : public ::testing::TestWithParam<DamagedStart> {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string, and dir_ is taken from
    // it only after success.
    std::string pattern = (fs::path(::testing::TempDir()) / "damaged-prefs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // One start of the game on the file; a hang fails the run instead of the whole test program.
  json start(bool withoutReadPermission) {
    const fs::path dump = dir_ / "dump.json";
    // Without this, a second start that wrote no dump would be judged by the dump of the first.
    fs::remove(dump);
    std::ostringstream cmd;
    cmd << "timeout 30 ";
    // Root reads any file: drop that power so the file is unreadable to the game too.
    if (withoutReadPermission && ::geteuid() == 0) cmd << "setpriv --bounding-set=-dac_override,-dac_read_search ";
    cmd << "'" << PIMBLE_BINARY << "' --headless --network offline --seconds 0.3 --prefs '" << prefs().string()
        << "' --dump '" << dump.string() << "' 2>'" << (dir_ / "err.txt").string() << "'";
    // On a timeout the command exits with a non-zero status, so a hang shows up here. A missing
    // dump then becomes an empty object, which the caller detects by its lack of "prefs".
    const int status = std::system(cmd.str().c_str());
    EXPECT_EQ(status, 0) << cmd.str();
    std::ifstream in(dump);
    if (!in) return json::object();
    return json::parse(in);
  }
  fs::path prefs() const { return dir_ / "prefs.txt"; }
  int setAsideCount() const {
    int n = 0;
    // Each comparison adds 0 or 1; rfind with position 0 matches only at the start of the name.
    for (const auto& item : fs::directory_iterator(dir_))
      n += item.path().filename().string().rfind("prefs.txt.corrupt-", 0) == 0;
    return n;
  }
  static bool loggedPreferenceTrouble(const json& dump) {
    for (const json& line : dump.value("log", json::array()))
      if (line.get<std::string>().rfind("preferences:", 0) == 0) return true;
    return false;
  }

  fs::path dir_;
};

TEST_P(DamagedPrefsStart, StartsKeepsWhatCanBeReadAndSetsTheOriginalAsideOnce) {
  const DamagedStart& c = GetParam();
  c.make(prefs());
  const json first = start(c.withoutReadPermission);
  ASSERT_TRUE(first.contains("prefs")) << "the game did not start";
  // -999 stands for a missing key, as no kept value equals it.
  for (const auto& [key, value] : c.kept) EXPECT_EQ(first["prefs"].value(key, -999), value) << key;
  EXPECT_EQ(loggedPreferenceTrouble(first), c.setAside) << first["log"].dump();
  EXPECT_EQ(setAsideCount(), c.setAside ? 1 : 0);

  // Ordinary rights now, even for the unreadable case. Setting aside again would raise the count
  // from 1 to 2.
  const json second = start(false);
  EXPECT_FALSE(loggedPreferenceTrouble(second)) << second["log"].dump();
  for (const auto& [key, value] : c.kept) EXPECT_EQ(second["prefs"].value(key, -999), value) << key;
  EXPECT_EQ(setAsideCount(), c.setAside ? 1 : 0) << "set aside once only";
}

// The s suffix on literals keeps embedded NULs that a plain C string would end at. The fifo has no
// writer and /dev/zero has no end, so a careless read would hang until the timeout. The last
// argument makes the case name part of the test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPrefsStart,
    ::testing::Values(
        DamagedStart{"Cut", [](const fs::path& p) { writeBytes(p, kGoodStart + "7 \"Skin"); }, kGoodValues},
        DamagedStart{"Binary", [](const fs::path& p) { writeBytes(p, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff"s); }, {}},
        DamagedStart{"WindowsLineBreaks",
                     [](const fs::path& p) {
                       writeBytes(p, "pimbletot-prefs 1\r\n1 \"IsSound\"\r\n4 \"LevelUnlocked\"\r\nend\r\n");
                     },
                     kGoodValues, false},
        DamagedStart{"NulBytes", [](const fs::path& p) { writeBytes(p, kGoodStart + "2 \"Sk\0in\"\n\0\0\nend\n"s); },
                     kGoodValues},
        DamagedStart{"HugeKey",
                     [](const fs::path& p) { writeBytes(p, kGoodStart + "3 \"" + std::string(6 << 20, 'k') + "\"\nend\n"); },
                     kGoodValues},
        DamagedStart{"HundredMegabytes",
                     [](const fs::path& p) { writeBytes(p, kGoodStart + std::string(100 << 20, '\xa5')); }, kGoodValues},
        DamagedStart{"Directory", [](const fs::path& p) { fs::create_directory(p); }, {}},
        DamagedStart{"SymlinkToADevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, {}},
        DamagedStart{"SymlinkToAGoodFile",
                     [](const fs::path& p) {
                       // The target is named prefs.txt.real, which setAsideCount() does not count.
                       writeBytes(p.string() + ".real", kGood);
                       fs::create_symlink(p.string() + ".real", p);
                     },
                     kGoodValues, false},
        DamagedStart{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, {}},
        DamagedStart{"Unreadable",
                     [](const fs::path& p) {
                       // Written first, since an ordinary user could not open the file for writing
                       // once its permissions are gone.
                       writeBytes(p, kGood);
                       fs::permissions(p, fs::perms::none);
                     },
                     {}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pimble
