#pragma once
// The shared vocabulary of the game. Values are stored in saves, prefs and content files and
// index arrays, so every gap and out-of-order member below is deliberate.
#include "core/EnumNames.hpp"

struct EnumList {
    // ---- game flow, screens and scripted events

    // Mode of the manager; 11 is not a mode.
    KESTRUNE_ENUM(MENU, Map = 0, GamePlay = 1, StageComplete = 2, Loading = 3, YouDie = 4,
                  Upgread = 5, Store = 6, Cutscene = 7, Gacha = 8, FreeAsk = 9, Shop = 10,
                  DailyMoney = 12)

    KESTRUNE_ENUM(MAPSELECTSTATE, Start, Idle, End)

    KESTRUNE_ENUM(TUTOLIST, Prologue, Attack_L, Attack_R, Hammer, Jump, Reset, Upgread_Start,
                  Upgread_End, Unlock, CashBox, StageSelect0, StageSelect1, Review)

    // One step of an in-game event list.
    KESTRUNE_ENUM(EVENTLIST, None, StageComplete, ItemKey_Heal, ItemKey_Electric, ItemKey_Key,
                  CashBox, NpcOn, NpcOff)

    KESTRUNE_ENUM(EVENTTRIGGER, Coll, Start)
    KESTRUNE_ENUM(EVENTSTATE, Ready, Play, Hit, End)
    KESTRUNE_ENUM(EVENTTYPE, Spawn, AnimationPlay)
    KESTRUNE_ENUM(EVENTUNIT, Event = 1, Zombie = 2, Player = 3)
    KESTRUNE_ENUM(EVENTORDER, None, Spawn, Move, Chase)
    KESTRUNE_ENUM(ACHIEVEMENTS, Item_beginner, Item_expert, Star_beginner, Star_expert,
                  Zombie_hunter_beginner, Zombie_hunter_expert)

    // ---- progress, equipment and items

    // Index into the base-information array; also its order in the save text.
    KESTRUNE_ENUM(BASEINFOTYPE, Current_1_Stage, Max_1_Stage, Current_0_Stage, Max_0_Stage,
                  Money_0, StageLv_0, GachaNum, AllStageLv, CtNum_0, CashCount)

    // Slots 0-4 double as the inventory type of an item; None is no slot at all.
    KESTRUNE_ENUM(EQUIPWEAPON, None = 10, Gun_0 = 0, Gun_1 = 1, Armor = 2, Hammer = 3, Item = 4)

    KESTRUNE_ENUM(HAMMERTYPE, Base, Fire, Light, Heal, Bullet)
    KESTRUNE_ENUM(ARMORTYPE, Base = 0, AutoHeal = 1, AutoReload = 4)
    KESTRUNE_ENUM(ITEMTYPE, Heal = 0, Bullet = 1, Boom = 2, None = 100)
    KESTRUNE_ENUM(UPGREADTYPE, Hp, Heal, Armor_Def, Gun_Power, Gun_Count, Hammer_Power,
                  Hammer_Stun)
    KESTRUNE_ENUM(ITEMLIST, siren)
    // KeyNum is the number of key kinds, the length of the stage's key list.
    KESTRUNE_ENUM(TRIGGERITEMKEY, Key, Heal, Electric, KeyNum)

    // ---- units

    KESTRUNE_ENUM(UNITTYPE, Player, Zombie, Npc)
    // Only Enemy picks the enemy NPC list; every other value means the human list.
    KESTRUNE_ENUM(NPCTYPE, Human = 0, Enemy = 1, None = 4, All = 5)

    KESTRUNE_ENUM(UNITACTION, none, idle, run, runLoop, walk, attack, death, fall, down, jump,
                  land, stop, damage, dangle, climb_start, climb_ing, climb_up, climb_end,
                  OrderMove, front_Hammer, down_Hammer, damageMove, damageMoveFall, push,
                  AutoMove, Event)

