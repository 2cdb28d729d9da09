#pragma once
// Collects the stage's cash boxes, of which play picks one.
class MapCombineCheck;
class StageTree;

class CashBoxCollection {
public:
    static constexpr int kFewest = 2;

    CashBoxCollection(const StageTree& stage, MapCombineCheck& check) : stage_(stage), check_(check) {}

    // Answers how many boxes the stage has.
    int CashBox_Check();

private:
    const StageTree& stage_;
    MapCombineCheck& check_;
};
