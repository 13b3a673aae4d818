// Audio players: when a sound counts as playing, delayed starts, the global pause, stopping with
// the object, what reaches the backend and the journal; and reading clip lengths from files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/text_table.h"
#include "engine/media/audio_clip_length.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/registry.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

using Kind = AudioCall::Kind;
// Drives AudioSource through a test engine with a recording backend, then reads clip lengths from
// WAV and Ogg files. The audio tests build an AudioRig, act on its source, run frames of this
// length, and look at isPlaying, the journal of started sounds and the calls the backend received.
// Clip ends and delayed starts are noticed at frame updates, so the run times stop clearly before
// or after the moment under test. The length tests write bytes into a temporary folder and pass
// the path to clipLengthSeconds.
constexpr float kFrame = 0.1f;

// The path leads to no file: these tests need only the name and the length. A length of 0 stands
// for unknown.
std::shared_ptr<AudioClip> makeClip(float length, std::string name = "sounds/ding.wav") {
  return std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .path = "/nowhere/ding.wav", .length = length});
}

// An engine with a recording backend and one object "room/speaker" carrying a source.
struct AudioRig {
  // Must be declared before t: members are initialized in this order, and services() assigns this
  // pointer while t is being built. It stays null without a backend.
  std::shared_ptr<AudioCallLog> backend;
  TestEngine t;
  Object* room = nullptr;
  Object* speaker = nullptr;
  AudioSource* source = nullptr;

  // The objects are made in the body because they need the running engine. The source starts with
  // a one-second clip and is silent until a test plays it.
  explicit AudioRig(bool withBackend = true, const std::string& language = "")
      : t(services(withBackend, backend, language)) {
    room = &t->createObject("room");
    speaker = &room->addChild("speaker");
    source = &speaker->addComponent<AudioSource>();
    source->clip = makeClip(1.0f);
  }
  // Builds what the engine is constructed from and hands the backend's log out through the
  // reference. An empty language leaves the engine without a text table.
  static EngineServices services(bool withBackend, std::shared_ptr<AudioCallLog>& log, const std::string& language) {
    EngineServices s;
    if (!language.empty()) {  // the words, in the languages a line has takes in and one it lacks
      std::string error;
      const nlohmann::json words = {{"en", {{"hi", "Hi"}}}, {"es", {{"hi", "Hola"}}}, {"fr", {{"hi", "Salut"}}}};
      s.texts = std::make_shared<const TextTable>(TextTable::fromJson(words, "texts", error));
      s.language = language;
    }
    if (withBackend) {
      auto backend = std::make_unique<RecordingAudioBackend>();
      // The log is taken before the move, since the engine owns the backend afterwards; the shared
      // pointer lets the test go on reading the calls.
      log = backend->log();
      s.audio = std::move(backend);
    }
    return s;
  }
  void run(double seconds) { t.run(seconds, kFrame); }
  const std::vector<Journal::Sound>& sounds() { return t->journal().sounds; }
};

