#pragma once
// The stage areas' small stage: the zombie tests' floor, hero and zombies, with a scene of
// tests/fixtures/triggers built on it, markers that record bubbles and timers, and a count of the
// pooled effects the areas show.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"

#include "units/ZombieRig.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

// The scenes' own library, made before the rig's, so the game's loads still go to the rig's.
struct TriggerScenes {
    struct GameTypeRegistry : rt::TypeRegistry {
        GameTypeRegistry() { RegisterGameTypes(*this); }
    };
    GameTypeRegistry sceneTypes;
    rt::ContentLibrary sceneLibrary{sceneTypes, KESTRUNE_TEST_DIR "/fixtures/triggers"};
};

class BubbleIcons : public RecordingIcons {
public:
    struct Bubble {
        EnumList::SPEECHBUBBLETYPE type;
        EnumList::TALK talk;
        int floor;
        rt::Transform* over;
        float sizeY;
    };
    struct Timer {
        rt::Transform* over;
        float seconds;
        float offsetY;
    };
    std::vector<Bubble> bubbles;
    std::vector<Timer> timers;
    void ShowIconSpeechBubble(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, int floorNum, rt::Transform* tm,
                              float sizeY) override {
        bubbles.push_back({type, talk, floorNum, tm, sizeY});
    }
    void ShowTimer(rt::Transform* tm, float t, float offsetY) override { timers.push_back({tm, t, offsetY}); }
};

class TriggerRig : public TriggerScenes, public ZombieRig {
protected:
    TriggerRig() {
        auto* go = rt::GameObject::Create("BubbleIcons");
        markers = go->AddComponent<BubbleIcons>();
        manager->sc_IconList = markers;
    }

    // The scene's objects, enabled as a stage's chunk is.
    void Build(const std::string& scene) { sceneLibrary.BuildScene(rt::SceneManager::GetActiveScene(), scene); }

    template <class T>
    T* Only() {
        T* found = rt::FindObjectOfType<T>();
        if (!found) throw std::runtime_error("no such trigger in the scene");
        return found;
    }

    void HeroAt(float x, float y = 0.0f) { hero->SetUnitPos({x, y, 0.0f}); }
    // Frames of the hero running that way.
    void Run(EnumList::DIR dir, int frames) {
        Frames(frames, [&] { manager->btn_Move(dir); });
        manager->btn_PlayerIdle();
    }

    // A pool of the effect; each frame after, Shown() counts the times one of its objects came on.
    void WatchPool(const std::string& name, const std::string& path) {
        PoolManager::Instance()->Create_ObjectPool(name, path, 4);
        watched_[name] = 0;
        for (const auto& go : PoolManager::Instance()->PoolDic.at(name).PoolList) on_[go.get()] = false;
    }
    int Shown(const std::string& name) const { return watched_.at(name); }
    void Frames(int n, const std::function<void()>& each = {}) {
        StageRig::Frames(n, [&] {
            if (each) each();
            Count();
        });
        Count();
    }

    BubbleIcons* markers = nullptr;

private:
    void Count() {
        for (auto& [name, count] : watched_)
            for (const auto& go : PoolManager::Instance()->PoolDic.at(name).PoolList) {
                const bool on = go->activeSelf();
                if (on && !on_[go.get()]) ++count;
                on_[go.get()] = on;
            }
    }
    std::map<std::string, int> watched_;
    std::map<rt::GameObject*, bool> on_;
};
