/*
 * Opens a settings panel behind the parental gate and turns each press into a stored value. The
 * switch and language methods work in one order: write the preference, apply it to the running
 * game, then call refresh, which redraws the pictures from what is stored. No member holds a copy
 * of a setting. start has to hide the panel first, because isOpen reads the panel's own active
 * state and Open does nothing while it is on.
 */
#include "flow/parents_corner.h"

#include "audio/sound.h"
#include "engine/gate/parental_gate.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/services/device_services.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text_label.h"
#include "flow/stored_progress.h"

namespace pimble {
namespace {

// Null when the scene has no "BG" object or that object has no Sound; a switch is then still
// stored, but no music is started or stopped.
Sound* music(Engine& engine) {
  Object* bg = engine.find("BG");
  return bg ? bg->getComponent<Sound>() : nullptr;
}

// Starts or stops the music as the stored switches now say.
void followSwitches(Engine& engine) {
  Sound* bg = music(engine);
  if (!bg) return;
  if (progress::musicOn(engine))
    bg->PlayAudioBG();
  else
    bg->TurnoffSoundBG();
}

}  // namespace

void ParentsCorner::describe(ClassBuilder<ParentsCorner>& c) {
  c.field("panel", &ParentsCorner::panel)
      .field("settings", &ParentsCorner::settings)
      .field("confirm", &ParentsCorner::confirm)
      .field("soundSwitch", &ParentsCorner::soundSwitch)
      .field("musicSwitch", &ParentsCorner::musicSwitch)
      .field("switchOn", &ParentsCorner::switchOn)
      .field("switchOff", &ParentsCorner::switchOff)
      .field("languages", &ParentsCorner::languages)
      .field("choice", &ParentsCorner::choice)
      .field("chosen", &ParentsCorner::chosen)
      .field("photoFolder", &ParentsCorner::photoFolder);
  c.method("Open", &ParentsCorner::Open)
      .method("Close", &ParentsCorner::Close)
      .method("SwitchSound", &ParentsCorner::SwitchSound)
      .method("SwitchMusic", &ParentsCorner::SwitchMusic)
      .method("LanguageSystem", &ParentsCorner::LanguageSystem)
      .method("LanguageEnglish", &ParentsCorner::LanguageEnglish)
      .method("LanguageSpanish", &ParentsCorner::LanguageSpanish)
      .method("LanguageFrench", &ParentsCorner::LanguageFrench)
      .method("AskStartAgain", &ParentsCorner::AskStartAgain)
      .method("KeepProgress", &ParentsCorner::KeepProgress)
      .method("StartAgain", &ParentsCorner::StartAgain);
}

void ParentsCorner::start() {
  if (Object* p = panel.get()) p->setActive(false);
}

bool ParentsCorner::isOpen() const {
  const Object* p = panel.get();
  return p && p->activeSelf();
}

void ParentsCorner::Open() {
  if (isOpen() || engine().gate().showing()) return;
  ParentalGate& gate = engine().gate();
  if (!gate.enabled()) return show();
  // The corner may be gone (another scene) by the time a grown-up answers.
  gate.askFor(kGateName, [self = Handle<ParentsCorner>(this)] {
    if (ParentsCorner* corner = self.get()) corner->show();
  });
}

void ParentsCorner::show() {
  if (Object* p = panel.get()) p->setActive(true);
  // Close leaves the pages as they were, so a corner closed on the second question would otherwise
  // reopen on it.
  showPage(false);
  refresh();
}

void ParentsCorner::Close() {
  if (Object* p = panel.get()) p->setActive(false);
}

void ParentsCorner::SwitchSound() {
  // The key is inverted, 0 meaning on: while sound is on this writes 1, and any nonzero value, say
  // 2, reads as off and goes back to 0.
  engine().prefs().setInt(progress::kIsSound, progress::soundOn(engine()) ? 1 : 0);
  followSwitches(engine());
  refresh();
}

void ParentsCorner::SwitchMusic() {
  // Flips its own key instead of asking musicOn, which is also false while sound is off: with
  // "IsSound" 1 and "MusicOff" 0 a press must store 1, though the music was already silent.
  engine().prefs().setInt(progress::kMusicOff, engine().prefs().getInt(progress::kMusicOff) == 0 ? 1 : 0);
  followSwitches(engine());
  refresh();
}

void ParentsCorner::chooseLanguage(int stored) {
  engine().prefs().setInt(progress::kLanguage, stored);
  engine().setLanguage(progress::languageCode(stored));
  refresh();
}

void ParentsCorner::AskStartAgain() { showPage(true); }

void ParentsCorner::KeepProgress() { showPage(false); }

// Home is opened again, so everything on it (the wardrobe's lock, the skin of the face) shows
// the fresh start.
void ParentsCorner::StartAgain() {
  progress::startAgain(engine());
  engine().loadScene("Home");
}

void ParentsCorner::showPage(bool confirming) {
  if (Object* page = settings.get()) page->setActive(!confirming);
  if (Object* page = confirm.get()) page->setActive(confirming);
}

void ParentsCorner::refresh() {
  auto showSwitch = [&](SpriteRenderer* r, bool on) {
    if (r) r->sprite = on ? switchOn : switchOff;
  };
  showSwitch(soundSwitch.get(), progress::soundOn(engine()));
  showSwitch(musicSwitch.get(), engine().prefs().getInt(progress::kMusicOff) == 0);
  int language = engine().prefs().getInt(progress::kLanguage);
  // A stored 7 has no code, so the system's entry is marked; 0 has none either and stays 0.
  if (progress::languageCode(language).empty()) language = 0;
  // The position in the list is compared with the stored number itself, so the entries must keep
  // the order of the values 0 to 3 that the Language methods pass.
  for (size_t i = 0; i < languages.size(); ++i)
    if (SpriteRenderer* r = languages[i].get()) r->sprite = int(i) == language ? chosen : choice;
  if (Object* where = photoFolder.get())
    if (auto* label = where->getComponent<TextLabel>())
      label->setKeyWith(label->key, {engine().device().photoPlace()});
}

}  // namespace pimble
