#pragma once
// Hands the played character's equipment statistics to the hero as a stage begins: both guns,
// the hammer, the armor and the item, and the HUD's hammer and item cool-downs. An equipment
// number a save holds out of range stands for the nearest item there is (said once per slot).
class InGameInfo;
class StageHud;
class UnitPlayer;

class HeroLoadout {
public:
    static void PlayerInfo_Init(UnitPlayer& hero, const InGameInfo& info, StageHud& hud);

private:
    // The item of an inventory type nearest to number; -1 (nothing equipped) stays when allowed.
    static int Valid(int type, int number, bool emptyAllowed);
};
