#pragma once
// The promoted-games store, shared by every scene of the run: three independent zones of
// GameInit slots. Zones AC and ACEnd feed the promotion tiles, zone B the two tiles of the
// quit dialog. It is class-level state of the engine, so no instance is ever made.
#include <optional>
#include <vector>

#include "ads/game_init.h"

namespace pimble {

class Engine;

class AppInAppGetter {
 public:
  using Slots = std::vector<std::optional<GameInit>>;  // empty slots read as none
  struct ClassState {
    Slots games_zoneAC, games_zoneACEnd, games_zoneB;
    int LengthZoneAC = 0, LengthZoneACEnd = 0, LengthZoneB = 0;
    // Fill positions: the slot the next push writes.
    int CountGameIDPush_ZoneAC = 0, CountGameIDPush_ZoneACEnd = 0, CountGameIDPush_ZoneB = 0;
    int indexGame_ZoneB = 0;  // slot chosen by the last zone-B request
    int checkForReapeat = 0;  // zone-B requests so far in the current pair: 0 or 1
    int prevZoneUsed = 0;     // first slot of the current pair
  };
  static ClassState& state(Engine& engine);

  // Sizing gives the zone `length` new empty slots (a negative length gives none); the fill
  // position stays where it was.
  static void SetLengthGameZoneAC(Engine& engine, int length);
  static void SetLengthGameZoneACEnd(Engine& engine, int length);
  static void SetLengthGameZoneB(Engine& engine, int length);

  // Writes the slot at the fill position and moves it on; past the last slot it starts again at
  // slot 0 (and stays there for the next push). A zone with no slots keeps nothing.
  static void PushGame_ZoneAC(Engine& engine, std::string IdApp, std::shared_ptr<Sprite> imgAds);
  static void PushGame_ZoneACEnd(Engine& engine, std::string IdApp, std::shared_ptr<Sprite> imgAds);
  static void PushGame_ZoneB(Engine& engine, std::string IdApp, std::shared_ptr<Sprite> imgAds);

  // Slot 0, or none for a zone without slots (slot 0 itself may still be empty).
  static std::optional<GameInit> GetGame_ZoneAC(Engine& engine);
  static std::optional<GameInit> GetGame_ZoneACEnd(Engine& engine);
  // A random slot of 0..3. Requests come in pairs: the second of a pair never repeats the first.
  static std::optional<GameInit> GetGame_ZoneB(Engine& engine);

 private:
  static constexpr int kZoneBDraw = 4;  // zone B draws among its first four slots
  static void setLength(Slots& games, int& length, int newLength);
  static void push(Slots& games, int length, int& fill, std::string id, std::shared_ptr<Sprite> img);
  static std::optional<GameInit> slot(const Slots& games, int index);
};

}  // namespace pimble
