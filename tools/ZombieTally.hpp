#pragma once
// The stage's authoring count of zombies: one per zombie point, by its zombie kind, and five per
// spawning door or spawner. Cleared before each count, so preparing a stage twice does not double
// it.
namespace rt {
class GameObject;
}
class MapCombineCheck;
class StageTree;

class ZombieTally {
public:
    ZombieTally(const StageTree& stage, MapCombineCheck& check) : stage_(stage), check_(check) {}

    void Clear();
    // Counts one collision object.
    void ZombieCount_Check(const rt::GameObject& object);
    void ShowLog_ZombieCount() const;

private:
    static constexpr int kPerSpawner = 5;

    const StageTree& stage_;
    MapCombineCheck& check_;
};
