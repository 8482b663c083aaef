/*
 * Defines the enumerations of the table rows, each from one list of X(name, number) pairs that is
 * handed to TABLE_ENUM. The names are data as well as code: a renamed value no longer matches the
 * cells that spell it the old way. The numbers matter too, since some code works with plain
 * integers, such as StageIndex, which casts a mode number to StageModeType. Many lists have gaps,
 * so a value is no array position. A few, such as GoodsType and TutorialCndType, have no entry for
 * 0, so an empty-brace default there matches no named value.
 */
#pragma once

#include "tables/EnumNames.h"

// Enumerations that the table rows hold. Enumeration columns are written by value name, exactly.

#define CARD_TYPE_VALUES(X) X(none, 0) X(player, 1) X(unit, 2) X(magic, 3)
// The list macro is passed by name, without parentheses, so it is not expanded at this point and
// TABLE_ENUM can apply it with an X of its own choosing. A new value therefore needs one more X
// pair in the list and no second edit here. For CardType the pair X(unit, 2) ties the cell text
// "unit" to the number 2, and CardType{} equals none because that pair carries 0.
TABLE_ENUM(CardType, CARD_TYPE_VALUES)

#define CARD_FILTER_TYPE_VALUES(X) X(none, 0) X(hp, 1) X(atk, 2) X(cost, 3) X(grade, 4)
TABLE_ENUM(CardFilterType, CARD_FILTER_TYPE_VALUES)

#define FILTER_CND_TYPE_VALUES(X) X(none, 0) X(equal, 1) X(unequal, 2) X(high, 3) X(low, 4)
TABLE_ENUM(FilterCndType, FILTER_CND_TYPE_VALUES)

#define SORT_TYPE_VALUES(X) X(none, 0) X(highest, 1) X(lowest, 2)
TABLE_ENUM(SortType, SORT_TYPE_VALUES)

#define INGAME_VFX_EFFECT_OBJECT_TYPE_VALUES(X) X(none, 0) X(bullet, 1) X(fx, 2) X(lay, 3)
TABLE_ENUM(IngameVFXEffectOjbectType, INGAME_VFX_EFFECT_OBJECT_TYPE_VALUES)

#define INGAME_VFX_BULLET_MOVE_TYPE_VALUES(X) X(none, 0) X(time, 1) X(spd, 2)
TABLE_ENUM(InGameVFXBulletMoveType, INGAME_VFX_BULLET_MOVE_TYPE_VALUES)

#define CARD_ACQUIRE_PLACE_TYPE_VALUES(X) X(None, 0) X(Shop, 1) X(Factory, 2)
TABLE_ENUM(CardAcquirePlaceType, CARD_ACQUIRE_PLACE_TYPE_VALUES)

#define UNIT_ATTACK_RANGE_TYPE_VALUES(X) \
    X(Range_0, 0) X(Range_1, 1) X(Range_2, 2) X(Range_3, 3) X(Range_4, 4) X(Direct_Player, 99)
TABLE_ENUM(UnitAttackRangeType, UNIT_ATTACK_RANGE_TYPE_VALUES)

#define TARGET_AI_TYPE_VALUES(X)                                                                     \
    X(ShortDistance, 0)                                                                              \
    X(ATk_High, 101) X(ATK_Low, 102) X(HP_High, 201) X(HP_Low, 202) X(AGI_High, 301) X(AGI_Low, 302) \
        X(Specific_Buff, 501) X(BuffCount_High, 601) X(DeBuffCount_High, 602) X(Random, 701)
TABLE_ENUM(TargetAIType, TARGET_AI_TYPE_VALUES)

#define TARGET_RANGE_TYPE_VALUES(X)                                                                         \
    X(None, 0)                                                                                              \
    X(MyTeam_Unit, 1) X(OtherTeam_Unit, 2) X(AllTeam_Unit, 3) X(MyTeam_SpawnPoint, 4) X(All_Board_Field, 5) \
        X(All_Field, 6) X(MyTeam_Player, 7) X(OtherTeam_Player, 8) X(All_Player, 9) X(MyTeam_All, 10)       \
            X(OtherTeam_All, 11) X(AllTeam_All, 12)
