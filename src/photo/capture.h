#pragma once
// The camera button. Pressing it renders the scene once through the photo camera into an
// off-screen picture, shows that photo in the frame and plays the shutter; saving closes the
// frame, encodes the photo as a 24-bit PNG and writes it through the device's file service off
// the game thread, and celebrates once it is on the disk. A photo that could not be written
// gets no celebration: the buttons come back.
#include <memory>

#include "photo/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Animator;
class Camera;
class SpriteRenderer;
class Texture;

class Capture : public Component {
 public:
  static void describe(ClassBuilder<Capture>& c);

  Handle<Camera> camera;
  Handle<SpriteRenderer> imgKhunghinh;
  RenderTexture renderTexture;  // its size is the photo's
  Handle<Object> Khunghinh;
  Handle<Object> eff;
  Handle<Animator> ani;
  Handle<Object> popupFinish;
  Handle<Object> GrBT;

  void save();
  // The last photo, opaque (as it is saved); null before the first press.
  const std::shared_ptr<Texture>& photo() const { return screenShot; }

  void onPointerDown() override;

 private:
  void Press();
  // Starts encoding and writing the photo; false when there is nothing to write or no name.
  bool startWrite();
  void celebrate();
  void comeBackUnsaved();

  std::shared_ptr<Texture> screenShot;
};

}  // namespace pimble
