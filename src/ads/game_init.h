#pragma once
// One promoted entry of the store: store ids and the picture that goes with them.
#include <memory>
#include <string>

namespace pimble {

struct Sprite;

class GameInit {
 public:
  GameInit() = default;
  GameInit(std::string linkNew, std::shared_ptr<Sprite> sprite) : link(std::move(linkNew)), imgShow(std::move(sprite)) {}

  const std::string& GetLink() const { return link; }
  const std::shared_ptr<Sprite>& GetImage() const { return imgShow; }
  void SetLink(std::string s) { link = std::move(s); }
  void SetImage(std::shared_ptr<Sprite> img) { imgShow = std::move(img); }

 private:
  // Zone B: one store id. Zones AC and ACEnd: four ids joined by ",". Empty after a failed
  // download.
  std::string link;
  // Zone B: the game's quarter of the icon sheet. Zones AC and ACEnd: the whole sheet.
  std::shared_ptr<Sprite> imgShow;
};

}  // namespace pimble
