/*
 * Registers one free reward's designer-set fields by name, among them itemName, which IsStar
 * compares with "star" to tell the star reward from the rest.
 */
#include "meta/FreeVideoItem.hpp"

#include "platform/content/Prefab.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"

void FreeVideoItem::Describe(rt::TypeDescription<FreeVideoItem>& t) {
    t.Field("itemName", &FreeVideoItem::itemName)
        .Field("collectPrefabs", &FreeVideoItem::collectPrefabs)
        .Field("reward_label", &FreeVideoItem::reward_label)
        .Field("go_alarm", &FreeVideoItem::go_alarm)
        .Field("free_btn", &FreeVideoItem::free_btn)
        .Field("cd_label", &FreeVideoItem::cd_label);
}
