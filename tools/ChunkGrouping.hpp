#pragma once
// Gathers a stage's tagged objects into its 8-unit chunks: one grouping object per chunk and kind
// ("Combine_Obj@n", "Combine_Wall@n", "Combine_Back@n", "BG_Coll@n") at (8n, 0, 0), the
// always-present ones under "BG_None@0", each child keeping its world placement; then the four
// chunk lists put in chunk order under the MapCombineCheck object.
#include "world/MapCombineCheck.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rt {
class GameObject;
}
class StageTree;
class ZombieTally;

class ChunkGrouping {
public:
    static constexpr int kAuthoredChunks = 12;  // chunks 0-11: a stage up to x = 80

    ChunkGrouping(const StageTree& stage, MapCombineCheck& check, ZombieTally& zombies)
        : stage_(stage), check_(check), zombies_(zombies) {}

    // Chunk number of a position: (int)(x * 0.125) + 2, truncated toward zero.
    static int GetParentNum(float x);

    // The chunk number after the first "@" of a grouping object's name.
    static std::optional<int> NumberOf(const rt::GameObject& object);

    // Clears the four lists and fills them with the chunks 0 ... lastChunk of each kind, in order.
    void CreateParentGo(int lastChunk);
    // The highest chunk any tagged object lies in, and at least the authored eleven.
    int LastChunk() const;
    rt::GameObject& GetParent(const std::string& parentName, int num);
    void AddParentTm(rt::GameObject& parentGo, rt::GameObject& currentGo, int num);
    // Every tagged object into its chunk, then the lists lined up.
    void Check();
    void GoListLineUp(MapCombineCheck::ChunkList& list);

private:
    // The objects of a tag in an order that does not hang on where they sit now, so a second
    // preparation gives the same children in the same order: each joins its chunk in front, so
    // they are taken by name (then place) from the last, and a chunk lists them by name.
    std::vector<rt::GameObject*> InJoiningOrder(const char* tag) const;
    void Gather(const char* tag, const char* parentName, MapCombineCheck::ChunkList& list);
    void Join(rt::GameObject& object, const char* parentName, MapCombineCheck::ChunkList& list);
    void MarkCoin(rt::GameObject& object);

    const StageTree& stage_;
    MapCombineCheck& check_;
    ZombieTally& zombies_;
};
