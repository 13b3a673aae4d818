#pragma once
// The switches the maker steers from its server, kept on the persistent "LoadAdsApp": which
// loading-screen flow runs and for how long, when it tries its full-screen ad, and whether the
// privacy button and the policy popup appear. Until a policy text arrives the starting values
// hold: flow 2, 5 seconds, the ad from second 2, privacy button off, policy popup on.
//
// For now this component holds the fields and their starting values and keeps its object
// across scene loads; fetching and parsing the two policy texts come with the remote-policy
// work.
#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace pimble {

class LoadRemotePolicy : public Component {
 public:
  enum class ParentsControl : int { Off = 0, On = 1 };
  enum class PolicyControl : int { Off = 0, On = 1 };

  static void describe(ClassBuilder<LoadRemotePolicy>& c);

  std::string LinkServer;        // address of the policy text
  std::string LinkServerForEnd;  // address of the end-policy text
  int loadTime = 5;              // seconds of the loading screen
  int showTime = 2;              // count from which the loading screen tries its ad
  int caseToUse = 2;             // loading-screen flow: 1, 2 or 3
  ParentsControl BtPrivacyShow = ParentsControl::Off;
  PolicyControl PolicyShow = PolicyControl::On;

  const std::string& stringDataJson() const { return StringDataJson; }

  void awake() override;

 private:
  std::string StringDataJson;  // the last policy text received
};

}  // namespace pimble
