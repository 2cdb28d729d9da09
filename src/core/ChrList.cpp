/*
 * Switches which hero object is active and describes the hero list for content files.
 */
#include "core/ChrList.hpp"

#include "platform/content/TypeDescription.hpp"
#include "units/UnitPlayer.hpp"

void ChrList::NoPlayChr_Hide(int n) {
    // The index is an int so that -1 matches no hero. An empty reference is skipped but still
    // takes up its number.
    for (int i = 0; i < static_cast<int>(sc_UnitPlayerList.size()); ++i)
        if (UnitPlayer* hero = sc_UnitPlayerList[i].get()) hero->gameObject()->SetActive(i == n);
}

void ChrList::Describe(rt::TypeDescription<ChrList>& t) {
    t.Field("sc_UnitPlayerList", &ChrList::sc_UnitPlayerList);
}
