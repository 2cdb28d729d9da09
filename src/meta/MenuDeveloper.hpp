#pragma once
// The developer's shortcuts on the map, shown only to a developer.
class Menu;

class MenuDeveloper {
public:
    explicit MenuDeveloper(Menu& menu) : menu_(menu) {}

    // Every level of the selected stage at code 8, each opened level's bonus paid.
    void btn_TestStar();

private:
    Menu& menu_;
};
