/*
 * Shows, hides and places the listed heroes through their game objects. Empty references are
 * skipped, and an index outside the list moves and animates nobody.
 */
#include "units/ChrList.hpp"

#include "platform/content/TypeDescription.hpp"
#include "units/UnitPlayer.hpp"

namespace {

// Moves the hero's logical and shown position together, so his next update keeps it.
void Place(UnitPlayer& hero, const glm::vec3& pos) {
    hero.SetUnitPos(pos);
    hero.PositionUpdate();
}

}  // namespace

void ChrList::NoPlayChr_Hide(int n) {
    // With three heroes and n = 1, heroes 0 and 2 go off and 1 comes on; -1 matches no index.
    for (int i = 0; i < Count(); ++i)
        if (UnitPlayer* hero = sc_UnitPlayerList[i].get()) hero->gameObject()->SetActive(i == n);
    // Shown first: a hidden hero's animator plays nothing.
    if (n >= 0 && n < Count())
        if (UnitPlayer* hero = sc_UnitPlayerList[n].get()) hero->PlayAnimation(EnumList::UNITACTION::runLoop);
}

void ChrList::ShowChr(int n, const glm::vec3& pos) {
    if (n >= 0 && n < Count())
        if (UnitPlayer* hero = sc_UnitPlayerList[n].get()) Place(*hero, pos);
    // Placed before being shown, so he does not appear at his old position first.
    NoPlayChr_Hide(n);
}

void ChrList::AllShow() {
    for (const auto& ref : sc_UnitPlayerList)
        if (UnitPlayer* hero = ref.get()) hero->gameObject()->SetActive(true);
}

void ChrList::AllShow(std::span<const glm::vec3> positions) {
    // Stops at the shorter list: surplus positions are ignored.
    for (int i = 0; i < Count() && i < static_cast<int>(positions.size()); ++i)
        if (UnitPlayer* hero = sc_UnitPlayerList[i].get()) Place(*hero, positions[i]);
    AllShow();
}

void ChrList::Describe(rt::TypeDescription<ChrList>& t) {
    t.Field("sc_UnitPlayerList", &ChrList::sc_UnitPlayerList);
}
