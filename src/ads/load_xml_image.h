#pragma once
// The data of the two promotion popups, each a store id and a downloaded picture: the start
// popup from the policy text, the end popup from the end-policy text. Sits on the persistent
// "LoadAdsApp"; popups read it there.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct Sprite;

class LoadXmlImage : public Component {
 public:
  static constexpr const char* kClassName = "LoadXmlImage";
  static void describe(ClassBuilder<LoadXmlImage>& c);

  std::string GooglePlayId;              // start popup: store id
  std::string imageLink;                 // start popup: picture address
  std::shared_ptr<Sprite> mySprite;      // start popup: picture, none until it arrives
  std::shared_ptr<Sprite> mySpriteEnd;   // end popup: picture
  std::string GooglePlayIdEnd;           // end popup: store id
  std::string imageLinkEnd;              // end popup: picture address

  // Picture address first, then the store id.
  void ParseDataServer(const std::string& parsedImageLink, const std::string& idTogo);
  void ParseDataServerEnd(const std::string& parsedImageLink, const std::string& idTogo);

  void awake() override;
};

}  // namespace pimble
