/*
 * Registers the advert orientation enum and three component types under fixed names; content
 * refers to them by these strings, so changing one breaks the content that uses it.
 */
#include "rewards/RewardsTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/NativePopupManager.hpp"
#include "rewards/TimeController.hpp"

void RegisterRewardsTypes(rt::TypeRegistry& registry) {
    registry.Enum<rt::AdOrientation>("AdOrientation", {{"Vertical", rt::AdOrientation::Vertical},
                                                       {"Horizontal", rt::AdOrientation::Horizontal}});
    registry.Component<AdsModify>("AdsModify");
    registry.Component<NativePopupManager>("NativePopupManager");
    registry.Component<TimeController>("TimeController");
}
