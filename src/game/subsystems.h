#pragma once
// Each subsystem folder registers its own component classes in its register.cpp.
namespace pimble {
class Registry;
void registerFlowComponents(Registry& registry);
void registerInteractionComponents(Registry& registry);
void registerCleaningComponents(Registry& registry);
void registerToolActionComponents(Registry& registry);
void registerFeedingComponents(Registry& registry);
void registerPaintingComponents(Registry& registry);
void registerDressupComponents(Registry& registry);
void registerPhotoComponents(Registry& registry);
void registerAudioComponents(Registry& registry);
void registerAdsComponents(Registry& registry);
void registerPolicyComponents(Registry& registry);
}  // namespace pimble
