#pragma once
// The real game in its first stage, with a test rig of level geometry built far to the right of
// the stage (beyond the reach of every ray), where the real hero and zombies are brought to
// move frame by frame.
#include "core/EnumList.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/scene/Transform.hpp"
#include "core/Sound.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"

#include "support/GameFixture.hpp"

#include <functional>
#include <string>

class UnitRig : public GameFixture {
protected:
    using UNITACTION = EnumList::UNITACTION;
    using ANIMATIONLIST = EnumList::ANIMATIONLIST;
    using DIR = EnumList::DIR;

    static constexpr float X = 100.0f;  // the rig's left end
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        GameFixture::SetUp();
        EnterStage0();
        hero = manager->sc_Player.get();
        ASSERT_NE(hero, nullptr);
        zombie = rt::GameObject::Find("Zombie_0")->GetComponent<UnitZombie>();
        ASSERT_NE(zombie, nullptr);
    }

    // A box of level geometry on "BG": x and y of its lower left corner, its width and height.
    rt::GameObject* Box(const std::string& tag, float left, float bottom, float width, float height) {
        auto* go = rt::GameObject::Create("Rig_" + tag);
        go->SetTag(tag);
        go->SetLayer(rt::LayerMask::NameToLayer("BG"));
        go->transform()->SetPosition({left + width * 0.5f, bottom + height * 0.5f, 0.0f});
        go->AddComponent<rt::BoxCollider>()->SetSize({width, height, 2.0f});
        return go;
    }
    // The ground of the rig, its top at y = 0.
    void Ground(float left = X - 10.0f, float width = 40.0f) { Box("BG_COLL", left, -0.5f, width, 0.5f); }

    void Place(UnitBase* unit, glm::vec3 at, DIR facing) {
        unit->SetUnitPos(at);
        unit->SetDIr(facing);
    }

    void Frames(int n, const std::function<void()>& each = {}) {
        for (int i = 0; i < n; ++i) {
            if (each) each();
            engine.Step(kFrame);
        }
    }
    // Steps until `done`, at most `seconds`; false when it never held.
    bool Until(const std::function<bool()>& done, double seconds = 3.0, const std::function<void()>& each = {}) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Frames(1, each);
        }
        return done();
    }
    void Hold(DIR dir, int frames) {
        Frames(frames, [&] { hero->Move(dir); });
    }
    bool HoldUntil(DIR dir, const std::function<bool()>& done, double seconds = 3.0) {
        return Until(done, seconds, [&] { hero->Move(dir); });
    }
    bool In(UNITACTION state) const { return hero->MainState == state; }
    glm::vec3 Shown(const UnitBase* unit) const { return unit->transform()->position(); }
    glm::vec3 Shown() const { return Shown(hero); }
    Sound::SOUNDMENU LastSound() const { return Sound::Instance()->EffectSound; }
    void ForgetSound() { Sound::Instance()->EffectSound = Sound::SOUNDMENU::None; }

    UnitPlayer* hero = nullptr;
    UnitZombie* zombie = nullptr;
};
