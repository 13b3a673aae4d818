#pragma once
// Fills zone B of the promoted-games store (the quit dialog's tiles) from a small XML feed:
// the document's second node holds, by position, the store ids joined by "," and the address of
// their 2 x 2 icon sheet. Marks its object to survive scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct Sprite;

class LoadAdsInApp_ZoneB : public Component {
 public:
  static constexpr const char* kClassName = "LoadAdsInApp_ZoneB";
  static constexpr size_t kMaxFeedLength = 1000;  // characters: a feed this long or longer is ignored
  static constexpr const char* kNoDownload = "NONE";
  static void describe(ClassBuilder<LoadAdsInApp_ZoneB>& c);

  std::string LinkServer;  // address of the feed (may start with "{server}")

  void RequestFromServer();
  // Reads a feed; anything but a document of the expected shape stores nothing.
  void ParseDataServer(const std::string& data);
  // Stores the current id, downloading the sheet from `aaa` first unless it is "NONE".
  void ParseDataGame(const std::string& aaa);
  // Pushes the current id with its quarter of the sheet and moves on to the next id.
  void setImage();

  void awake() override;
  void start() override;

 private:
  std::string JsonData;  // the last feed
  std::vector<std::shared_ptr<Sprite>> mSprites;  // the sheet's quarters, in sheet order
  std::string linkID;
  std::vector<std::string> ListDatagame;  // the feed's ids
  int indexGame = 0;                      // next id
};

}  // namespace pimble
