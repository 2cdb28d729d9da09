#pragma once
// The real hero and a real zombie of the first stage, with the stage camera, on a small stage of
// their own where a test builds the level geometry it needs, far to the right of the start floor
// (beyond the reach of every ray), and brings them to move frame by frame.
#include "core/EnumList.hpp"
#include "core/Sound.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"

#include "support/StageRig.hpp"

#include <functional>

class UnitRig : public StageRig {
protected:
    using UNITACTION = EnumList::UNITACTION;
    using ANIMATIONLIST = EnumList::ANIMATIONLIST;
    using DIR = EnumList::DIR;

    static constexpr float X = 100.0f;  // the rig's left end

    void SetUp() override {
        hero = AddHero();
        zombie = AddZombie();
        AddStageCamera();
        Box("BG_COLL", -2.0f, -0.5f, 4.0f, 0.5f);  // the start floor
        Play(glm::vec3(0.0f));
    }

    // The ground of the rig, its top at y = 0.
    void Ground(float left = X - 10.0f, float width = 40.0f) { Box("BG_COLL", left, -0.5f, width, 0.5f); }

    void Place(UnitBase* unit, glm::vec3 at, DIR facing) {
        unit->SetUnitPos(at);
        unit->SetDIr(facing);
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
