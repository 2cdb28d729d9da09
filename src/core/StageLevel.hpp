#pragma once
// Which difficulty levels each stage offers ("Info/StageLevel_0"): LvK[stage] for level K.
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct StageLevel {
    static void Describe(rt::TypeDescription<StageLevel>& t);

    std::vector<bool> Lv0;
    std::vector<bool> Lv1;
    std::vector<bool> Lv2;
    std::vector<bool> Lv3;
};
