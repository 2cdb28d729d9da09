#pragma once
// What a cut-scene asks of the screen it plays on when it ends: the close button after an
// ordinary cut-scene, the ending button after the last one. The stage-select map implements
// them; a cut-scene with no such screen around it asks nothing.
#include "platform/scene/Behaviour.hpp"

class CutsceneMenu : public rt::Behaviour {
public:
    virtual void ShowBtnSceneClose() {}
    virtual void ShowBtnSceneEnding() {}
};
