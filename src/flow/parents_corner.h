#pragma once
// The parents' corner on Home, behind the grown-up gate: sound and music on or off, the game's
// language (the system's, English, Spanish or French), where the photos are saved, and starting
// again (after a second question) with the levels, the skin and the clothes cleared and the
// photos kept. Every choice is stored at once under keys of its own (stored_progress.h); sound
// is the same "IsSound" the child's speaker button switches.
//
// The corner's picture is `panel` with two pages: `settings`, and `confirm`, the second question.
// Its buttons send the named methods below (press buttons of the scene data).
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ParentsCorner : public Component {
 public:
  static constexpr const char* kGateName = "parents' corner";
  static void describe(ClassBuilder<ParentsCorner>& c);

  Handle<Object> panel;
  Handle<Object> settings;
  Handle<Object> confirm;
  Handle<SpriteRenderer> soundSwitch;
  Handle<SpriteRenderer> musicSwitch;
  std::shared_ptr<Sprite> switchOn, switchOff;
  std::vector<Handle<SpriteRenderer>> languages;  // the system's, English, Spanish, French
  std::shared_ptr<Sprite> choice, chosen;
  Handle<Object> photoFolder;  // a TextLabel whose key has one place, "{1}", for where photos go

  // The grown-up button: the gate first, then the corner.
  void Open();
  void Close();
  void SwitchSound();
  void SwitchMusic();
  void LanguageSystem() { chooseLanguage(0); }
  void LanguageEnglish() { chooseLanguage(1); }
  void LanguageSpanish() { chooseLanguage(2); }
  void LanguageFrench() { chooseLanguage(3); }
  void AskStartAgain();
  void KeepProgress();
  void StartAgain();

  bool isOpen() const;
  void start() override;

 private:
  void show();
  void chooseLanguage(int stored);
  void refresh();
  void showPage(bool confirming);
};

}  // namespace pimble
