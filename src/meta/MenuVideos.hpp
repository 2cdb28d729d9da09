#pragma once
// What the map gives for a rewarded video: the next difficulty level opened with a money bonus,
// and a tenth of health. A press waits in a dialog first; the map stays busy until it is done.
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

#include <glm/vec3.hpp>

class Menu;
namespace rt {
class GameObject;
class Transform;
}

class MenuVideos {
public:
    explicit MenuVideos(Menu& menu) : menu_(menu) {}

    void btn_LockOff(rt::GameObject* button);
    void btn_VideoGetHealth();
    // The level bonus paid, its coins flying from `from` to the money counter.
    void PayLevelBonus(const glm::vec3& from);

private:
    void UnlockWatched(int lock, glm::vec3 from, rt::Transform* layer);
    rt::Co IE_UnlockWatched(int lock, glm::vec3 from, rt::Transform* layer);
    // The unlock's flash over the button, on the button's own interface layer.
    void ShowUnlockEffect(const glm::vec3& at, rt::Transform* layer);

    Menu& menu_;
    rt::CoHandle co_Unlock;
};
