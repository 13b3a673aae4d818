#pragma once
// The face wash, made active at the face in the bottle's place. Its own animation drives it by
// name: each ShowBubble plays the lather sound and brings the next lather patch; Finish takes
// the dirt away, shows the bottle again where the washing was, sends it off (MoveBack) and
// removes the action.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct AudioClip;

class Action_Suaruamat : public Component {
 public:
  static void describe(ClassBuilder<Action_Suaruamat>& c);

  std::vector<Handle<Object>> Bubble;
  std::shared_ptr<AudioClip> audioeff;
  Handle<Object> SuaruamatOJ;
  Handle<Object> Vetban;

  void ShowBubble();
  void Finish();

  int shown() const { return index; }

 private:
  int index = 0;
};

}  // namespace pimble
