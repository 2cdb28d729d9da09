#pragma once
// The hero characters; element 0 is the hero that is played.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <span>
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

    // Hero n is shown, running on the spot, and every other hero hidden; -1 hides them all.
    void NoPlayChr_Hide(int n);
    // Hero n is placed at pos and shown as by NoPlayChr_Hide.
    void ShowChr(int n, const glm::vec3& pos);
    void AllShow();
    // Every hero is shown, hero i at positions[i] (heroes beyond the list stay where they are).
    void AllShow(std::span<const glm::vec3> positions);

private:
    int Count() const { return static_cast<int>(sc_UnitPlayerList.size()); }
};
