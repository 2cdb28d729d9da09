#pragma once
// A floor, the real hero and zombies from their real templates, markers that record what the
// zombies report, and optional walls between blocks: the small stage the zombie tests play on.
#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/StageBlocks.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include "support/StageRig.hpp"

#include <stdexcept>
#include <string>
#include <vector>

// Money, cash, damage numbers and health bars as the zombies hand them over; a bar is always free.
class RecordingIcons : public FloatingIcons {
public:
    std::vector<int> money, cash, damage;
    int finishHints = 0;
    void ShowIconMoney(const glm::vec3& /*pos*/, int count) override { money.push_back(count); }
    void ShowIconCash(const glm::vec3& /*pos*/, int count) override { cash.push_back(count); }
    void ShowIconDamage(const glm::vec3& /*pos*/, int n) override { damage.push_back(n); }
    void ShowFinishHintIcon(rt::Transform* /*tm*/, float /*y*/, float /*lifeTime*/) override { ++finishHints; }
    int hpInits = 0, hpHides = 0;
    float hpAmount = -1.0f;
    int HpInit(rt::Transform* /*tm*/, float /*sizeY*/) override { return hpInits++; }
    void HpUpdate(int /*index*/, rt::Transform* /*tm*/, float /*sizeY*/, float amount) override { hpAmount = amount; }
    void HpHide(int /*index*/) override { ++hpHides; }
};

// Every storey cut in two blocks at one x.
class TwoBlocks : public StageBlocks {
public:
    float wallX = 0.0f;
    int GetBlockNum(int /*floorNum*/, float posX) const override { return posX < wallX ? 0 : 1; }
    void OnBlockCombine(int, int, int) override {}
};

class ZombieRig : public StageRig {
protected:
    static constexpr float kHeroX = 2.0f;
    static constexpr int kHeroHp = 100000;

    ZombieRig() {
        Box("BG_COLL", -40.0f, -0.5f, 100.0f, 0.5f);
        hero = AddHero();
        Play({kHeroX, 0.0f, 0.0f});
        hero->Size = {0.4f, 1.0f};
        hero->Hp = hero->CurrentHp = kHeroHp;
        hero->Def = 0;
        auto* go = rt::GameObject::Create("RecordingIcons");
        icons = go->AddComponent<RecordingIcons>();
        manager->sc_IconList = icons;
    }

    // A zombie of the template Zombie_00<kind> at (x, y), at the stage and difficulty set now,
    // through its first frame.
    UnitZombie* Zombie(int kind, float x, float y = 0.0f) {
        const auto prefab = library.LoadTemplate("Prefab/Chr/Zombie_00" + std::to_string(kind));
        if (!prefab) throw std::runtime_error("no zombie template " + std::to_string(kind));
        auto* zombie = rt::Instantiate(*prefab, {x, y, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitZombie>();
        Frames(1);
        return zombie;
    }
    void Level(int stage, int lv) {
        manager->SetCurrentStageNum(stage);
        manager->SetStageLv(lv);
    }
    void Pool(const std::string& name, const std::string& path) {
        PoolManager::Instance()->Create_ObjectPool(name, path, 2);
    }
    int HeroLoss() const { return kHeroHp - hero->CurrentHp; }
    static bool Out(const UnitZombie* zombie) { return !zombie->gameObject()->activeSelf(); }

    UnitPlayer* hero = nullptr;
    RecordingIcons* icons = nullptr;
};
