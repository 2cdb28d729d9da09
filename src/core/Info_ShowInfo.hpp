#pragma once
// One show: a timeline of animations, pooled objects, key grants and sounds that a show player
// runs on one object. Each step keeps its progress in the record, so every show has its own.
#include "core/EnumList.hpp"
#include "core/SoundEnums.hpp"
#include "core/ShowPlayEnums.hpp"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct ShowData_Animation {
    static void Describe(rt::TypeDescription<ShowData_Animation>& t);

    SHOWPLAY_STATE State = SHOWPLAY_STATE::Stand;
    std::string Ani_Name;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
};

struct ShowData_SpawnObjetPool {
    static void Describe(rt::TypeDescription<ShowData_SpawnObjetPool>& t);

    SHOWPLAY_STATE State = SHOWPLAY_STATE::Stand;
    std::string SpawnName;  // pool name
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    glm::vec3 SpawnPos{0.0f};  // offset from the show's object
};

// Declared for interface pop-ups; shows do not play these.
struct ShowDta_ShowUi {
    static void Describe(rt::TypeDescription<ShowDta_ShowUi>& t);

    SHOWPLAY_STATE State = SHOWPLAY_STATE::Stand;
    std::string SpawnName;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    glm::vec3 SpawnPos{0.0f};
};

struct ShowDta_EventKey {
    static void Describe(rt::TypeDescription<ShowDta_EventKey>& t);

    SHOWPLAY_STATE State = SHOWPLAY_STATE::Stand;
    EnumList::TRIGGERITEMKEY EventKey = EnumList::TRIGGERITEMKEY::Key;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    int Value = 0;  // not read
};

struct ShowData_Sound {
    static void Describe(rt::TypeDescription<ShowData_Sound>& t);

    SHOWPLAY_STATE State = SHOWPLAY_STATE::Stand;
    SoundEnums::SOUNDMENU SoundFx = SoundEnums::SOUNDMENU::None;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
};

struct Info_ShowInfo {
    static void Describe(rt::TypeDescription<Info_ShowInfo>& t);

    bool Loop = false;
    float Length = 1.0f;  // seconds
    std::vector<ShowData_Animation> AnimationList;
    std::vector<ShowData_SpawnObjetPool> SpawnObjetPoolList;
    std::vector<ShowDta_ShowUi> ShowUiList;
    std::vector<ShowDta_EventKey> EventKey;
    std::vector<ShowData_Sound> Sound;
};
