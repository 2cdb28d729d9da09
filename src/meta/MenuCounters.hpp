#pragma once
// The map's counters and their alarms: stars (with the flight of stars just won), money, cash
// and health, the upgrade alarm, and the hint of a level not yet open.
class Menu;

class MenuCounters {
public:
    explicit MenuCounters(Menu& menu) : menu_(menu) {}

    // The health bar, the recovery time and the daily-money button, once the clock is ready.
    void HealthDisplay_Init();
    void StarCount_Update();
    void ui_StarCount_Update();
    void ui_MoveStar();
    void ui_MoveStarDeathEvent();
    void ui_MoneyCount_Update();
    void ui_CashCount_Update();
    void MoveMoneyDeathEvent();
    void alram_Upgread_Check();
    void SetAlarmActive_StarLack(bool state, float posY);
    void ResetStar();

private:
    void ShowStars(int total);

    Menu& menu_;
};
