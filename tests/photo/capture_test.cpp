// The photo: its file name for a given clock, taking it through the photo camera, saving it as
// a 24-bit PNG, two saves in one second, a write that fails, closing the frame, the pause.
#include <gtest/gtest.h>

#include <set>

#include "flow/game_engine.h"
#include "photo/capture.h"
#include "photo/close_capture.h"
#include "photo/photo_name.h"
#include "photo/save_img.h"
#include "audio/sound_effect.h"
#include "engine/render/camera.h"
#include "engine/core/clock.h"
#include "engine/media/png.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble::testing {
namespace {

// Checks how a photo is named, taken, saved and closed. The name tests call `freePhotoPath` with a
// fixed moment and a predicate that plays the disk. The others build a `PhotoScene`, press with
// `onPointerDown()`, then save or close, and read the outcome from the scene's objects, the
// engine's sound journal and the device's list of written files. A press must come before a save,
// since the photo it takes is what gets written. The device's `holdAside` and `refuseWrites`
// decide when and whether a write succeeds.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // `std::tm` counts years from 1900 and months from 0, so 2024 and 3 are stored as 124 and 2.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// The digits are hour, minute, second, month, day, year: 14:05:09 on 7 March 2024 gives 02 05 09
// 03 07 2024. Midnight and noon are both written as 12, and 02:05:09 gives the same name as
// 14:05:09, so names can clash even when the moments differ.
TEST(PhotoName, TwelveHourClockThenDateZeroPadded) {
  const auto none = [](const std::string&) { return false; };
  struct Case {
    std::tm moment;
    const char* path;
  } cases[] = {
      {at(2024, 3, 7, 14, 5, 9), "/mnt/sdcard/Pimbletot:_02050903072024.png"},
      {at(2024, 3, 7, 2, 5, 9), "/mnt/sdcard/Pimbletot:_02050903072024.png"},
      {at(2025, 12, 31, 0, 0, 0), "/mnt/sdcard/Pimbletot:_12000012312025.png"},
      {at(2025, 1, 1, 12, 59, 59), "/mnt/sdcard/Pimbletot:_12595901012025.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(freePhotoPath(c.moment, none), c.path);
}

// The plain name counts as the first, so numbering starts at -2. The search takes the first gap
// and does not continue from the highest number: with the plain name, -2, -3 and -5 taken the
// answer is -4, and with just -2 taken the plain name is still free.
TEST(PhotoName, ATakenNameGetsTheSmallestFreeNumber) {
  const std::string stem = "/mnt/sdcard/Pimbletot:_02050903072024";
  struct Case {
    std::set<std::string> taken;  // suffixes of the names already there
    const char* free;
  } cases[] = {
      {{""}, "-2"},
      {{"", "-2"}, "-3"},
      {{"", "-3"}, "-2"},
      {{"", "-2", "-3", "-5"}, "-4"},
      {{"-2"}, ""},
  };
  for (const Case& c : cases) {
    const auto isTaken = [&](const std::string& p) {
      for (const std::string& suffix : c.taken)
        if (p == stem + suffix + ".png") return true;
      return false;
    };
    EXPECT_EQ(freePhotoPath(at(2024, 3, 7, 14, 5, 9), isTaken), stem + c.free + ".png") << "free: " << c.free;
  }
  // When every name is reported as taken the search has to end with `nullopt` instead of running
  // on.
  EXPECT_EQ(freePhotoPath(at(2024, 3, 7, 14, 5, 9), [](const std::string&) { return true; }), std::nullopt);
}

// A red square on a blue stage, the photo camera over it, the frame and the buttons.
struct PhotoScene : GameEngine {
  Capture* capture;
  Object* frame;
  Object* buttons;
  Object* popup;
  Object* confetti;
  // The template for the effect is owned here and stays out of the scene, so `sparkles()` is 0
  // until a copy is made. Its initialiser may use `t` because the base class is constructed before
  // the members.
  std::unique_ptr<Object> sparkle = std::make_unique<Object>(*t, "Sparkle");

  // The clock is set so that the saved file names are known in advance, and drawing is on because
  // the tests read the photo's pixels.
  PhotoScene() : GameEngine({.clockAt = at(2024, 3, 7, 14, 5, 9), .draws = true}) {
    // The clips are filled in while the object is still outside the scene, so it is complete when
    // adopted.
    auto screen = std::make_unique<Object>(*t, "BGScreen");
    screen->addComponent<AudioSource>();
    auto& sounds = screen->addComponent<SoundEffect>();
    sounds.audio_Cap = clip("sounds/shutter.wav", 0.01f);
    sounds.audio_CapSucess = clip("sounds/saved.wav", 0.01f);
    t->adopt(std::move(screen));

    Object& red = make("Red");
    auto& square = red.addComponent<SpriteRenderer>();
    auto texture = std::make_shared<Texture>(100, 100);
    texture->setPixels(std::vector<Rgba>(100 * 100, Rgba{255, 0, 0, 255}));
    square.sprite = Sprite::make(texture);  // one unit across, at the origin

    Object& cameraObject = make("PhotoCamera");
    cameraObject.setLocalPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = 1;
    camera.aspect = 1;
    // Starts with no layer selected. The press test expects -1, every bit set, so the mask has to
    // be changed by the press itself.
    camera.cullingMask = 0;
    // The half-transparent blue makes the opaque corner pixel in the press test meaningful: alpha
    // has to come out as 255, not carried over from here.
    camera.backgroundColor = {0, 0, 1, 0.5f};

    buttons = &make("GrBT");
    frame = &make("Khunghinh");
    frame->setActive(false);
    Object& picture = make("Picture", frame);
    picture.addComponent<SpriteRenderer>();
    popup = &make("Popup");
    popup->setActive(false);

    // The capture button is a child of `buttons`, so hiding the buttons also makes the object that
    // holds `Capture` inactive, and destroying them takes `Capture` along. The tests of the held
    // write depend on this.
    Object& button = make("BtnCamera", buttons);
    capture = &button.addComponent<Capture>();
    capture->camera = &camera;
    capture->imgKhunghinh = picture.getComponent<SpriteRenderer>();
    // Width and height differ, so a photo with its sides swapped, or one taken at another size,
    // would be noticed.
    capture->renderTexture.texture = std::make_shared<Texture>(40, 30);
    capture->Khunghinh = frame;
    capture->eff = sparkle.get();
    capture->popupFinish = popup;
    capture->GrBT = buttons;
  }
  // Searches the whole journal, so it tells that a clip was started at some time in this scene,
  // not that it is still playing.
  bool played(const std::string& clipName) const {
    for (const auto& s : t.engine->journal().sounds)
      if (s.clip == clipName) return true;
    return false;
  }
  int sparkles() const {
    int n = 0;
    for (Object* o : t.engine->allObjects()) n += o->name() == "Sparkle";
    return n;
  }
};

TEST(Capture, PressTakesThePhotoAtTheRenderTargetsSizeAndShowsItInTheFrame) {
  PhotoScene s;
  s.capture->onPointerDown();
  const std::shared_ptr<Texture>& photo = s.capture->photo();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width(), 40);
  EXPECT_EQ(photo->height(), 30);
  EXPECT_EQ(photo->getPixel(20, 15), (Rgba{255, 0, 0, 255})) << "the square in the middle";
  EXPECT_EQ(photo->getPixel(0, 0), (Rgba{0, 0, 255, 255})) << "the stage, made opaque";
  EXPECT_TRUE(s.frame->activeSelf());
  EXPECT_FALSE(s.buttons->activeSelf());
  // Compares the shared pointers, so the frame must show the very texture that `photo()` returns,
  // not an equal copy.
  EXPECT_EQ(s.frame->findChild("Picture")->getComponent<SpriteRenderer>()->sprite->texture, photo);
  EXPECT_TRUE(s.played("sounds/shutter.wav"));
  // The camera must let go of its target after the shot, or what it draws later would still go
  // there.
  EXPECT_EQ(s.capture->camera->targetTexture, nullptr);
  EXPECT_EQ(s.capture->camera->cullingMask, -1);
}

TEST(Capture, PressWhilePausedOrWithoutItsCameraDoesNothing) {
  // One pass stops time with the camera in place, the other removes the camera while time runs, so
  // each condition is tested on its own.
  for (bool paused : {true, false}) {
    PhotoScene s;
    if (paused)
      s.e().setTimeScale(0);
    else
      s.capture->camera = nullptr;
    s.capture->onPointerDown();
    EXPECT_FALSE(s.capture->photo());
    EXPECT_FALSE(s.frame->activeSelf());
    EXPECT_TRUE(s.buttons->activeSelf()) << "the buttons stay within reach";
    EXPECT_FALSE(s.played("sounds/shutter.wav"));
  }
}

TEST(Capture, SaveWritesA24BitPngThenCelebrates) {
  PhotoScene s;
  s.capture->onPointerDown();
  Object& saveButton = s.make("BtnSave");
  auto& save = saveButton.addComponent<SaveImg>();
  save.cap = s.capture;
  save.Khunghih = s.frame;
  s.e().setTimeScale(0);  // saving is not blocked by a pause
  // Calls the method by name, and `SaveImg` passes the request on to the capture it refers to.
  s.e().sendMessage(saveButton, "Save");
  ASSERT_EQ(s.device->written.size(), 1u);
  const auto& [path, bytes] = s.device->written[0];
  EXPECT_EQ(path, "/mnt/sdcard/Pimbletot:_02050903072024.png");
  // In a PNG the 8-byte signature and the 8 bytes of chunk length and type come first, then width
  // and height at 16 and 20, bit depth at 24 and colour type at 25. The size check keeps the index
  // below within the data.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[25], 2) << "colour type 2: RGB without alpha";
  std::optional<Texture> back = decodePng(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 40);
  EXPECT_EQ(back->getPixel(20, 15), (Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(s.played("sounds/saved.wav"));
  EXPECT_EQ(s.sparkles(), 1);
  EXPECT_TRUE(s.popup->activeSelf());
  EXPECT_TRUE(s.buttons->activeSelf());
  EXPECT_FALSE(s.frame->activeSelf());
}

// Both photos want the same name because the clock reads the same moment, so the second has to see
// the first as taken. Without `holdAside` a write is finished when `save()` returns, so no frame
// is needed in between.
TEST(Capture, TwoSavesInOneSecondKeepBothPhotos) {
  PhotoScene s;
  s.capture->onPointerDown();
  s.capture->save();
  s.capture->onPointerDown();
  s.capture->save();
  ASSERT_EQ(s.device->written.size(), 2u);
  EXPECT_EQ(s.device->written[0].first, "/mnt/sdcard/Pimbletot:_02050903072024.png");
  EXPECT_EQ(s.device->written[1].first, "/mnt/sdcard/Pimbletot:_02050903072024-2.png");
}

TEST(Capture, AFailedWriteShowsNoSuccess) {
  PhotoScene s;
  s.device->refuseWrites = true;
  s.capture->onPointerDown();
  s.capture->save();
  EXPECT_TRUE(s.device->written.empty());
  EXPECT_FALSE(s.played("sounds/saved.wav"));
  EXPECT_EQ(s.sparkles(), 0);
  EXPECT_FALSE(s.popup->activeSelf());
  EXPECT_FALSE(s.frame->activeSelf());
  EXPECT_TRUE(s.buttons->activeSelf()) << "the child can go on";
}

// Encoding and writing run aside: nothing cheers while the photo is on its way to the disk, and
// the first frame after it is there brings the cheer (or, if the write failed, the buttons).
TEST(Capture, TheCelebrationWaitsForTheWriteRunningAside) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "written");
    PhotoScene s;
    s.device->holdAside = true;
    s.device->refuseWrites = refused;
    s.capture->onPointerDown();
    s.capture->save();
    // Gives the capture a frame in which it could cheer too early while the write is still held
    // back.
    s.e().frame(1.f / 60);
    EXPECT_TRUE(s.device->written.empty());
    EXPECT_FALSE(s.frame->activeSelf());
    EXPECT_FALSE(s.buttons->activeSelf()) << "nothing to press while the photo is being kept";
    EXPECT_FALSE(s.played("sounds/saved.wav"));

    // Ending the write is not enough by itself: the frame that follows is where the result is
    // picked up.
    s.device->finishAside();
    s.e().frame(1.f / 60);
    EXPECT_EQ(s.device->written.size(), refused ? 0u : 1u);
    EXPECT_EQ(s.played("sounds/saved.wav"), !refused);
    EXPECT_EQ(s.sparkles(), refused ? 0 : 1);
    EXPECT_EQ(s.popup->activeSelf(), !refused);
    EXPECT_TRUE(s.buttons->activeSelf());
  }
}

TEST(Capture, AWriteStillRunningWhenTheSceneGoesCallsBackNothing) {
  PhotoScene s;
  s.device->holdAside = true;
  s.capture->onPointerDown();
  s.capture->save();
  // `Capture` goes with its parent here, so `s.capture` must not be used below. The write was
  // already handed over and still has to finish without calling back into the destroyed component.
  s.e().destroy(s.buttons);
  s.e().frame(1.f / 60);
  s.device->finishAside();
  s.e().frame(1.f / 60);
  EXPECT_EQ(s.device->written.size(), 1u) << "the photo is still kept";
  EXPECT_FALSE(s.played("sounds/saved.wav"));
}

TEST(Capture, SaveWithoutAPhotoWritesNothing) {
  PhotoScene s;
  s.capture->save();
  EXPECT_TRUE(s.device->written.empty());
  EXPECT_FALSE(s.played("sounds/saved.wav"));
}

// Unlike saving, closing is blocked while time stands still: the first call leaves the frame open,
// and the same call works once the time scale is 1 again.
TEST(CloseCapture, ClosesTheFrameUnsavedAndBringsTheButtonsBackUnlessPaused) {
  PhotoScene s;
  s.capture->onPointerDown();
  auto& close = s.make("BtnClose").addComponent<CloseCapture>();
  close.gr = s.frame;
  close.gr_button = s.buttons;
  s.e().setTimeScale(0);
  close.CloseCap();
  EXPECT_TRUE(s.frame->activeSelf());
  s.e().setTimeScale(1);
  close.CloseCap();
  EXPECT_FALSE(s.frame->activeSelf());
  EXPECT_TRUE(s.buttons->activeSelf());
  EXPECT_TRUE(s.device->written.empty());
}

}  // namespace
}  // namespace pimble::testing
