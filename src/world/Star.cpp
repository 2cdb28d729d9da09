#include "world/Star.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

void Star::SetStarNum(int n) { StarNum = n; }

void Star::Describe(rt::TypeDescription<Star>& t) {
    t.Field("Hide", &Star::Hide)
        .Field("StarNum", &Star::StarNum)
        .Field("tm_Center", &Star::tm_Center)
        .Field("bFollow", &Star::bFollow)
        .Field("go_Star", &Star::go_Star);
}
