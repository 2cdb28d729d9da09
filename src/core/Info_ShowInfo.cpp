/*
 * Registers the fields of a show and of its step records with the type description, pairing a name
 * string with a member pointer for each. The strings are independent of the C++ identifiers, so
 * renaming a member leaves its registered name as it was until the string is changed too.
 */
#include "core/Info_ShowInfo.hpp"

#include "platform/content/TypeDescription.hpp"

// State is registered along with the authored times, although it holds the step's running
// progress.
void ShowData_Animation::Describe(rt::TypeDescription<ShowData_Animation>& t) {
    t.Field("State", &ShowData_Animation::State)
        .Field("Ani_Name", &ShowData_Animation::Ani_Name)
        .Field("StartTime", &ShowData_Animation::StartTime)
        .Field("EndTime", &ShowData_Animation::EndTime);
}

void ShowData_SpawnObjetPool::Describe(rt::TypeDescription<ShowData_SpawnObjetPool>& t) {
    t.Field("State", &ShowData_SpawnObjetPool::State)
        .Field("SpawnName", &ShowData_SpawnObjetPool::SpawnName)
        .Field("StartTime", &ShowData_SpawnObjetPool::StartTime)
        .Field("EndTime", &ShowData_SpawnObjetPool::EndTime)
        .Field("SpawnPos", &ShowData_SpawnObjetPool::SpawnPos);
}

// Uses the same five names as the pooled-object step, but the types are unrelated, so a field
// added to one does not appear in the other.
void ShowDta_ShowUi::Describe(rt::TypeDescription<ShowDta_ShowUi>& t) {
    t.Field("State", &ShowDta_ShowUi::State)
        .Field("SpawnName", &ShowDta_ShowUi::SpawnName)
        .Field("StartTime", &ShowDta_ShowUi::StartTime)
        .Field("EndTime", &ShowDta_ShowUi::EndTime)
        .Field("SpawnPos", &ShowDta_ShowUi::SpawnPos);
}

void ShowDta_EventKey::Describe(rt::TypeDescription<ShowDta_EventKey>& t) {
    t.Field("State", &ShowDta_EventKey::State)
        .Field("EventKey", &ShowDta_EventKey::EventKey)
        .Field("StartTime", &ShowDta_EventKey::StartTime)
        .Field("EndTime", &ShowDta_EventKey::EndTime)
        .Field("Value", &ShowDta_EventKey::Value);
}

void ShowData_Sound::Describe(rt::TypeDescription<ShowData_Sound>& t) {
    t.Field("State", &ShowData_Sound::State)
        .Field("SoundFx", &ShowData_Sound::SoundFx)
        .Field("StartTime", &ShowData_Sound::StartTime)
        .Field("EndTime", &ShowData_Sound::EndTime);
}

// The step lists are registered as whole vectors, and their element types describe themselves
// above. EventKey here is the list of key steps, while inside such a step the same name is the
// single key.
void Info_ShowInfo::Describe(rt::TypeDescription<Info_ShowInfo>& t) {
    t.Field("Loop", &Info_ShowInfo::Loop)
        .Field("Length", &Info_ShowInfo::Length)
        .Field("AnimationList", &Info_ShowInfo::AnimationList)
        .Field("SpawnObjetPoolList", &Info_ShowInfo::SpawnObjetPoolList)
        .Field("ShowUiList", &Info_ShowInfo::ShowUiList)
        .Field("EventKey", &Info_ShowInfo::EventKey)
        .Field("Sound", &Info_ShowInfo::Sound);
}
