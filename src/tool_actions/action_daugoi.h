#pragma once
// The shampoo pouring, made active on the hair in the bottle's place. Its own animation drives
// it by name: ShowSoap brings the foam patches one by one, each with its sound; Next shows the
// bottle again at PosInit gliding home unusable, lets the hand shower in and removes the action.
// No cheer here: the hand shower makes itself usable when it has come in.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct AudioClip;

class ActionDaugoi : public Component {
 public:
  static void describe(ClassBuilder<ActionDaugoi>& c);

  std::vector<Handle<Object>> Soaps;
  std::shared_ptr<AudioClip> audioeff;
  Handle<Object> Voisen;
  Handle<Object> Chaidaugoi;
  Handle<Object> PosInit;

  void ShowSoap();
  void Next();

  int shown() const { return index; }

 private:
  int index = 0;
};

}  // namespace pimble