TABLE_ENUM(TargetRangeType, TARGET_RANGE_TYPE_VALUES)

#define UNIT_REPEAT_PASSIVE_TIMING_VALUES(X) \
    X(None, 0) X(Start_Turn, 1) X(Before_Attack, 2) X(After_Attack, 3) X(End_Turn, 4) X(Attack, 6) X(Dead, 7)
TABLE_ENUM(UnitRepeatPassiveSystemEffectTimingType, UNIT_REPEAT_PASSIVE_TIMING_VALUES)

#define BUFF_DECREASE_TIMING_TYPE_VALUES(X)                                                             \
    X(None, 0)                                                                                          \
    X(Start_Turn, 1) X(After_Attack, 3) X(End_Turn, 4) X(Run_Revenge, 5) X(UnitDamageAndSkillDamage, 6) \
        X(End_Turn_Player_AllUnit, 8)
TABLE_ENUM(BuffDecreaseTimingType, BUFF_DECREASE_TIMING_TYPE_VALUES)

#define INGAME_VFX_TRANSFORM_POINT_TYPE_VALUES(X)                                                       \
    X(NONE, 0)                                                                                          \
    X(MY_PLAYER_AREA, 1) X(OTHER_PLAYER_AREA, 2) X(MY_BOARD_AREA, 3) X(OTHER_BOARD_AREA, 4)             \
        X(MY_PLAYER_MANA_AREA, 5) X(OTHER_PLAYER_MANA_AREA, 6) X(MY_PLAYER_USECARD_AREA, 7)             \
            X(OTHER_PLAYER_USECARD_AREA, 8) X(MY_PLAYER_LAUNCH_AREA, 9) X(OTHER_PLAYER_LAUNCH_AREA, 10) \
                X(MY_PLAYER_HAND_AREA, 11) X(OTHER_PLAYER_HAND_AREA, 12) X(BOARD_CENTER, 13)            \
                    X(CARD_POINT, 100) X(SUMMON_UNIT_POINT, 101) X(TARGET, 102)
TABLE_ENUM(InGameVFXTransformPointType, INGAME_VFX_TRANSFORM_POINT_TYPE_VALUES)

#define SYSTEM_EFFECT_AI_TYPE_VALUES(X)                                                                   \
    X(Calcurate_Basic, 0)                                                                                 \
    X(Calcurate_OtherUnit_Minus_PlayerUnit, 1) X(Calcurate_PlayerUnit_Minus_OtherUnit, 2) X(MANA_UP, 100) \
        X(GET_CARD, 101) X(SUMMON, 102)
TABLE_ENUM(SystemEffectAIType, SYSTEM_EFFECT_AI_TYPE_VALUES)

#define TARGET_TYPE_VALUES(X)                                                                               \
    X(None, 0)                                                                                              \
    X(Attacker, 1) X(AttackerTeam_AllUnit, 2) X(Target, 3) X(TargetTeam_AllUnit, 4) X(OtherTeam_AllUnit, 5) \
        X(AllUnit, 6) X(S1EffectTarget, 7) X(Target_Only_BothSides, 8) X(Target_and_BothSides, 9)           \
            X(AttackerTeam_Player, 10) X(OtherTeam_Player, 11) X(AllPlayer, 12) X(TargetTeam_Player, 13)    \
                X(AttackerTeam_All, 20) X(OtherTeam_All, 21) X(TargetTeam_All, 22) X(AllTeam_All, 23)       \
                    X(AttackerTeam_AllUnit_OutMe, 30) X(TargetTeam_AllUnit_OutMe, 31) X(AllUnit_OutMe, 32)  \
                        X(AttackerTeam_RandomUnit, 100) X(OtherTeam_RandomUnit, 101) X(AllRandomUnit, 102)  \
                            X(AttackerTeam_HighBuffCount_Unit, 110) X(OtherTeam_HighBuffCount_Unit, 111)    \
                                X(AttackerTeam_HighDeBuffCount_Unit, 120)                                   \
                                    X(OtherTeam_HighDeBuffCount_Unit, 121)
TABLE_ENUM(TargetType, TARGET_TYPE_VALUES)

