#pragma once
// The practice zombie of the upgrade screen's preview: a zombie that takes the dummy hero's hits
// with their damage numbers and never loses health, never chases, and after a hammer's knock-back
// walks back to the spot the preview gave it. Parked in its pool it is not a zombie of the stage:
// it comes to life only once a preview has taken it.
#include "units/UnitZombie.hpp"

class up_Dummy;

class DummyZombie : public UnitZombie {
public:
    static void Describe(rt::TypeDescription<DummyZombie>& t);
    static constexpr int kHealth = 999999;

    rt::Ref<up_Dummy> sc_up_Manager;  // the preview that took it

    using UnitZombie::Damage;
    void Damage(float targetX, int damage, float stopDelay) override;
    // Stands here facing `facing` (and comes back here) from now on.
    void SetHome(const glm::vec3& pos, DIR facing);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // Back from a knock-back to its spot, where it faces the hero again.
    void WalkHome();

    glm::vec3 home_{0.0f};
    DIR homeFacing_ = DIR::Left;
};
