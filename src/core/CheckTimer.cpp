/*
 * Ties the field names used in content to the members of CheckTimer, so its delays and shake
 * strengths can be filled in as data.
 */
#include "core/CheckTimer.hpp"

#include "platform/content/TypeDescription.hpp"

void CheckTimer::Describe(rt::TypeDescription<CheckTimer>& t) {
    t.Field("TimeList", &CheckTimer::TimeList)
        .Field("DeathCollBoxShowTime", &CheckTimer::DeathCollBoxShowTime)
        .Field("DeathCollBoxLifeTime", &CheckTimer::DeathCollBoxLifeTime)
        .Field("CameraShakeTimeList", &CheckTimer::CameraShakeTimeList)
        .Field("CameraShakePower", &CheckTimer::CameraShakePower);
}
