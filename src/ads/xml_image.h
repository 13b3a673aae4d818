#pragma once
// A promotion popup: shows its picture when the device is online and the popup's data has
// arrived, and otherwise takes itself out of view. The decision is made once, at creation.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class LoadXmlImage;
class SpriteRenderer;
class TestConnect;

class XmlImage : public Component {
 public:
  static constexpr const char* kClassName = "XmlImage";
  static void describe(ClassBuilder<XmlImage>& c);

  Handle<SpriteRenderer> myXmlImage;  // where the picture is shown
  bool isFirst = true;                // true: the start popup; false: the end popup

  // Leaves the scene and opens the store page of the popup's game.
  void gotoLink();
  void DestroyXmlImage();

  void awake() override;

 private:
  const std::string& storeId() const;

  Handle<TestConnect> Testconnect;
  Handle<LoadXmlImage> loadXmlImage;
};

}  // namespace pimble
