#include "core/ChrList.hpp"

#include "units/UnitPlayer.hpp"

void ChrList::NoPlayChr_Hide(int n) {
    for (int i = 0; i < static_cast<int>(sc_UnitPlayerList.size()); ++i)
        if (UnitPlayer* hero = sc_UnitPlayerList[i].get()) hero->gameObject()->SetActive(i == n);
}
