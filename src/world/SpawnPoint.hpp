#pragma once
// A point that sends its unit when it comes into play near the hero. A point already in play when
// the stage begins (its chunk shown before the hero may move) acts as soon as play begins, so the
// stretch the hero starts in has its units too.
#include "platform/scene/Behaviour.hpp"

class SpawnPoint : public rt::Behaviour {
protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // What the point does when it comes into play during play.
    virtual void Act() = 0;

private:
    bool waitingForPlay_ = false;
};
