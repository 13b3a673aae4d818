// Sound on SDL_mixer through SDL's dummy sound driver: a channel per voice, loops, stops that
// only reach their own voice, volume, the global pause, and sounds decoded once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "device/sdl/sdl_mixer_audio.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

// A 16-bit mono WAV of a soft tone.
std::string toneWav(double seconds) {
  // Both sizes follow from the length: 5 s gives 220500 samples and 441000 bytes, 0.05 s gives
  // 2205 samples and 4410 bytes.
  const uint32_t rate = 44100, samples = uint32_t(seconds * rate), bytes = samples * 2;
  std::string wav;
  // The value's bytes go in as they lie in memory, so the WAV's little-endian fields come out
  // right on a little-endian host.
  auto u32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
  // The comma operator runs these left to right, which keeps the header fields in file order. The
  // RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is the 36 added to the
  // data.
  wav += "RIFF", u32(36 + bytes), wav += "WAVEfmt ", u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2),
      u16(16), wav += "data", u32(bytes);
  // Going through int16_t first matters: converting a negative double straight to an unsigned type
  // is undefined. A step of 0.05 radians a sample is about 351 Hz.
  for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(3000 * std::sin(i * 0.05))));
  return wav;
}

// Opens a fresh mixer for each test over a folder of its own. Members are destroyed in reverse
// order, so the mixer goes before the folder its clips point into, and the next test can open one
// again.
class MixerAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before open(), since SDL picks its driver when audio starts; the 1 replaces a
    // value already set.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir.write("long.wav", toneWav(5));
    dir.write("short.wav", toneWav(0.05));
    dir.write("bad.wav", "RIFF nonsense");
    longClip.path = dir.file("long.wav");
    shortClip.path = dir.file("short.wav");
    badClip.path = dir.file("bad.wav");
    std::string error;
    audio = SdlMixerAudio::open(error);
    ASSERT_TRUE(audio) << error;
  }
  testing::TempDir dir;
  AudioClip longClip, shortClip, badClip;
  std::unique_ptr<SdlMixerAudio> audio;
};

TEST_F(MixerAudio, EachVoicePlaysOnItsOwnChannelAndStopsAlone) {
  const int a = audio->play(longClip, 1, false), b = audio->play(longClip, 0.5f, false);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio->sounding(a));
  EXPECT_TRUE(audio->sounding(b));
  audio->stop(a);
  EXPECT_FALSE(audio->sounding(a));
  EXPECT_TRUE(audio->sounding(b));
  EXPECT_EQ(audio->loadedSounds(), 1u) << "one file, decoded once for both voices";
}

// A whole game's sounds do not all stay decoded: past the budget the least recently started
// go, but never one that plays (a loop started first goes on through all the others).
TEST_F(MixerAudio, DecodedSoundsAreKeptWithinABudgetButNeverWhilePlaying) {
  const int loop = audio->play(longClip, 1, true);
  ASSERT_GE(loop, 0);
  // With only the loop loaded, the total is the size of one decoded clip.
  const size_t oneSound = audio->loadedBytes();
  ASSERT_GT(oneSound, size_t(0));
  // Twice the budget's worth, plus two for the rounding down: if ten sounds fit, 22 are played.
  const int sounds = int(2 * SdlMixerAudio::kKeptBytes / oneSound) + 2;
  for (int i = 0; i < sounds; ++i) {
    AudioClip clip;
    clip.path = dir.file("tone" + std::to_string(i) + ".wav");
    dir.write("tone" + std::to_string(i) + ".wav", toneWav(5));
    const int voice = audio->play(clip, 1, false);
    ASSERT_GE(voice, 0) << i;
    // Stopped at once so that it may be dropped; only the loop has to stay.
    audio->stop(voice);
    EXPECT_LE(audio->loadedBytes(), SdlMixerAudio::kKeptBytes + oneSound) << i;
  }
  EXPECT_LT(audio->loadedSounds(), size_t(sounds));
  EXPECT_TRUE(audio->sounding(loop));
  EXPECT_GE(audio->play(longClip, 1, false), 0) << "the loop's sound, still loaded";
}

TEST_F(MixerAudio, AnOldVoiceIdNeverStopsTheSoundThatReusedItsChannel) {
  const int old = audio->play(longClip, 1, false);
  audio->stop(old);
  const int reuse = audio->play(longClip, 1, false);
  ASSERT_GE(reuse, 0);
  ASSERT_NE(reuse, old);
  audio->stop(old);
  audio->setVolume(old, 0);
  EXPECT_TRUE(audio->sounding(reuse));
}

TEST_F(MixerAudio, ShortSoundsEndLoopsGoOnAndThePauseHoldsEverything) {
  const int once = audio->play(shortClip, 1, false), looped = audio->play(shortClip, 1, true);
  // Eight times the clip's 50 ms, which leaves room for buffering.
  SDL_Delay(400);
  EXPECT_FALSE(audio->sounding(once));
  EXPECT_TRUE(audio->sounding(looped));
  audio->setPaused(true);
  const int whilePaused = audio->play(shortClip, 1, false);
  SDL_Delay(300);
  EXPECT_TRUE(audio->sounding(whilePaused)) << "held by the pause, not finished";
  audio->setPaused(false);
  SDL_Delay(400);
  EXPECT_FALSE(audio->sounding(whilePaused));
  audio->stop(looped);
  EXPECT_FALSE(audio->sounding(looped));
}

TEST_F(MixerAudio, MoreVoicesThanChannelsGetMoreChannels) {
  std::vector<int> voices;
  // The clip lasts 5 s, so the first voices are still playing when the last is started and
  // checked.
  for (int i = 0; i < 40; ++i) voices.push_back(audio->play(longClip, 0.1f, false));
  for (int v : voices) EXPECT_TRUE(audio->sounding(v)) << v;
}

TEST_F(MixerAudio, ASoundThatCannotBeDecodedIsRefusedOnceAndForAll) {
  EXPECT_LT(audio->play(badClip, 1, false), 0);
  EXPECT_LT(audio->play(badClip, 1, false), 0);
  AudioClip missing;
  missing.path = dir.file("missing.wav");
  EXPECT_LT(audio->play(missing, 1, false), 0);
  // A refusal leaves the mixer able to play good files.
  EXPECT_GE(audio->play(shortClip, 1, false), 0);
}

TEST_F(MixerAudio, OnlyOneMixerIsOpenAtATime) {
  std::string error;
  // The fixture's own mixer is the one already open.
  EXPECT_FALSE(SdlMixerAudio::open(error));
  EXPECT_NE(error.find("already open"), std::string::npos);
}

// Uses no fixture, whose SetUp would open a mixer first. The driver name set here outlasts the
// test, but SetUp puts the dummy back.
TEST(MixerAudioDevice, WithoutASoundDeviceTheGameGoesOnSilently) {
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_FALSE(SdlMixerAudio::open(error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace pimble
