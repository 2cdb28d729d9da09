#pragma once
// Numbers the stage's stars by x: a star's number is how many others lie strictly left of it (the
// leftmost is 0, equal x give equal numbers), kept on the star and in the stage's star lists.
class MapCombineCheck;
class StageTree;

class StarNumbering {
public:
    StarNumbering(const StageTree& stage, MapCombineCheck& check) : stage_(stage), check_(check) {}

    // Answers how many stars the stage has.
    int Star_Check();

private:
    const StageTree& stage_;
    MapCombineCheck& check_;
};
