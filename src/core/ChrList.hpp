#pragma once
// The hero characters; element 0 is the hero that is played.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

class UnitPlayer;

class ChrList : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ChrList>& t);

    std::vector<rt::Ref<UnitPlayer>> sc_UnitPlayerList;

    // Hero n is shown and every other hero hidden; -1 hides them all.
    void NoPlayChr_Hide(int n);
};