#define SYSTEM_EFFECT_CONDITION_TYPE_VALUES(X)                                                              \
    X(None, 0)                                                                                              \
    X(Attacker_ATK_Above, 1011)                                                                             \
    X(Attacker_ATk_Below, 1012) X(Target_Compare_ATK_High, 1013) X(Target_Compare_ATK_Low, 1014) X(         \
        Target_ATK_Above, 1021) X(Target_ATk_Below, 1022) X(Defender_Compare_ATK_High, 1023)                \
        X(Defender_Compare_ATK_Low, 1024) X(Defender_ATK_Above, 1031) X(Defender_ATk_Below, 1032) X(        \
            Attacker_HP_Above, 2011) X(Attacker_HP_Below, 2012) X(Target_Compare_HP_High,                   \
                                                                  2013) X(Target_Compare_HP_Low, 2014)      \
            X(Target_HP_Above, 2021) X(Target_HP_Below, 2022) X(Defender_Compare_HP_High, 2023) X(          \
                Defender_Compare_HP_Low, 2024) X(Defender_HP_Above, 2031) X(Defender_HP_Below, 2032)        \
                X(Attacker_AGI_Above, 3011) X(Attacker_AGI_Below, 3012) X(Target_Compare_AGI_High, 3013) X( \
                    Target_Compare_AGI_Low, 3014) X(Target_AGI_Above, 3021) X(Target_AGI_Below, 3022)       \
                    X(Defender_Compare_AGI_High, 3023) X(Defender_Compare_AGI_Low, 3024) X(                 \
                        Defender_AGI_Above,                                                                 \
                        3031) X(Defender_AGI_Below, 3032)                                                   \
                        X(Attacker_Cost_Above, 4011) X(Attacker_Cost_Below,                                 \
                                                       4012) X(Target_Compare_Cost_High, 4013)              \
                            X(Target_Compare_Cost_Low, 4014) X(Target_Cost_Above, 4021) X(                  \
                                Target_Cost_Below, 4022) X(Defender_Compare_Cost_High, 4023)                \
                                X(Defender_Compare_Cost_Low, 4024) X(Defender_Cost_Above, 4031) X(          \
                                    Defender_Cost_Below, 4032) X(Attacker_Specific_Buff, 5011)              \
                                    X(Target_Specific_Buff, 5021) X(Defender_Specific_Buff, 5031) X(        \
                                        Attacker_Buff_Count_Above, 6011) X(Attacker_Buff_Count_Below, 6012) \
                                        X(Target_Compare_Buff_High, 6013) X(                                \
                                            Target_Compare_Buff_Low, 6014) X(Target_Buff_Count_Above, 6021) \
                                            X(Target_Buff_Count_Below, 6022) X(                             \
                                                Defender_Compare_Buff_High,                                 \
                                                6023) X(Defender_Compare_Buff_Low, 6024)                    \
                                                X(Defender_Buff_Count_Above, 6031) X(                       \
                                                    Defender_Buff_Count_Below,                              \
                                                    6032) X(Attacker_DeBuff_Count_Above, 7011)              \
                                                    X(Attacker_DeBuff_Count_Below, 7012) X(                 \
                                                        Target_Compare_DeBuff_High,                         \
                                                        7013) X(Target_Compare_DeBuff_Low, 7014)            \
                                                        X(Target_DeBuff_Count_Above, 7021) X(               \
                                                            Target_DeBuff_Count_Below,                      \
                                                            7022) X(Defender_Compare_DeBuff_High, 7023)     \
                                                            X(Defender_Compare_DeBuff_Low, 7024) X(         \
                                                                Defender_DeBuff_Count_Above,                \
                                                                7031) X(Defender_DeBuff_Count_Below, 7032)  \
                                                                X(Attacker_AllBuff_Count_Above, 8011) X(    \
                                                                    Attacker_AllBuff_Count_Below, 8012)     \
                                                                    X(Target_AllBuff_Count_Above, 8021) X(  \
                                                                        Target_AllBuff_Count_Below, 8022)   \
                                                                        X(Defender_AllBuff_Count_Above,     \
                                                                          8031)                             \
                                                                            X(Defender_AllBuff_Count_Below, \
                                                                              8032) X(Defender_Dead, 9021)  \
                                                                                X(Defender_No_Dead, 9022)
