// The desktop's device requests: which addresses reach the browser and as what, where photos
// are written, and which paths are refused.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <fstream>
#include <map>

#include "engine/scene/engine.h"
#include "device/sdl/desktop_addresses.h"
#include "device/sdl/desktop_device.h"
#include "sdl_test_support.h"
#include "support/recording_disk.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

// Address and photo requests are checked first as plain functions, then through the device.
// desktopAddress maps what the game asks for to a web address or refuses it, and the device gives
// the result to an opener supplied by the test. A photo's phone path becomes a file of the same
// name in the pictures folder, which writeFile fills through a temporary file, a sync and a rename
// that replaces nothing. The later tests record those steps, plant links in the way or make the
// write fail midway.
struct AddressCase {
  const char* asked;
  const char* opened;  // null: refused
};

TEST(DesktopAddresses, StoreAddressesOpenTheStoresWebPageAndOnlyStoreAndWebAddressesOpen) {
  // The market rows keep their query and change just the path: search sits directly under store,
  // the other pages under store/apps. The refused rows include other schemes, a space, a line
  // break, a bare path, text that looks like an option and an upper-case scheme.
  const AddressCase cases[] = {
      {"market://details?id=com.example.bath", "https://play.google.com/store/apps/details?id=com.example.bath"},
      {"market://search?q=pub:Vantrell+Studio", "https://play.google.com/store/search?q=pub:Vantrell+Studio"},
      {"market://dev?id=123456", "https://play.google.com/store/apps/dev?id=123456"},
      {"market://developer?id=Vantrell+Studio", "https://play.google.com/store/apps/developer?id=Vantrell+Studio"},
      {"https://example.com/privacy.html", "https://example.com/privacy.html"},
      {"http://example.com/a?b=c&d=e", "http://example.com/a?b=c&d=e"},
      {"market://launch?id=com.example", nullptr},  // not a store page a browser can show
      {"market://", nullptr},
      {"market://details?id=a b", nullptr},
      {"https://example.com/\n--flag", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"intent://scan#Intent;scheme=zxing;end", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"-e rm", nullptr},
      {"", nullptr},
      {"HTTPS://EXAMPLE.COM", nullptr},
  };
  for (const AddressCase& c : cases) {
    const std::optional<std::string> address = desktopAddress(c.asked);
    if (c.opened) {
      ASSERT_TRUE(address) << c.asked;
      EXPECT_EQ(*address, c.opened);
    } else {
      EXPECT_FALSE(address) << c.asked << " would open " << address.value_or("");
    }
  }
  // An address that is already on the web gives nothing here; desktopAddress passes such addresses
  // on by itself.
  EXPECT_FALSE(storeWebAddress("https://play.google.com/store/apps/details?id=x"));
  // 3008 characters, plain letters after the scheme, so it is the length that gets this one
  // refused.
  EXPECT_FALSE(desktopAddress(std::string(3000, 'a').insert(0, "https://")));
}

TEST(DesktopAddresses, TheDeviceHandsOnlyTheMappedAddressToTheOpenerAsOneArgument) {
  std::vector<std::string> opened;
  // The opener records what it is given in place of starting a browser.
  DesktopDevice device("/tmp/unused", [&](const std::string& a) {
    opened.push_back(a);
    return true;
  });
  device.openUrl("market://details?id=com.example.game");
  device.openUrl("file:///home");
  device.openUrl("https://example.com/x;rm -rf ~");  // a space: refused
  device.openUrl("https://example.com/$(reboot)");   // no shell ever sees it: passed as it is
  // Four requests lead to two calls, compared in order and as whole strings.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.game",
                                              "https://example.com/$(reboot)"}));
  EXPECT_TRUE(device.isDevice());
  EXPECT_FALSE(device.quitRequested());
  // quit() just leaves a request for quitRequested() to report and returns, so the process goes
  // on.
  device.quit();
  EXPECT_TRUE(device.quitRequested());
}

