#pragma once
// Enumerations of the sound player.
// `Sound` derives from this holder, so the enumerations read as `Sound::NAME`.
#include "core/EnumNames.hpp"

struct SoundEnums {
    // Effects: the value is the index into the effect clip table, so the gaps are real
    // (14, 19 and 31-35 are unassigned). None is never an index.
    KESTRUNE_ENUM(SOUNDMENU, Btn_Samll = 0, Btn_Middle = 1, GachaOpen = 2, ItemGet = 3,
                  ItemLvUp = 4, Upgread = 5, GetMoney_0 = 6, GetStar_0 = 7, MoneyDeath = 8,
                  SpeechBubbleOpen = 9, Jump = 10, Death_Pc = 11, Death_Zombie_0 = 12,
                  Damage_Pc = 13, Door_Hit_Metal = 15, Door_Hit_Tree = 16, Door_Hit_Stone = 17,
                  Door_Hit_Auto = 18, Weapon0_Cast = 20, Weapon1_Cast = 21, Weapon2_Cast = 22,
                  Weapon3_Cast = 23, Weapon4_Cast = 24, Weapon5_Cast = 25, Weapon6_Cast = 26,
                  ZombieSpawn_Door = 27, ZombieSpawn_Window = 28, ZombieSpawn_Water = 29,
                  HammerAttack = 30, MoneyMul = 36, UnLock = 37, AddBullet = 38, Heal = 39,
                  run_Pc = 40, run_Pc_Water = 41, ui_Count = 42, None = 100)

    // Background music; None is never an index.
    KESTRUNE_ENUM(BGMLIST, Map = 0, Battle = 1, None = 100)

    KESTRUNE_ENUM(TYPE, Weapon, Etc)
};