TABLE_ENUM(SystemEffectConditionType, SYSTEM_EFFECT_CONDITION_TYPE_VALUES)

#define SYSTEM_EFFECT_TYPE_VALUES(X)                                                                         \
    X(none, 0)                                                                                               \
    X(P_Mana_Add, 9000)                                                                                      \
    X(P_Mana_Sub, 9001) X(P_Mana_Cell_Add, 9002) X(P_Mana_Cell_Sub, 9003) X(P_Mana_Cell_Add_Deadcount, 9004) \
        X(P_Mana_Cell_Sub_Deadcount, 9005) X(P_Mana_Fix, 9006) X(P_Card_Cost_Change, 9007) X(                \
            P_Card_Cost_Down, 9008) X(P_Card_Cost_Up, 9009) X(P_Draw, 9010) X(P_Draw_Search, 9011)           \
            X(P_Deck_Add, 9012) X(P_Deck_To_Field, 9013) X(P_Deck_Delete, 9014) X(P_Deck_Copy_To_Hand, 9015) \
                X(P_Hand_Add, 9020) X(P_Hand_To_Deck, 9021) X(P_Hand_To_Field, 9022) X(P_Hand_Delete, 9023)  \
                    X(P_Hand_Copy, 9024) X(P_Hand_Enhance, 9025) X(P_Hand_Quick, 9026) X(P_Hand_Drain, 9027) \
                        X(U_Grave_To_Hand, 9030) X(U_Grave_To_Field, 9031) X(U_Atk_Add, 9050)                \
                            X(U_Atk_Sub, 9060) X(U_Hp_Heal, 9070) X(U_Dmg, 9090) X(U_Dmg_Deadcount, 9091)    \
                                X(U_Dmg_Mana, 9092) X(U_Dmg_Self, 9093) X(U_Dmg_Unitcount, 9094)             \
                                    X(U_Dispel, 9100) X(U_Deadly_Attack, 9110) X(U_Hp_To_Atk, 9120)          \
                                        X(U_Atk_To_Hp, 9121) X(U_Hp_Change, 9122) X(U_Atk_Change, 9123)      \
                                            X(U_Quick, 9124) X(U_Drain, 9125) X(U_Summon, 9130)              \
                                                X(U_Field_To_Hand, 9131) X(U_Field_To_Deck, 9132)            \
                                                    X(U_Field_Copy, 9133) X(U_Grave, 9134) X(U_Growth, 9810) \
                                                        X(U_Poison, 9820) X(U_Stun, 9830) X(U_Counter, 9840) \
                                                            X(U_Confuse, 9850) X(U_Immortal, 9860)           \
                                                                X(U_Silence, 9870) X(U_Sleep, 9999)          \
                                                                    X(P_Draw_Equal, 10000)                   \
                                                                        X(U_Agi_Add, 10001)                  \
                                                                            X(U_Agi_Sub, 10002)
TABLE_ENUM(SystemEffectType, SYSTEM_EFFECT_TYPE_VALUES)

#define RANDOM_SEED_TYPE_VALUES(X) X(Basic, 0) X(Skill_s1, 1) X(Skill_a1, 2) X(Skill_a2, 3) X(Skill_p1, 4)
TABLE_ENUM(RandomSeedType, RANDOM_SEED_TYPE_VALUES)

#define UNIT_TIMING_TOOLTIP_VALUES(X) \
    X(QuickAction, 9124) X(USE, 9980) X(Noon, 9981) X(Combat, 9982) X(Midnight, 9983) X(Dead, 9984)
TABLE_ENUM(UnitSystemEffectTimingTooltipInfoIndex, UNIT_TIMING_TOOLTIP_VALUES)

#define LIMIT_DAY_TYPE_VALUES(X) X(None, 0) X(Once, 1) X(Day, 2) X(Week, 3) X(Month, 4)
TABLE_ENUM(LimitDayType, LIMIT_DAY_TYPE_VALUES)

#define SHOP_MONEY_TYPE_VALUES(X) X(Marget, 0) X(Metal, 1) X(Free, 99)
TABLE_ENUM(ShopMoneyType, SHOP_MONEY_TYPE_VALUES)

