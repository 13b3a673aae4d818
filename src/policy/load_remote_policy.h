#pragma once
// The switches the maker steers from its server, kept on the persistent "LoadAdsApp": which
// loading-screen flow runs and for how long, when it tries its full-screen ad, and whether the
// privacy button and the policy popup appear. Until a policy text arrives the starting values
// hold: flow 2, 5 seconds, the ad from second 2, privacy button off, policy popup on.
//
// Two texts are fetched once per run: the policy text before the first frame, the end-policy
// text 3 s of game time later whatever became of the first. Both are read by field position
// (see PolicyFields); a fault stops the parse where it is, keeping what was set before it. The
// promotion data inside them goes to the loaders on the same object.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class LoadRemotePolicy : public Component {
 public:
  enum class ParentsControl : int { Off = 0, On = 1 };
  enum class PolicyControl : int { Off = 0, On = 1 };
  static constexpr float kEndPolicyDelay = 3;  // seconds of game time after the first frame

  static void describe(ClassBuilder<LoadRemotePolicy>& c);

  std::string LinkServer;        // address of the policy text (may start with "{server}")
  std::string LinkServerForEnd;  // address of the end-policy text
  int loadTime = 5;              // seconds of the loading screen
  int showTime = 2;              // count from which the loading screen tries its ad
  int caseToUse = 2;             // loading-screen flow: 1, 2 or 3
  ParentsControl BtPrivacyShow = ParentsControl::Off;
  PolicyControl PolicyShow = PolicyControl::On;

  const std::string& stringDataJson() const { return StringDataJson; }

  // Fetch the policy text, and the end-policy text.
  void RequestFromServer();
  void RequestFromServer2();
  // Runs once, as the deferred call "delayEndDownload": starts the end-policy request.
  void delayEndDownload();
  void ParseDataServer(const std::string& text);
  void ParseDataServerEnd(const std::string& text);

  void awake() override;
  void start() override;

 private:
  using Parser = void (LoadRemotePolicy::*)(const std::string&);
  void request(const std::string& address, Parser parse);

  std::string StringDataJson;  // the last text received, policy or end-policy
};

}  // namespace pimble
