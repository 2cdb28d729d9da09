#pragma once
// The developer's shortcuts on the map, shown only to a developer.
class Menu;

class MenuDeveloper {
public:
    explicit MenuDeveloper(Menu& menu) : menu_(menu) {}

    // Every level of the selected stage at code 8, each opened level's bonus paid.
    void btn_TestStar();
    // Everything opened and plenty to spend, then the developer's test stage; nothing changes
    // while the program has no such stage.
    void btn_TestStage();

private:
    Menu& menu_;
};