#define SHOP_TAB_TYPE_VALUES(X) X(None, 0) X(CardPack, 1)
TABLE_ENUM(ShopTabTalbeType, SHOP_TAB_TYPE_VALUES)

#define ITEM_TYPE_VALUES(X) X(NONE, -1) X(GOODS, 0) X(AVATAR, 1) X(ITEMS, 2) X(ADREMOVE, 3)
TABLE_ENUM(ItemType, ITEM_TYPE_VALUES)

#define GOODS_TYPE_VALUES(X)                                                              \
    X(Heart, 5)                                                                           \
    X(Diamond, 6) X(Advertisement, 7) X(GoodsPiece, 8) X(Cash, 9) X(Gold, 10) X(Card, 21) \
        X(MysteryPiece, 1998)
TABLE_ENUM(GoodsType, GOODS_TYPE_VALUES)

#define QUEST_TYPE_VALUES(X) X(Daily, 0) X(Once, 1) X(Profile, 2) X(MAX, 3)
TABLE_ENUM(QuestType, QUEST_TYPE_VALUES)

#define QUEST_CONDITION_TYPE_VALUES(X) X(equal, 0) X(Above, 1) X(Below, 2)
TABLE_ENUM(QuestConditionType, QUEST_CONDITION_TYPE_VALUES)

#define QUEST_SUB_TYPE_VALUES(X)                                                                   \
    X(none, 0)                                                                                     \
    X(questComplete, 1) X(attend, 2) X(buffApply, 3) X(destroy, 4) X(dmg, 5) X(heal, 6) X(play, 7) \
        X(summon, 8) X(useCard, 9) X(useMana, 10) X(win, 11) X(winHpLow, 12) X(winHpHigh, 13)      \
            X(winExhaustion, 14) X(winningStreak, 15) X(winPoint, 16)
TABLE_ENUM(QuestSubType, QUEST_SUB_TYPE_VALUES)

#define STAGE_MODE_TYPE_VALUES(X) X(Tutorial, 0) X(PVE, 1) X(PVP, 2) X(FRIEND, 3) X(REPLAY, 4)
TABLE_ENUM(StageModeType, STAGE_MODE_TYPE_VALUES)

#define TUTORIAL_CND_TYPE_VALUES(X) X(turnStart, 1) X(useCard, 2)
TABLE_ENUM(TutorialCndType, TUTORIAL_CND_TYPE_VALUES)

#define CONTENTS_TYPE_VALUES(X)                                                                        \
    X(mission, 0)                                                                                      \
    X(achievement, 1) X(ranking, 2) X(battleLog, 3) X(totalValue, 4) X(cardValue, 5) X(upgradeLink, 6) \
        X(rebirthLink, 7) X(upgrade, 8) X(buycards, 9) X(pot, 10) X(missionReward, 11) X(rankingReward, 12)
TABLE_ENUM(ContentsType, CONTENTS_TYPE_VALUES)

#define INGAME_TUTORIAL_POINT_TYPE_VALUES(X)                                                              \
    X(NONE, 0)                                                                                            \
    X(MY_PLAYER_MANA, 1) X(OTHER_PLAYER_MANA, 2) X(MY_PLAYER_HP, 3) X(OTHER_PLAYER_HP, 4) X(PASS_TURN, 5) \
        X(MY_PLAYER_DECK_AREA, 11) X(OTHER_PLAYER_DECK_AREA, 12) X(MY_PLAYER_HAND_AREA, 13)               \
            X(OTHER_PLAYER_HAND_AREA, 14) X(FIND_MY_HAND, 21) X(FIND_UNIT_CHIP, 22) X(CURRENT_TURN_CARD, 23)
TABLE_ENUM(InGameTutorialTransformPointType, INGAME_TUTORIAL_POINT_TYPE_VALUES)

#define SOUND_TYPE_VALUES(X) X(BGM, 0) X(UI, 1) X(Play, 2) X(Voice, 3) X(Character, 4)
TABLE_ENUM(SoundType, SOUND_TYPE_VALUES)

#define PRELOAD_TYPE_VALUES(X) X(None, 0) X(Always, 1) X(Lobby, 2) X(Stage, 3)
TABLE_ENUM(PreLoadType, PRELOAD_TYPE_VALUES)