TEST(AudioSource, PlayingLastsAsLongAsTheClipUnlessLooping) {
  struct Case {
    const char* name;
    float length;
    bool loop;
    double before, after;  // real seconds run, then more seconds run
    bool playingBefore, playingAfter;
  };
  // With no time run before the first check, a clip of unknown length still counts as playing; one
  // frame of 0.1 s later it has ended, unless it loops.
  const Case cases[] = {
      {"one second clip", 1.0f, false, 0.9, 0.2, true, false},
      {"looping clip keeps going", 1.0f, true, 0.9, 5.0, true, true},
      {"unknown length ends at the next update", 0.0f, false, 0.0, kFrame, true, false},
      {"unknown length looping never ends", 0.0f, true, 0.0, 5.0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioRig rig;
    rig.source->clip = makeClip(c.length);
    rig.source->loop = c.loop;
    rig.source->play();
    rig.run(c.before);
    EXPECT_EQ(rig.source->isPlaying(), c.playingBefore);
    rig.run(c.after);
    EXPECT_EQ(rig.source->isPlaying(), c.playingAfter);
    EXPECT_EQ(rig.backend->sounding.empty(), !c.playingAfter) << "the voice ends with the sound";
  }
}

// Scale 0 stops game time, yet the one-second clip still plays at 0.9 s and has ended at 1.1 s of
// real time.
TEST(AudioSource, ClipEndsInRealTimeWhateverTheTimeScale) {
  AudioRig rig;
  rig.t->setTimeScale(0);
  rig.source->play();
  rig.run(0.9);
  EXPECT_TRUE(rig.source->isPlaying());
  rig.run(0.2);
  EXPECT_FALSE(rig.source->isPlaying());
}

TEST(AudioSource, StartIsRecordedAndHandedToTheBackend) {
  AudioRig rig;
  rig.run(0.5);
  rig.source->volume = 0.25f;
  rig.source->loop = true;
  rig.source->play();
  // No frame has run since play(), so the journal entry and the backend call must both have been
  // made inside it.
  ASSERT_EQ(rig.sounds().size(), 1u);
  EXPECT_DOUBLE_EQ(rig.sounds()[0].time, rig.t->time().time);
  EXPECT_EQ(rig.sounds()[0].object, "room/speaker");
  EXPECT_EQ(rig.sounds()[0].clip, "sounds/ding.wav");
  EXPECT_TRUE(rig.sounds()[0].loop);
  ASSERT_EQ(rig.backend->calls.size(), 1u);
  const AudioCall& call = rig.backend->calls[0];
  EXPECT_EQ(call.kind, Kind::Play);
  EXPECT_EQ(call.clip, "sounds/ding.wav");
  EXPECT_FLOAT_EQ(call.volume, 0.25f);
  EXPECT_TRUE(call.loop);
}

// The take that is picked decides when the sound ends, not the line's own length of 1 s. In es the
// sound still plays at 1.9 s and has ended at 2.1 s; in fr the wordless sound still plays at 0.4 s
// and has ended at 0.6 s.
TEST(AudioSource, ALineIsHeardInTheWordsLanguageForAsLongAsThatTakeLasts) {
  struct Case {
    const char* language;
    const char* heard;
    double lasts;
  };
  const Case cases[] = {
      {"es", "sounds/voice/es/hello.ogg", 2.0},
      {"fr", "sounds/voice/wordless/giggle.ogg", 0.5},  // no French take
      {"en", "sounds/voice/en/hello.ogg", 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    AudioRig rig(true, c.language);
    auto line = makeClip(1.0f, "sounds/hello.ogg");
    // Takes are keyed by language. There is none for fr, which sends that case to the wordless
    // sound.
    line->takes["en"] = makeClip(1.0f, "sounds/voice/en/hello.ogg");
    line->takes["es"] = makeClip(2.0f, "sounds/voice/es/hello.ogg");
    line->wordless = makeClip(0.5f, "sounds/voice/wordless/giggle.ogg");
    rig.source->clip = line;
    rig.source->play();
    ASSERT_EQ(rig.backend->calls.size(), 1u);
    EXPECT_EQ(rig.backend->calls[0].clip, c.heard);
    ASSERT_EQ(rig.sounds().size(), 1u);
    EXPECT_EQ(rig.sounds()[0].clip, "sounds/hello.ogg") << "the journal names the line the scene asked for";
    rig.run(c.lasts - 0.1);
    EXPECT_TRUE(rig.source->isPlaying());
    rig.run(0.2);
    EXPECT_FALSE(rig.source->isPlaying());
  }
}

TEST(AudioSource, PlayAgainRestartsFromTheBeginning) {
  AudioRig rig;
  rig.source->play();
  rig.run(0.6);
  rig.source->play();
  // This is 1.2 s after the first start but only 0.6 s into the second, so the clip is still
  // playing; the 0.5 s that follow bring it to 1.1 s.
  rig.run(0.6);
  EXPECT_TRUE(rig.source->isPlaying()) << "the clock started over";
  rig.run(0.5);
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_EQ(rig.sounds().size(), 2u);
  // Guards the indexing below. The expected order is Play, Stop, Play: the old voice ends before
  // the new one begins.
  ASSERT_GE(rig.backend->calls.size(), 3u);
  EXPECT_EQ(rig.backend->calls[1].kind, Kind::Stop);
  EXPECT_EQ(rig.backend->calls[1].voice, rig.backend->calls[0].voice) << "the first voice is cut off";
  EXPECT_EQ(rig.backend->calls[2].kind, Kind::Play);
}

TEST(AudioSource, StopEndsTheSoundAndCancelsADelayedStart) {
  AudioRig rig;
  rig.source->play();
  rig.source->stop();
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_TRUE(rig.backend->sounding.empty());

  rig.source->playDelayed(0.5f);
  rig.source->stop();
  // Runs well past the 0.5 s delay, so a start that was not cancelled would show. The one sound in
  // the journal is from the first play().
  rig.run(1.0);
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_EQ(rig.sounds().size(), 1u) << "the delayed start never happened";
}

TEST(AudioSource, DelayedStartHappensAfterTheDelayInRealTime) {
  AudioRig rig;
  rig.t->setTimeScale(0.5f);  // the delay runs on real time; the journal notes game time
  rig.source->playDelayed(0.25f);
  EXPECT_TRUE(rig.source->isPlaying()) << "a waiting source counts as playing";
  rig.run(0.2);
  EXPECT_TRUE(rig.sounds().empty());
  EXPECT_TRUE(rig.backend->calls.empty());
  rig.run(0.1);
  ASSERT_EQ(rig.sounds().size(), 1u);
  // The start falls in the third frame, at 0.3 s of real time, which at half speed is 0.15 s of
  // game time.
  EXPECT_NEAR(rig.sounds()[0].time, 0.15, 1e-5);
  EXPECT_EQ(rig.backend->count(Kind::Play), 1u);
  // The clip's second runs from the moment the delay ran out (0.25 s), not from the call.
  rig.run(0.9);
  // Now 1.2 s after the call; the clip ends at 0.25 + 1 = 1.25 s, so the frame that reaches 1.3 s
  // is the first to find it over.
  EXPECT_TRUE(rig.source->isPlaying());
  rig.run(0.1);
  EXPECT_FALSE(rig.source->isPlaying());
}

TEST(AudioSource, NonPositiveDelayStartsAtOnce) {
  // NaN needs its own case because each ordered comparison with it is false, so a plain test for
  // delay <= 0 would miss it. No frame is run: the start must happen inside the call.
  for (float delay : {0.f, -1.f, std::nanf("")}) {
    AudioRig rig;
    rig.source->playDelayed(delay);
    EXPECT_EQ(rig.sounds().size(), 1u) << delay;
  }
}

TEST(AudioPause, FreezesClipEndsAndDelays) {
  AudioRig rig;
  // A second source, so that one pause covers a clip that is sounding and a delay that is still
  // running.
  AudioSource& later = rig.speaker->addChild("later").addComponent<AudioSource>();
  later.clip = makeClip(1.0f, "sounds/later.wav");
  rig.source->play();
  later.playDelayed(0.5f);
  // The clip has now used 0.3 s of its 1 s, and the delay 0.3 s of its 0.5 s.
  rig.run(0.3);

  rig.t->audio().setPaused(true);
  EXPECT_TRUE(rig.backend->paused);
  rig.run(5.0);
  EXPECT_TRUE(rig.source->isPlaying());
  EXPECT_TRUE(later.isPlaying());
  EXPECT_EQ(rig.sounds().size(), 1u) << "the delay stood still";

  rig.t->audio().setPaused(false);
  EXPECT_FALSE(rig.backend->paused);
  // Counted without the pause, 0.6 s have passed: the 0.5 s delay has run out and the first clip
  // has 0.4 s left.
  rig.run(0.3);
  EXPECT_EQ(rig.sounds().size(), 2u);
  EXPECT_TRUE(rig.source->isPlaying());
  rig.run(0.5);
  EXPECT_FALSE(rig.source->isPlaying()) << "0.3 s before and 0.8 s after the pause";
  // Started 0.5 s into the unpaused time, it has played for about 0.6 s of its second.
  EXPECT_TRUE(later.isPlaying());
  // The pause reaches the backend as one call for the whole output, although two sources were
  // active.
  EXPECT_EQ(rig.backend->count(Kind::Pause), 1u);
  EXPECT_EQ(rig.backend->count(Kind::Resume), 1u);
}

TEST(AudioPause, StartAskedForDuringThePauseWaitsForTheResume) {
  AudioRig rig;
  rig.t->audio().setPaused(true);
  rig.t->audio().setPaused(true);  // a second call changes nothing
  rig.source->play();
  EXPECT_TRUE(rig.source->isPlaying());
  rig.run(2.0);
  EXPECT_TRUE(rig.sounds().empty());
  EXPECT_EQ(rig.backend->count(Kind::Play), 0u);
  rig.t->audio().setPaused(false);
  rig.run(kFrame);
  ASSERT_EQ(rig.sounds().size(), 1u);
  // Game time runs on while audio is paused: after 2.0 s of pause the sound starts in the next
  // frame, at 2.1 s.
  EXPECT_NEAR(rig.sounds()[0].time, 2.1, 1e-5);
  rig.run(0.9);
  // The clip's second is counted from the real start, so none of it was used up by the 2 s of
  // waiting.
  EXPECT_TRUE(rig.source->isPlaying());
  EXPECT_EQ(rig.backend->count(Kind::Pause), 1u);
}

// Six ways to lose a source, three of which leave it alive. Each must end the voice with exactly
// one Stop, including when a parent is the cause.
TEST(AudioSource, SoundStopsWhenItsObjectOrItGoesAway) {
  struct Case {
    const char* name;
    std::function<void(AudioRig&)> act;
    bool sourceRemains;
  };
  const Case cases[] = {
      {"object deactivated", [](AudioRig& r) { r.speaker->setActive(false); }, true},
      {"parent deactivated", [](AudioRig& r) { r.room->setActive(false); }, true},
      {"component disabled", [](AudioRig& r) { r.source->setEnabled(false); }, true},
      {"object destroyed", [](AudioRig& r) { r.t->destroy(r.speaker); }, false},
      {"parent destroyed", [](AudioRig& r) { r.t->destroy(r.room); }, false},
      {"component destroyed", [](AudioRig& r) { r.t->destroy(r.source); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioRig rig;
    // A looping sound cannot run out, so an empty backend can only come from the stop under test.
    rig.source->loop = true;
    rig.source->play();
    // The handle turns false once the component is gone; the raw pointer in the rig would dangle
    // and could not be asked.
    Handle<AudioSource> source = rig.source;
    c.act(rig);
    // One frame gives destruction time to take effect before the checks.
    rig.run(kFrame);
    EXPECT_TRUE(rig.backend->sounding.empty());
    EXPECT_EQ(rig.backend->count(Kind::Stop), 1u);
    ASSERT_EQ(bool(source), c.sourceRemains);
    if (source) {
      EXPECT_FALSE(source->isPlaying());
    }
  }
}

// Switching the object back on must not revive the waiting start: 1 s passes in all, well past the
// 0.2 s delay, and no sound is recorded.
TEST(AudioSource, DelayedStartIsCancelledByDeactivation) {
  AudioRig rig;
  rig.source->playDelayed(0.2f);
  rig.speaker->setActive(false);
  rig.run(0.5);
  rig.speaker->setActive(true);
  rig.run(0.5);
  EXPECT_TRUE(rig.sounds().empty());
  EXPECT_FALSE(rig.source->isPlaying());
}

TEST(AudioSource, SwitchedOffOrClipLessSourceDoesNotPlay) {
  AudioRig rig;
  rig.speaker->setActive(false);
  // Refused because the object is off. The request is not remembered, so switching the object on
  // again starts nothing.
  rig.source->play();
  rig.speaker->setActive(true);
  rig.source->clip = nullptr;
  // Refused for another reason: the object is on but has no clip. Together with the first refusal
  // this makes the two log lines.
  rig.source->play();
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_TRUE(rig.sounds().empty());
  EXPECT_EQ(rig.t->journal().log.size(), 2u) << "each refusal says why";
}

TEST(AudioSource, PlayOnAwakePlaysEachTimeItIsSwitchedOn) {
  AudioRig rig;
  Object& fresh = rig.t->createObject("jingle");
  // The object is off while the component is added and set up, so the clip and playOnAwake are in
  // place before it is switched on.
  fresh.setActive(false);
  AudioSource& source = fresh.addComponent<AudioSource>();
  source.clip = makeClip(1.0f);
  source.playOnAwake = true;
  fresh.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  // No frame runs between the switches, so each one takes effect at once, and the second start
  // comes while the first clip has time left.
  fresh.setActive(false);
  fresh.setActive(true);
  EXPECT_EQ(rig.sounds().size(), 2u);
  EXPECT_EQ(rig.sounds()[1].object, "jingle");
}

TEST(AudioSource, VolumeChangesReachTheBackendOnceEach) {
  AudioRig rig;
  rig.source->play();
  // A frame with the volume unchanged sends nothing, as the Play call already carried it.
  rig.run(kFrame);
  rig.source->volume = 0.5f;
  // Several frames pass after one change, and still only one Volume call may come of it.
  rig.run(0.3);
  rig.source->volume = 7.f;  // the device takes 0..1
  rig.run(kFrame);
  std::vector<float> sent;
  for (const AudioCall& c : rig.backend->calls)
    if (c.kind == Kind::Volume) sent.push_back(c.volume);
  // Exact equality covers both rules: one call for each change, and 7 arrives limited to 1.
  EXPECT_EQ(sent, (std::vector<float>{0.5f, 1.f}));
}

// Pausing, a volume change and the clip's end must all work with no backend to call. The end comes
// from the source's own clock: 1.1 s after the pause is over the one-second clip has run out.
TEST(AudioSource, WithoutABackendTheGameIsSilentButRecorded) {
  AudioRig rig(false);
  EXPECT_EQ(rig.t->audio().backend(), nullptr);
  rig.source->play();
  rig.t->audio().setPaused(true);
  rig.source->volume = 0.2f;
  rig.run(0.5);
  rig.t->audio().setPaused(false);
  rig.run(1.1);
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_EQ(rig.sounds().size(), 1u);
}

// When the backend refuses a sound, the source still keeps time and ends after its second. It
// holds no voice, so there is nothing to send a Stop for.
TEST(AudioSource, RefusedVoiceIsRecordedAndNeverStopped) {
  AudioRig rig;
  rig.backend->refusePlays = true;
  rig.source->play();
  rig.run(1.1);
  EXPECT_EQ(rig.sounds().size(), 1u);
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_EQ(rig.backend->count(Kind::Stop), 0u);
}

// Scene data finds the component, its fields and its methods by string. The method names begin
// with a capital there, unlike the C++ ones, so renaming either side must keep these strings
// working.
TEST(AudioSource, SceneDataReachesItByName) {
  AudioRig rig;
  const ClassInfo* info = rig.t->registry().find("AudioSource");
  ASSERT_NE(info, nullptr);
  for (const char* field : {"clip", "volume", "loop", "playOnAwake"})
    EXPECT_NE(info->findField(field), nullptr) << field;
  EXPECT_TRUE(rig.t->callMethod(*rig.source, "Play"));
  EXPECT_TRUE(rig.source->isPlaying());
  EXPECT_TRUE(rig.t->callMethod(*rig.source, "Stop"));
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_TRUE(rig.t->callMethod(*rig.source, "PlayDelayed", 0.5f));
  EXPECT_TRUE(rig.source->isPlaying());
  EXPECT_EQ(rig.sounds().size(), 1u) << "only the first call started a sound so far";
}

TEST(AudioSource, CloneCopiesSettingsButNotThePlayback) {
  AudioRig rig;
  rig.source->volume = 0.3f;
  rig.source->loop = true;
  rig.source->play();
  Object& copy = rig.t->instantiate(*rig.speaker);
  AudioSource* cloned = copy.getComponent<AudioSource>();
  ASSERT_NE(cloned, nullptr);
  // Compares pointers: the copy shares the same clip object and does not get one of its own.
  EXPECT_EQ(cloned->clip, rig.source->clip);
  EXPECT_FLOAT_EQ(cloned->volume, 0.3f);
  EXPECT_TRUE(cloned->loop);
  EXPECT_FALSE(cloned->isPlaying());
}

// --- clip lengths ------------------------------------------------------------------------------

class ClipLength : public ::testing::Test {
 protected:
  // The error_code overload does not throw, so a failed removal cannot fail a test.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // Writes the bytes to a new numbered file and returns its path. The names have no extension, so
  // a reader can tell the format only from the content.
  std::string write(const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(dir_);
    const std::string path = (dir_ / std::to_string(files_++)).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }
  // Gives an empty vector if the file cannot be opened; callers that index into the result must
  // check its size first.
  static std::vector<uint8_t> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The process id keeps test runs at the same time out of each other's folder.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("pimble_audio_test_" + std::to_string(::getpid()));
  int files_ = 0;
};

// Low byte first, as WAV files store numbers: 0x1234 becomes 34 12. Bits above the sixteenth are
// dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
// The low half goes first, so 44100, or 0xAC44, becomes 44 AC 00 00.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
// Copies exactly four characters and no terminator, so a tag must have at least four; "fmt " needs
// its space.
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The defaults describe one second of mono 16-bit sound. The cases use designated initializers,
// which must name the fields in the order declared here.
struct WavShape {
  uint32_t rate = 44100;
  uint16_t channels = 1, bits = 16;
  uint32_t frames = 44100;
  bool listChunkFirst = false;      // an odd-sized chunk before fmt, padded to even
  bool dataBeforeFormat = false;
  uint32_t declaredData = 0;        // 0: the real size
};

// Builds each chunk on its own, joins them in the order the shape asks for, and puts the RIFF
// header in front. In the default order the header is 44 bytes: 12 up to and including WAVE, 24
// for fmt and 8 for the data chunk's tag and size. The tests that damage bytes by index rely on
// this layout.
std::vector<uint8_t> makeWav(const WavShape& s) {
  // Bytes for one frame over all channels: stereo 24-bit gives 2 * 24 / 8 = 6.
  const uint16_t block = uint16_t(s.channels * s.bits / 8);
  const uint32_t dataBytes = s.frames * block;
  std::vector<uint8_t> fmt, data, list;
  putTag(fmt, "fmt ");
  // The size of the fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  put32(fmt, 16);
  put16(fmt, 1);
  put16(fmt, s.channels);
  put32(fmt, s.rate);
  put32(fmt, s.rate * block);
  put16(fmt, block);
  put16(fmt, s.bits);
  putTag(data, "data");
  put32(data, s.declaredData ? s.declaredData : dataBytes);
  // The real number of bytes is written whatever size was declared above, so the two can disagree
  // on purpose.
  data.resize(data.size() + dataBytes, 0x80);
  putTag(list, "LIST");
  // The size says 3 but four bytes follow: the pad byte is not counted, so a reader that skips
  // only 3 loses its place before fmt.
  put32(list, 3);
  list.insert(list.end(), {'a', 'b', 'c', 0});
  std::vector<uint8_t> body;
  putTag(body, "WAVE");
  if (s.listChunkFirst) body.insert(body.end(), list.begin(), list.end());
  const auto& firstChunk = s.dataBeforeFormat ? data : fmt;
  const auto& secondChunk = s.dataBeforeFormat ? fmt : data;
  body.insert(body.end(), firstChunk.begin(), firstChunk.end());
  body.insert(body.end(), secondChunk.begin(), secondChunk.end());
  std::vector<uint8_t> wav;
  putTag(wav, "RIFF");
  put32(wav, uint32_t(body.size()));
  wav.insert(wav.end(), body.begin(), body.end());
  return wav;
}

TEST_F(ClipLength, WavLengthComesFromFormatAndDataSizes) {
  struct Case {
    const char* name;
    WavShape shape;
    float seconds;
  };
  // Seconds are frames divided by rate, as in 11025 / 22050 = 0.5. In the streamed case the
  // declared size reaches past the end of the file, so the bytes really there must count: 8820
  // bytes / 2 = 4410 frames, or 0.1 s.
  const Case cases[] = {
      {"mono 16-bit", {}, 1.0f},
      {"stereo 8-bit at 22050", {.rate = 22050, .channels = 2, .bits = 8, .frames = 11025}, 0.5f},
      {"stereo 24-bit", {.rate = 48000, .channels = 2, .bits = 24, .frames = 12000}, 0.25f},
      {"padded chunk before fmt", {.frames = 4410, .listChunkFirst = true}, 0.1f},
      {"data chunk before fmt", {.frames = 4410, .dataBeforeFormat = true}, 0.1f},
      {"streamed: size left at all ones", {.frames = 4410, .declaredData = 0xffffffffu}, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(clipLengthSeconds(write(makeWav(c.shape))), c.seconds, 1e-5);
  }
}

TEST_F(ClipLength, OggVorbisLengthComesFromTheLastGranule) {
  // Made with: sox -n -r 44100 -c 1 tests/data/tone.ogg synth 0.5 sine 440
  EXPECT_NEAR(clipLengthSeconds(PIMBLE_TEST_DATA_DIR "/tone.ogg"), 0.5f, 1e-4);
}

TEST_F(ClipLength, UnreadableFilesReadAsZero) {
  std::vector<uint8_t> fmtTooShort = makeWav({});
  // Byte 16 is the lowest byte of the fmt size, after 12 bytes of RIFF header and the four-byte
  // tag.
  fmtTooShort[16] = 8;  // fmt chunk claims 8 bytes
  std::vector<uint8_t> zeroRate = makeWav({});
  // Clearing the two low bytes is enough for a rate of 0, since 44100 fits in 16 bits and the
  // upper two are 0 already.
  zeroRate[24] = zeroRate[25] = 0;
  // With no frames the data chunk is just its 8-byte header at the end of the file, so erasing 8
  // bytes removes the chunk entirely.
  std::vector<uint8_t> noData = makeWav({.frames = 0});
  noData.erase(noData.end() - 8, noData.end());  // the data chunk's header goes
  std::vector<uint8_t> hugeFmt = makeWav({});
  // The largest 32-bit size, which would also wrap around if added to an offset in 32-bit
  // arithmetic.
  hugeFmt[16] = hugeFmt[17] = hugeFmt[18] = hugeFmt[19] = 0xff;
  std::vector<uint8_t> ogg = read(PIMBLE_TEST_DATA_DIR "/tone.ogg");
  // Stops here if the fixture is missing or tiny, since the next lines write at fixed positions.
  ASSERT_GT(ogg.size(), 100u);
  std::vector<uint8_t> oggBadChecksum = ogg;
  // An Ogg page keeps its checksum in bytes 22 to 25, so changing one of them breaks the match
  // with the page's content.
  oggBadChecksum[22] ^= 0xff;
  std::vector<uint8_t> oggNotVorbis = ogg;
  oggNotVorbis[29] = 'X';  // "vorbis" → "Xorbis"; the checksum no longer fits either

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
      {"RIFF alone", {'R', 'I', 'F', 'F'}},
      {"RIFF but not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
      {"fmt chunk too short", fmtTooShort},
      {"sample rate 0", zeroRate},
      {"no data chunk", noData},
      {"fmt chunk size past the end", hugeFmt},
      {"OggS alone", {'O', 'g', 'g', 'S'}},
      {"ogg with a broken checksum", oggBadChecksum},
      {"ogg that is not vorbis", oggNotVorbis},
  };
  for (const Case& c : cases) EXPECT_EQ(clipLengthSeconds(write(c.bytes)), 0.f) << c.name;
  EXPECT_EQ(clipLengthSeconds((dir_ / "missing.wav").string()), 0.f);
  // The writes above have created the folder, so this opens a real directory and not just another
  // missing path.
  EXPECT_EQ(clipLengthSeconds(dir_.string()), 0.f) << "a folder";
}

// A file cut anywhere reads as 0 while its headers are incomplete, and never as longer than the
// whole file once they are there.
TEST_F(ClipLength, CutFilesNeverReadLongerThanTheWhole) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    size_t headerBytes;  // cuts shorter than this read as 0
    float whole;
  };
  const Case cases[] = {
      {"wav", makeWav({.frames = 2000}), 44, 2000 / 44100.f},
      {"ogg", read(PIMBLE_TEST_DATA_DIR "/tone.ogg"), 58, 0.5f},  // 58: the first page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tries each shorter length, from the empty file up to one byte less than the whole.
    for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
      const std::string path = write({c.bytes.begin(), c.bytes.begin() + cut});
      const float seconds = clipLengthSeconds(path);
      // At the limit itself, 44 bytes for the WAV, the headers are complete but no sample follows;
      // from there on only the range checks apply.
      if (cut < c.headerBytes) {
        EXPECT_EQ(seconds, 0.f) << cut;
      }
      EXPECT_GE(seconds, 0.f) << cut;
      // The small margin allows for float rounding in the division.
      EXPECT_LE(seconds, c.whole + 1e-6f) << cut;
      // Without this the folder would gather over 4000 files for the WAV alone.
      std::filesystem::remove(path);
    }
  }
}

TEST_F(ClipLength, GarbageBehindAKnownSignatureIsHarmless) {
  // A fixed start value makes each run produce the same bytes, so a failing round can be repeated.
  uint32_t state = 12345;
  auto next = [&] { return state = state * 1664525u + 1013904223u; };
  for (const char* magic : {"RIFF", "OggS"}) {
    for (int round = 0; round < 200; ++round) {
      std::vector<uint8_t> bytes(magic, magic + 4);
      const size_t size = next() % 600;
      // Takes the top byte, because the low bits of this kind of generator repeat after short
      // periods.
      for (size_t i = 0; i < size; ++i) bytes.push_back(uint8_t(next() >> 24));
      // Odd rounds get a valid form type at offset 8, so RIFF garbage passes that check and
      // reaches the chunk reading. Twelve bytes are needed for the copy to stay inside the vector.
      if (round % 2 && bytes.size() >= 12) std::copy_n("WAVE", 4, bytes.begin() + 8);
      const float seconds = clipLengthSeconds(write(bytes));
      EXPECT_TRUE(std::isfinite(seconds) && seconds >= 0) << magic << " round " << round;
    }
  }
}

}  // namespace
}  // namespace pimble::testing
