#pragma once
// Fills zones AC and ACEnd of the promoted-games store from the id lists and icon-sheet
// addresses that the remote policy hands over. Sits on the persistent "LoadAdsApp".
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class LoadAdsInApp : public Component {
 public:
  static constexpr const char* kClassName = "LoadAdsInApp";
  static void describe(ClassBuilder<LoadAdsInApp>& c);

  // Zone AC: the four store ids joined by "," and the address of their 2 x 2 icon sheet.
  void ParseDataServer(const std::string& gifID1, const std::string& gifimg1);
  // Zone ACEnd: the same, from the end-policy text.
  void ParseDataServerEnd(const std::string& gifID1, const std::string& gifimg1);
  // Start the sheet download of the current entry.
  void ParseDataGame();
  void ParseDataGameEnd();

  void awake() override;

 private:
  std::string linkID, linkImg;  // zone AC entry being loaded
  std::vector<std::string> ListDatagame, ListDatagameEnd;
  std::string linkIDEnd, linkImgEnd;  // zone ACEnd entry being loaded
  int indexGame = 0;                  // next entry of ListDatagame
};

}  // namespace pimble
