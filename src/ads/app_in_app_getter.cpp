/*
 * Keeps three sets of promoted entries in the engine's class state, so each function takes the
 * engine and works on shared data. The public functions pick a zone and pass its slots, length and
 * fill position to private helpers. A zone has to be sized before entries are pushed, and sizing
 * it again drops what it held.
 */
#include "ads/app_in_app_getter.h"

#include "engine/scene/engine.h"
#include "engine/core/random.h"

namespace pimble {

AppInAppGetter::ClassState& AppInAppGetter::state(Engine& engine) { return engine.classState<ClassState>(); }

void AppInAppGetter::setLength(Slots& games, int& length, int newLength) {
  // The length kept beside the slots is the clamped one, so both agree: -3 gives length 0 and no
  // slots.
  length = newLength < 0 ? 0 : newLength;
  games.assign(static_cast<size_t>(length), std::nullopt);
}

void AppInAppGetter::push(Slots& games, int length, int& fill, std::string id, std::shared_ptr<Sprite> img) {
  if (games.empty()) return;  // nowhere to keep it before the zone is sized
  // With two slots, successive pushes land in slots 0, 1, 0, 0, 1.
  if (fill < 0 || fill >= length) {
    fill = 0;
    games[0] = GameInit(std::move(id), std::move(img));
    return;
  }
  games[static_cast<size_t>(fill)] = GameInit(std::move(id), std::move(img));
  ++fill;
}

std::optional<GameInit> AppInAppGetter::slot(const Slots& games, int index) {
  // Checked before the cast, since a negative index would turn into a huge unsigned one.
  if (index < 0 || index >= static_cast<int>(games.size())) return std::nullopt;
  return games[static_cast<size_t>(index)];
}

void AppInAppGetter::SetLengthGameZoneAC(Engine& e, int n) { setLength(state(e).games_zoneAC, state(e).LengthZoneAC, n); }
void AppInAppGetter::SetLengthGameZoneACEnd(Engine& e, int n) {
  setLength(state(e).games_zoneACEnd, state(e).LengthZoneACEnd, n);
}
void AppInAppGetter::SetLengthGameZoneB(Engine& e, int n) { setLength(state(e).games_zoneB, state(e).LengthZoneB, n); }

void AppInAppGetter::PushGame_ZoneAC(Engine& e, std::string id, std::shared_ptr<Sprite> img) {
  ClassState& s = state(e);
  push(s.games_zoneAC, s.LengthZoneAC, s.CountGameIDPush_ZoneAC, std::move(id), std::move(img));
}
void AppInAppGetter::PushGame_ZoneACEnd(Engine& e, std::string id, std::shared_ptr<Sprite> img) {
  ClassState& s = state(e);
  push(s.games_zoneACEnd, s.LengthZoneACEnd, s.CountGameIDPush_ZoneACEnd, std::move(id), std::move(img));
}
void AppInAppGetter::PushGame_ZoneB(Engine& e, std::string id, std::shared_ptr<Sprite> img) {
  ClassState& s = state(e);
  push(s.games_zoneB, s.LengthZoneB, s.CountGameIDPush_ZoneB, std::move(id), std::move(img));
}

std::optional<GameInit> AppInAppGetter::GetGame_ZoneAC(Engine& e) { return slot(state(e).games_zoneAC, 0); }
std::optional<GameInit> AppInAppGetter::GetGame_ZoneACEnd(Engine& e) { return slot(state(e).games_zoneACEnd, 0); }

std::optional<GameInit> AppInAppGetter::GetGame_ZoneB(Engine& e) {
  ClassState& s = state(e);
  // A zone without slots returns before the draw, so the request does not count towards a pair.
  if (s.LengthZoneB <= 0) return std::nullopt;
  Random& random = e.random();
  s.indexGame_ZoneB = random.range(0, kZoneBDraw);
  // If the first request drew 2 and the second draws 2 as well, it redraws among 0..2 until it
  // gets 0 or 1.
  if (++s.checkForReapeat == 2) {
    s.checkForReapeat = 0;
    // The redraw leaves slot 3 out, so when the first of the pair was 3 one redraw always ends it.
    while (s.indexGame_ZoneB == s.prevZoneUsed) s.indexGame_ZoneB = random.range(0, kZoneBDraw - 1);
  } else {
    s.prevZoneUsed = s.indexGame_ZoneB;
  }
  return slot(s.games_zoneB, s.indexGame_ZoneB);
}

}  // namespace pimble
