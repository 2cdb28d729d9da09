#pragma once
// Whether the developer keys act (slow and normal time, straight to the map, the hero back at the
// origin, emptying the preferences on the loading screen). Off unless the program is started for
// a developer, so a player's stray key never empties his preferences or throws him out of a stage.
class DeveloperMode {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};