TEST(DesktopAddresses, TheEngineRecordsTheRequestAndTheDeviceOpensTheStorePage) {
  // Declared before the engine, because the engine's device keeps a reference to it in its opener.
  std::vector<std::string> opened;
  EngineServices services;
  services.device = std::make_unique<DesktopDevice>("/tmp/unused", [&](const std::string& a) {
    opened.push_back(a);
    return true;
  });
  testing::TestEngine engine(std::move(services));
  engine->openUrl("market://details?id=com.example.more");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.more"}));
}

// An environment given as a table.
EnvironmentLookup environment(std::map<std::string, std::string> values) {
  // The lookup owns the table, so the pointers it hands out are valid while it lives. An unset
  // name gives nullptr, as getenv does.
  return [values = std::move(values)](const char* name) -> const char* {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

TEST(PicturesFolder, ComesFromTheEnvironmentThenTheUserDirsFileThenTheHomeFolder) {
  testing::TempDir config;
  // $HOME stands for the environment's home folder: with /home/kid, the entry becomes
  // /home/kid/Bilder. The comment line and the desktop entry must be skipped.
  config.write("user-dirs.dirs",
               "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
               "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  testing::TempDir absoluteConfig;
  // Leading blanks and a carriage return at the end of the line must not spoil the entry.
  absoluteConfig.write("user-dirs.dirs", "  XDG_PICTURES_DIR=\"/srv/photos\"\r\n");
  testing::TempDir homeOnly;
  homeOnly.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
  const std::string cfg = config.path.string(), abs = absoluteConfig.path.string(), home = homeOnly.path.string();

  struct Case {
    std::map<std::string, std::string> env;
    std::string expected;
  };
  // An absolute path in the environment wins and a relative one is passed over; then comes the
  // file, then Pictures under HOME. Without HOME the result is the relative name Pictures.
  const Case cases[] = {
      {{{"XDG_PICTURES_DIR", "/data/pics"}, {"HOME", "/home/kid"}}, "/data/pics"},
      {{{"XDG_PICTURES_DIR", "relative/pics"}, {"HOME", "/home/kid"}, {"XDG_CONFIG_HOME", "/nowhere"}},
       "/home/kid/Pictures"},
      {{{"HOME", "/home/kid"}, {"XDG_CONFIG_HOME", cfg}}, "/home/kid/Bilder"},
      {{{"HOME", "/home/kid"}, {"XDG_CONFIG_HOME", abs}}, "/srv/photos"},
      {{{"HOME", "/home/kid"}, {"XDG_CONFIG_HOME", home}}, "/home/kid/Pictures"},  // "the home folder" is none
      {{{"HOME", "/home/kid"}, {"XDG_CONFIG_HOME", "/nowhere"}}, "/home/kid/Pictures"},
      {{}, "Pictures"},
  };
  for (const Case& c : cases) EXPECT_EQ(picturesFolder(environment(c.env)), c.expected);
}

TEST(PhotoPaths, ThePhonesPhotoPathBecomesTheSameFileNameInThePicturesFolder) {
  struct Case {
    const char* devicePath;
    const char* desktop;  // null: refused
  };
  // What follows /mnt/sdcard/ must be a single file name: not empty, not "..", with no further
  // slash. The last row lacks the slash after the prefix, so it is not in that folder at all.
  const Case cases[] = {
      {"/mnt/sdcard/Pimbletot:_2024-05-01_10-20-30.png", "/home/kid/Pictures/Pimbletot:_2024-05-01_10-20-30.png"},
      {"/mnt/sdcard/photo.png", "/home/kid/Pictures/photo.png"},
      {"/mnt/sdcard/../../etc/passwd", nullptr},
      {"/mnt/sdcard/sub/photo.png", nullptr},
      {"/mnt/sdcard/", nullptr},
      {"/mnt/sdcard/..", nullptr},
      {"/etc/passwd", nullptr},
      {"photo.png", nullptr},
      {"/mnt/sdcardphoto.png", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> path = desktopPathFor(c.devicePath, "/home/kid/Pictures");
    if (c.desktop) {
      ASSERT_TRUE(path) << c.devicePath;
      EXPECT_EQ(*path, c.desktop);
    } else {
      EXPECT_FALSE(path) << c.devicePath << " would be written to " << path.value_or("");
    }
  }
  // A folder given with a trailing slash must not lead to a double one.
  EXPECT_EQ(desktopPathFor("/mnt/sdcard/a.png", "/p/"), "/p/a.png");
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PhotoPaths, PhotosAreWrittenIntoThePicturesFolderWhichIsMadeWhenMissing) {
  testing::TempDir home;
  const std::string pictures = home.file("Pictures");
  DesktopDevice device(pictures, [](const std::string&) { return true; });
  // The zero byte would cut the data short if it were handled as a C string; the comparison below
  // covers all seven bytes.
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0, 1, 2};
  ASSERT_TRUE(device.writeFile("/mnt/sdcard/Pimbletot:_2024-05-01_10-20-30.png", png));
  EXPECT_EQ(readAll(pictures + "/Pimbletot:_2024-05-01_10-20-30.png"), std::string(png.begin(), png.end()));
  // The game asks by the phone's name whether a photo is there, so it never replaces one.
  EXPECT_TRUE(device.fileExists("/mnt/sdcard/Pimbletot:_2024-05-01_10-20-30.png"));
  EXPECT_FALSE(device.fileExists("/mnt/sdcard/Pimbletot:_2024-05-01_10-20-31.png"));
  EXPECT_FALSE(device.fileExists(pictures + "/Pimbletot:_2024-05-01_10-20-30.png")) << "only the phone's path";
  // Refused although the folder exists and could be written to, because the path is not one of the
  // phone's.
  EXPECT_FALSE(device.writeFile(home.file("elsewhere.png"), png));
  EXPECT_FALSE(std::filesystem::exists(home.file("elsewhere.png")));

  // A Pictures "folder" that is a file cannot take photos: refused, nothing left behind.
  home.write("blocked", "x");
  DesktopDevice blocked(home.file("blocked"), [](const std::string&) { return true; });
  EXPECT_FALSE(blocked.writeFile("/mnt/sdcard/a.png", png));
}

namespace fs = std::filesystem;

const std::string kPhoto = "Pimbletot:_02050903072024.png";
const std::string kPhonePath = "/mnt/sdcard/" + kPhoto;
const DesktopDevice::Opener kNoBrowser = [](const std::string&) { return true; };

// directory_iterator promises no order, hence the sort. It also lists names that start with a dot,
// so a leftover temporary shows up, and it throws if the folder does not exist.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Links planted at a name a writer could predict (the photo's own, the temporary's of old) are
// never written through: the file they point at stays as it was.
TEST(PhotoPaths, APhotoIsNeverWrittenThroughALinkPlantedBesideIt) {
  testing::TempDir home;
  const std::string pictures = home.file("Pictures");
  fs::create_directories(pictures);
  home.write("precious.txt", "precious");
  const std::vector<uint8_t> png(5000, 0x42);
  // A device that wrote to the photo's name plus .partial would send its 5000 bytes through this
  // link into precious.txt.
  fs::create_symlink(home.file("precious.txt"), pictures + "/" + kPhoto + ".partial");
  DesktopDevice device(pictures, kNoBrowser);
  ASSERT_TRUE(device.writeFile(kPhonePath, png));
  EXPECT_EQ(readAll(home.file("precious.txt")), "precious");
  // symlink_status looks at the name itself without following a link, so this proves a real file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pictures + "/" + kPhoto)));
  EXPECT_EQ(readAll(pictures + "/" + kPhoto), std::string(png.begin(), png.end()));

  // At the photo's own name, a link counts as a photo already there, and is not replaced.
  for (const std::string target : {"precious.txt", "nowhere.txt"}) {
    SCOPED_TRACE(target);
    const std::string name = "Pimbletot:_link-to-" + target + ".png";
    fs::create_symlink(home.file(target), pictures + "/" + name);
    // The second link points at nothing, yet its name must count as taken; a check that follows
    // links would call it free.
    EXPECT_TRUE(device.fileExists("/mnt/sdcard/" + name));
    EXPECT_FALSE(device.writeFile("/mnt/sdcard/" + name, png));
    EXPECT_TRUE(fs::is_symlink(pictures + "/" + name));
  }
  EXPECT_EQ(readAll(home.file("precious.txt")), "precious");
  // A write through the dangling link would have created this file.
  EXPECT_FALSE(fs::exists(home.file("nowhere.txt")));
}

using Step = test::RecordingDisk::Step;

// A photo reported as kept is on the disk: its file synced before it takes its name, the folder
// synced after, and the move refuses to replace anything.
TEST(PhotoPaths, APhotoIsSyncedBeforeItTakesItsNameWhichReplacesNothing) {
  testing::TempDir home;
  const std::string pictures = home.file("Pictures");
  fs::create_directories(pictures);
  test::RecordingDisk disk;
  DesktopDevice device(pictures, kNoBrowser, disk);
  ASSERT_TRUE(device.writeFile(kPhonePath, std::vector<uint8_t>(3000, 7)));
  const std::vector<Step> steps = disk.steps();
  ASSERT_EQ(steps.size(), 8u);
  const std::string temporary = steps[0].path;
  // rfind from position 0 tests for a prefix. The temporary is a dot file beside the photo, so the
  // rename stays within one folder, and the test leaves the end of its name open.
  EXPECT_EQ(temporary.rfind(pictures + "/." + kPhoto + ".", 0), 0u) << temporary;
  // The order matters: with the rename before the first fsync, a crash could leave the photo's
  // name on a file whose data never reached the disk. The folder's own fsync makes the new name
  // last.
  EXPECT_EQ(steps, (std::vector<Step>{{"open", temporary, true},
                                      {"write", temporary, true},
                                      {"fsync", temporary, true},
                                      {"close", temporary, true},
                                      {"renameNoReplace", temporary + " -> " + pictures + "/" + kPhoto, true},
                                      {"open", pictures, true},
                                      {"fsync", pictures, true},
                                      {"close", pictures, true}}));
  EXPECT_EQ(namesIn(pictures), std::vector<std::string>{kPhoto});
}

// The disk fills up halfway through the photo, through the test's disk and through a real
// file-size limit in a child process: nothing is left under the photo's name, nor beside it.
TEST(PhotoPaths, AWriteThatFailsHalfwayLeavesNothingBehind) {
  // Larger than both limits below, 70,000 and 65,536 bytes, so the photo cannot be written whole
  // under either.
  const std::vector<uint8_t> png(200'000, 0x5a);
  {
    testing::TempDir home;
    const std::string pictures = home.file("Pictures");
    test::RecordingDisk disk;
    disk.failWritesAfter(70'000, ENOSPC);
    DesktopDevice device(pictures, kNoBrowser, disk);
    EXPECT_FALSE(device.writeFile(kPhonePath, png));
    // The test did not make this folder, so listing it also shows that the device did so before
    // the write failed.
    EXPECT_EQ(namesIn(pictures), std::vector<std::string>{});
  }
  testing::TempDir home;
  const std::string pictures = home.file("Pictures");
  fs::create_directories(pictures);
  // The size limit holds for a whole process, so it is set in a child and the other tests keep
  // theirs.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it neither runs further tests nor destroys home, which the
  // parent still needs. Exit status 0 means the write was refused.
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of a signal
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // No disk is passed here, so the photo goes to real files and meets the real limit.
    DesktopDevice device(pictures, kNoBrowser);
    ::_exit(device.writeFile(kPhonePath, png) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Tells a child ended by a signal from one that returned a status, which is meaningful just in
  // the second case.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write past the limit was reported as done";
  EXPECT_EQ(namesIn(pictures), std::vector<std::string>{});
}

}  // namespace
}  // namespace pimble
