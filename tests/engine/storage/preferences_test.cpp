/*
 * Tests the preference stores from the interface down to the disk calls: what both stores share,
 * the text format, restarts, damaged files, refused writes and the default path. The file tests
 * work in a temporary folder of their own and mostly follow one path: write through a store, flush
 * or destroy it, then open a second store on the same file and compare entries(). A flush() that
 * returns true means the values are on disk; a failed one leaves them readable in memory and the
 * file as it was. Tests of refusals and of call order put a recording disk between store and
 * system.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "support/recording_disk.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Entries = std::vector<std::pair<std::string, int32_t>>;

// A file that can't be opened gives an empty string, the same as an empty file, so callers that
// care check for existence separately.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The temporary stream is destroyed at the end of the statement, which closes the file, so the
// bytes are there for the next reader. Existing contents are replaced.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() writes the chosen name over the six X's in place, so it needs a writable string,
    // and pattern holds the real folder name afterwards.
    std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "prefs.txt").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<fs::path> setAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(dir_)) {
      // rfind() with position 0 can match only at the start, so this tests for the prefix and
      // accepts whatever ending the store has chosen.
      if (item.path().filename().string().rfind("prefs.txt.corrupt-", 0) == 0) {
        found.push_back(item.path());
      }
    }
    return found;
  }

  fs::path dir_;
  std::string path_;
};

// ---- Behaviour both stores share -------------------------------------------------------------

using StoreFactory = std::function<std::unique_ptr<PreferenceStore>(const std::string& path)>;

struct StoreKind {
  const char* name;
  StoreFactory make;
};
// Googletest calls this to show the parameter in its messages; without it a struct like this is
// printed as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class PreferenceStoreTest : public TempDirTest, public ::testing::WithParamInterface<StoreKind> {};

TEST_P(PreferenceStoreTest, ReadsBackEveryWriteAtOnceAndListsKeysSorted) {
  auto store = GetParam().make(path_);
  // A missing key reads as 0 and is not created by reading it, as the empty entries() on the next
  // line shows.
  EXPECT_EQ(store->getInt("never written"), 0);
  EXPECT_TRUE(store->entries().empty());

  store->setInt("volume", 7);
  EXPECT_EQ(store->getInt("volume"), 7);
  store->setInt("volume", -3);
  EXPECT_EQ(store->getInt("volume"), -3);
  EXPECT_EQ(store->getInt("Volume"), 0) << "keys are case-sensitive";

  store->setInt("b", 2);
  store->setInt("a", 0);  // written, so listed, though it reads like a missing key
  EXPECT_EQ(store->entries(), (Entries{{"a", 0}, {"b", 2}, {"volume", -3}}));
}

// Each test above runs once per kind. The last argument turns the kind's name into part of the
// test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const std::string&) {
                                                       return std::make_unique<MemoryPreferences>();
                                                     }},
                                           StoreKind{"File",
                                                     [](const std::string& path) {
                                                       return std::make_unique<FilePreferences>(
                                                           path);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The file format ---------------------------------------------------------------------------

TEST(PreferencesFormatTest, WritesOneReadableLinePerKeyEscapingOnlyWhatItMust) {
  // Valid UTF-8 is kept as it is, while bytes that form no valid character are written as \x and
  // two hex digits. The output is in byte order of the keys, so "q" comes after "café" and \xff
  // last, unlike the order here.
  const PreferenceMap values{
      {"", 0},         {"a b", 1},    {"q\"\\", -2},
      {"café €\n", 3}, {"\xff\t", 4}, {"\xed\xa0\x80 \xc0\x80", INT32_MIN}};  // surrogate, overlong
  const std::string expected = R"(pimbletot-prefs 1
0 ""
1 "a b"
3 "café €\n"
-2 "q\"\\"
-2147483648 "\xed\xa0\x80 \xc0\x80"
4 "\xff\t"
end
)";
  EXPECT_EQ(formatPreferences(values), expected);
}

TEST(PreferencesFormatTest, EveryByteStringRoundTripsCleanly) {
  PreferenceMap values;
  // The length-and-character constructor makes a real one-byte key even for byte 0, where a C
  // string would be empty.
  for (int byte = 0; byte < 256; ++byte) values[std::string(1, static_cast<char>(byte))] = byte;
  // These are a character cut after two of its three bytes, a code point just past U+10FFFF, a
  // valid emoji, and keys that look like the format's own lines. The last is a backslash and "x41"
  // as plain text, which must not come back as "A".
  for (std::string key : {"\xe2\x82", "\xf4\x90\x80\x80", "\xf0\x9f\xa6\x84", "end",
                          "pimbletot-prefs 1", "5 \"x\"", "\\x41"}) {
    values[key] = -1;
  }
  const ParsedPreferences parsed = parsePreferences(formatPreferences(values));
  EXPECT_EQ(parsed.values, values);
  EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
}

// ---- Persistence -------------------------------------------------------------------------------

using FilePreferencesTest = TempDirTest;

TEST_F(FilePreferencesTest, OddKeysAndExtremeValuesSurviveARestart) {
  const Entries written = {
      {"", 1},
      {" ", 2},
      {"with \"quotes\" and \\", 3},
      {"line\nbreak\r\n", INT32_MIN},
      {"tab\there", INT32_MAX},
      {"café 日本語 🦄", -1},
      {"nul\0inside"s, 0},
      {"\xff\xfe not utf-8", 42},
      {"end", 5},
  };
  {
    // There is no flush() in this block: the destructor has to finish the save before the file is
    // opened again.
    FilePreferences prefs(path_);
    for (const auto& [key, value] : written) prefs.setInt(key, value);
  }
  FilePreferences reopened(path_);
  Entries expected = written;
  // entries() comes back sorted by key, so the expected list must be too. Strings compare as
  // unsigned bytes, which puts the \xff key last.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(reopened.entries(), expected);
  EXPECT_TRUE(reopened.problems().empty()) << reopened.problems().front();
  EXPECT_NE(readBytes(path_).find("café 日本語 🦄"), std::string::npos)
      << "text stays readable";
}

TEST_F(FilePreferencesTest, RewritesTheFileOnlyWhenSomethingChanges) {
  FilePreferences prefs(path_);
  prefs.setInt("sound", 1);
  // A save renames a new file over the old one, and both exist until the rename, so their inode
  // numbers differ. An unchanged number therefore means that nothing was written.
  auto inode = [&] {
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ASSERT_TRUE(prefs.flush());
  const auto first = inode();
  prefs.setInt("sound", 1);
  prefs.flush();
  EXPECT_EQ(inode(), first);
  prefs.setInt("sound", 2);
  prefs.flush();
  EXPECT_NE(inode(), first);
}

TEST_F(FilePreferencesTest, MakesMissingFoldersPrivate) {
  const fs::path nested = dir_ / "data" / "pimbletot";
  FilePreferences prefs((nested / "prefs.txt").string());
  prefs.setInt("x", 1);
  ASSERT_TRUE(prefs.flush());
  auto mode = [](const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // The mask drops the file type bits and leaves the permissions. Both folders were missing, so
    // both must be created, and with access for the owner alone.
    return st.st_mode & 0777;
  };
  EXPECT_EQ(mode(dir_ / "data"), 0700u);
  EXPECT_EQ(mode(nested), 0700u);
  EXPECT_EQ(mode(nested / "prefs.txt"), 0600u);
  EXPECT_EQ(FilePreferences((nested / "prefs.txt").string()).getInt("x"), 1);
}

// ---- Damaged files -----------------------------------------------------------------------------

struct DamagedFile {
  const char* name;
  std::string contents;
  // Compared directly with entries(), so it has to be in key order.
  Entries readable;
};
void PrintTo(const DamagedFile& file, std::ostream* os) { *os << file.name; }

class DamagedFileTest : public TempDirTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, KeepsWhatItCanReadAndSetsTheOriginalAside) {
  const DamagedFile& damaged = GetParam();
  writeBytes(path_, damaged.contents);
  {
    // The optional lets the constructor run inside ASSERT_NO_THROW while the store lives on for
    // the checks after it.
    std::optional<FilePreferences> prefs;
    ASSERT_NO_THROW(prefs.emplace(path_));
    EXPECT_EQ(prefs->entries(), damaged.readable);
    EXPECT_FALSE(prefs->problems().empty());
    // Nothing has been set yet, so the copy must have been made by opening the file, before any
    // save could replace the original.
    const auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), damaged.contents);
    prefs->setInt("after", 9);
  }
  // The block's end saved a whole new file from the readable entries plus "after", so this open
  // finds no problems and sets nothing aside.
  FilePreferences reopened(path_);
  EXPECT_TRUE(reopened.problems().empty()) << reopened.problems().front();
  EXPECT_EQ(reopened.getInt("after"), 9);
  for (const auto& [key, value] : damaged.readable) EXPECT_EQ(reopened.getInt(key), value) << key;
  EXPECT_EQ(setAsideFiles().size(), 1u) << "a clean file is not set aside again";
}

const std::string kHeader = "pimbletot-prefs 1\n";

// Lines are judged one by one: a bad one is dropped and those after it are still read. Of two
// lines for one key the later wins, and a number outside 32 bits, such as 2147483648, is dropped
// rather than clamped. A missing header, a missing end line or a missing final line break marks
// the file as damaged even when every entry was read. The s suffix on some literals keeps the
// bytes after an embedded NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"Empty", "", {}}, DamagedFile{"Garbage", "hello there\nnot a preference\n", {}},
        DamagedFile{"Binary", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe"s, {}},
        DamagedFile{"ForeignVersion", "pimbletot-prefs 9\n3 \"a\"\nend\n", {{"a", 3}}},
        DamagedFile{"NoHeader", "3 \"a\"\nend\n", {{"a", 3}}},
        DamagedFile{"TruncatedLine", kHeader + "3 \"a\"\n4 \"b", {{"a", 3}}},
        DamagedFile{"CutAtALineBreak", kHeader + "3 \"a\"\n", {{"a", 3}}},
        DamagedFile{"NoFinalLineBreak", kHeader + "3 \"a\"\nend", {{"a", 3}}},
        DamagedFile{"IntegerOutOfRange",
                    kHeader + "2147483648 \"big\"\n-2147483649 \"small\"\n5 \"ok\"\nend\n",
                    {{"ok", 5}}},
        DamagedFile{"DuplicateKey", kHeader + "1 \"a\"\n2 \"a\"\nend\n", {{"a", 2}}},
        DamagedFile{"MalformedEntries",
                    kHeader + "1 \"bad \\q escape\"\n2 \"raw\ttab\"\n3 \"\xff raw byte\"\n"
                              "4 \"unterminated\n5 \"x\" trailing\n+6 \"plus\"\n 7 \"lead\"\n"
                              "8 \"\\x4\"\n9\"no space\"\n10 \"ok\"\nend\n",
                    {{"ok", 10}}},
        DamagedFile{"WindowsLineBreaksCut", "pimbletot-prefs 1\r\n1 \"a\"\r\n2 \"b", {{"a", 1}}},
        DamagedFile{"NulInALine", kHeader + "1 \"a\"\n2 \"b\0\"\n\0\n3 \"c\"\nend\n"s, {{"a", 1}, {"c", 3}}},
        DamagedFile{"EntriesAfterEnd", kHeader + "1 \"a\"\nend\n2 \"b\"\n", {{"a", 1}, {"b", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Interrupted writes ------------------------------------------------------------------------

TEST_F(FilePreferencesTest, IgnoresAndRemovesAStaleStagingFile) {
  { FilePreferences(path_).setInt("kept", 4); }
  const std::string staging = path_ + ".tmp";
  // The leftover holds a complete line with a different value for "kept"; reading 5 below would
  // mean it had been taken for real data.
  writeBytes(staging, kHeader + "5 \"kept\"\n6 \"half");
  FilePreferences reopened(path_);
  EXPECT_EQ(reopened.entries(), (Entries{{"kept", 4}}));
  EXPECT_TRUE(reopened.problems().empty()) << reopened.problems().front();
  EXPECT_FALSE(fs::exists(staging));
}

// ---- A disk that refuses writes ----------------------------------------------------------------

TEST_F(FilePreferencesTest, UnusableFolderKeepsValuesInMemoryWithoutThrowing) {
  // A plain file in the place of a folder makes the path unusable for every user, root included,
  // which permission bits would not.
  writeBytes(dir_ / "not-a-folder", "x");
  FilePreferences prefs((dir_ / "not-a-folder" / "prefs.txt").string());
  for (int32_t i = 1; i <= 20; ++i) {
    ASSERT_NO_THROW(prefs.setInt("score", i));
    EXPECT_FALSE(prefs.flush());
  }
  EXPECT_EQ(prefs.getInt("score"), 20);
  EXPECT_EQ(prefs.problems().size(), 1u) << "the same failure is logged once";
}

TEST_F(FilePreferencesTest, FailedWriteLeavesThePreviousFileWholeAndALaterWriteCatchesUp) {
  { FilePreferences(path_).setInt("a", 1); }
  const std::string before = readBytes(path_);
  const std::string staging = path_ + ".tmp";
  fs::create_directory(staging);  // a folder where the staging file must go makes every write fail

  FilePreferences prefs(path_);
  ASSERT_NO_THROW(prefs.setInt("a", 2));
  ASSERT_NO_THROW(prefs.setInt("b", 3));
  EXPECT_FALSE(prefs.flush());
  // Memory runs ahead of the disk here: the store gives the new values while the file still holds
  // a = 1.
  EXPECT_EQ(prefs.entries(), (Entries{{"a", 2}, {"b", 3}}));
  EXPECT_FALSE(prefs.problems().empty());
  EXPECT_EQ(readBytes(path_), before);

  fs::remove(staging);
  // Only "c" changes, but a save writes the whole map, so "a" and "b" from the failed saves land
  // with it.
  prefs.setInt("c", 4);
  EXPECT_TRUE(prefs.flush());
  EXPECT_EQ(FilePreferences(path_).entries(), (Entries{{"a", 2}, {"b", 3}, {"c", 4}}));
}

TEST_F(FilePreferencesTest, UnreadableFileIsNeverWrittenOverEvenWhenTheRewriteFails) {
  const std::string damaged = "garbage\n";
  writeBytes(path_, damaged);
  fs::create_directory(path_ + ".tmp");
  FilePreferences prefs(path_);
  prefs.setInt("a", 1);
  EXPECT_FALSE(prefs.flush());
  // The damaged bytes must now exist under both names, so setting a file aside can't move it away:
  // with the rewrite blocked, nothing would be left at path_.
  EXPECT_EQ(readBytes(path_), damaged);
  const auto aside = setAsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), damaged);
}

// ---- What a save asks of the disk ----------------------------------------------------------------

using Step = test::RecordingDisk::Step;

// Without both syncs a power cut right after the save can bring the file back empty.
TEST_F(FilePreferencesTest, ASaveSyncsTheStagingFileBeforeTheRenameAndTheFolderAfterIt) {
  test::RecordingDisk disk;
  FilePreferences prefs(path_, disk);
  // Opening the store may already have used the disk; clearing leaves just the calls of this one
  // save.
  disk.clearSteps();
  prefs.setInt("a", 1);
  ASSERT_TRUE(prefs.flush());
  const std::string staging = path_ + ".tmp", dir = dir_.string();
  // The list is compared whole, so an extra, missing or reordered call fails. Syncing the staging
  // file first means the rename never points at unwritten data; syncing the folder afterwards
  // makes the rename itself last.
  EXPECT_EQ(disk.steps(), (std::vector<Step>{{"open", staging, true},
                                             {"write", staging, true},
                                             {"fsync", staging, true},
                                             {"close", staging, true},
                                             {"rename", staging + " -> " + path_, true},
                                             {"open", dir, true},
                                             {"fsync", dir, true},
                                             {"close", dir, true}}));
}

TEST_F(FilePreferencesTest, ASaveRefusedAtAnyStepIsNeverReportedAsDoneAndLeavesTheFileAsItWas) {
  { FilePreferences(path_).setInt("a", 1); }
  const std::string before = readBytes(path_);
  const struct {
    const char* call;
    int error;
  } cases[] = {{"open", EROFS}, {"write", ENOSPC}, {"fsync", EIO}, {"rename", EROFS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    test::RecordingDisk disk;
    disk.fail(c.call, c.error);
    // The last argument is the wait between retries; an hour keeps a retry from happening during
    // the checks. The disk is declared before the store because the store uses it until its
    // destructor is done, and locals are destroyed in reverse order.
    FilePreferences prefs(path_, disk, std::chrono::hours(1));
    prefs.setInt("a", 2);
    EXPECT_FALSE(prefs.flush());
    EXPECT_EQ(prefs.getInt("a"), 2);
    EXPECT_EQ(readBytes(path_), before);
    // For every case but "open" the staging file had been created when the call failed, so the
    // failed save has to remove it.
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
    const std::vector<std::string> problems = prefs.takeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(std::strerror(c.error)), std::string::npos) << problems[0];
  }
}

// A full disk and a read-only folder: nothing else changes, yet the values land once the disk
// takes them again, and the refusal is logged once however often it was tried meanwhile.
TEST_F(FilePreferencesTest, ARefusedSaveIsTriedAgainUntilItLands) {
  const struct {
    const char* name;
    const char* call;
    int error;
  } cases[] = {{"full disk", "write", ENOSPC}, {"read-only folder", "open", EROFS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case ended with a successful save, which would spoil the check that the file
    // doesn't exist yet.
    fs::remove(path_);
    test::RecordingDisk disk;
    disk.fail(c.call, c.error);
    FilePreferences prefs(path_, disk, std::chrono::milliseconds(10));
    prefs.setInt("level", 3);
    EXPECT_FALSE(prefs.flush());
    const auto refusedSaves = [&] {
      // One copy is taken so that begin() and end() belong to the same list while retries go on
      // adding steps.
      const std::vector<Step> steps = disk.steps();
      return std::count_if(steps.begin(), steps.end(), [](const Step& s) { return !s.ok; });
    };
    // Polls for at most 500 waits of 10 ms, about 5 s, and goes on as soon as four refusals are
    // seen. No value is set meanwhile, so the repeats come from the store itself.
    for (int wait = 0; wait < 500 && refusedSaves() < 4; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(refusedSaves(), 4) << "no retries while nothing changed";
    EXPECT_FALSE(fs::exists(path_));
    const std::vector<std::string> problems = prefs.takeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(std::strerror(c.error)), std::string::npos) << problems[0];

    // From here on the disk accepts writes, and again nothing is set: a retry alone must bring the
    // file into being.
    disk.heal();
    for (int wait = 0; wait < 500 && !fs::exists(path_); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(FilePreferences(path_, systemDisk()).entries(), (Entries{{"level", 3}}));
    EXPECT_TRUE(prefs.flush());
    // The earlier takeProblems() emptied the list, and neither the later refusals nor the save
    // that landed may add to it.
    EXPECT_TRUE(prefs.takeProblems().empty());
  }
}

// ---- Where the file lives ----------------------------------------------------------------------

class DefaultPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied because a later setenv() may invalidate the pointer from getenv().
      // Unset is kept apart from empty, so TearDown() can restore either.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) set(name.c_str(), value);
  }
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DefaultPathTest, FollowsXdgDataHomeThenHome) {
  struct Case {
    // Here nullopt means the variable is unset, which is a different case from an empty string.
    std::optional<std::string> dataHome, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/data", "/home/kid", "/data/pimbletot/prefs.txt"},
      {std::nullopt, "/home/kid", "/home/kid/.local/share/pimbletot/prefs.txt"},
      {"", "/home/kid", "/home/kid/.local/share/pimbletot/prefs.txt"},
      {"relative/dir", "/home/kid", "/home/kid/.local/share/pimbletot/prefs.txt"},
      {std::nullopt, std::nullopt, ""},
  };
  // Both variables are set or unset for every case, so nothing carries over from the one before.
  // An empty or relative XDG_DATA_HOME counts as missing and HOME is used; with neither, the path
  // is empty.
  for (const Case& c : cases) {
    set("XDG_DATA_HOME", c.dataHome);
    set("HOME", c.home);
    EXPECT_EQ(defaultPreferencesPath(), c.expected)
        << c.dataHome.value_or("(unset)") << " / " << c.home.value_or("(unset)");
  }
}

}  // namespace
}  // namespace pimble