    KESTRUNE_ENUM(UNITYSTATESUB, none = 0, jump = 1, attack_0 = 20, attack_1 = 21, attack_2 = 22)

    // Member names are the animation state names that get played.
    KESTRUNE_ENUM(ANIMATIONLIST, None, baseAni, hammer01, hammer02, hammer03, idle_hammer01, land,
                  fall, climb_start01, climb_ing01, climb_ing02, climb_end01, climb_up01,
                  dangle01, death01, attack01, attackback01, idle_attack01, idle_attack02, idle,
                  run, runLoop, walk, walk_back, run0, run1, run2, damage, spawn01, spawn02,
                  spawn03, spawn04, spawn05, push01_idle, push01_move, down01, event0, event1,
                  event2, event3, finish01_start, finish01_ing, finish01_end)

    KESTRUNE_ENUM(GUNATTACKTYPE, Idle, Front, Back)
    KESTRUNE_ENUM(ZOMBIEATTACK, Hand, Boom, Run, Jump, JumpCutter)

    // Traits grouped by tens, one group per trait.
    KESTRUNE_ENUM(ZOMBIETYPE, Hp_0_1 = 0, Hp_1_0 = 1, Hp_1_5 = 2, Hp_2_0 = 3, Hp_3_0 = 4,
                  Power_0_5 = 10, Power_1_0 = 11, Power_1_5 = 12, Power_2_0 = 13, Power_3_0 = 14,
                  Speed_1_0 = 20, Speed_2_0 = 21, Speed_3_0 = 22,
                  Sight_1_0 = 30, Sight_2_0 = 31, Sight_3_0 = 32, Sight_4_0 = 33,
                  WeakPoint_Hammer_0 = 40, WeakPoint_Hammer_1 = 41,
                  FinshMode_0 = 50, FinshMode_1 = 51)

    KESTRUNE_ENUM(UNITRAY, vertF, vertB, foot, knee, chest, head, dangle)
    KESTRUNE_ENUM(CLIMBCHECK, foot, knee, chest, head, dangle)
    KESTRUNE_ENUM(ZOMBIERAY, foot, pelvis, head)
    KESTRUNE_ENUM(FLOORSTATE, None, Water)
    KESTRUNE_ENUM(DIR, None = 0, Left = 1, Right = 2, Up = 3, Down = 4, Follow = 10)

    // ---- world, collision and camera

    KESTRUNE_ENUM(COLLTYPE, Zombie = 8, BG = 9)
    KESTRUNE_ENUM(COLLCHECKTPYE, X, Box)
    KESTRUNE_ENUM(COMBINETYPE, Wall, Obj)
    KESTRUNE_ENUM(LIFEOBJTYPE, Door, MoveBox, HammerFront, HammerDown, HammerUp, Key)
    KESTRUNE_ENUM(AXIS, X, Y, Z)
    KESTRUNE_ENUM(AXISTYPE, Local, World)
    KESTRUNE_ENUM(CAMERACTL, Stop, Start)
    KESTRUNE_ENUM(CAMERASHAKE, weak, middle, strong, verystrong)
    KESTRUNE_ENUM(FOLLOWTYPE, Target, Pos, UiPos)

    // ---- controls, icons and speech

    KESTRUNE_ENUM(BTNLIST, btn_attackL, btn_attackR, btn_MoveLeft, btn_MoveRight, btn_Attack,
                  btn_Hammer, btn_Jump, btn_Prologue, btn_GunAttack0_AutoDir,
                  btn_GunAttack1_AutoDir, btn_tuto_GunAttack2, btn_Item, btn_Push,
                  TriggetItem_Key)

    KESTRUNE_ENUM(SPEECHBUBBLETYPE, Think, Talk, Angry)
    KESTRUNE_ENUM(TALK, Daughter, Daddy, Help, Heal, Search, Arrow_Left, Hammer, Key,
                  QuestionMark, Food, Smile, Arrow_Up, Woman)
};
