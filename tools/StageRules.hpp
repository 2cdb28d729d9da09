#pragma once
// Every rule a stage must keep, checked without writing anything: what play would get wrong with
// the stage as stored (colliders that merging would destroy, a merger on a collision group, chunk
// lists out of order, missing mandatory objects) and what preparing it finds (too many walls on a
// floor, a block search out of probes, the stars and cash boxes miscounted, a stage not prepared).
#include <string>
#include <vector>

class StagePreparation;
class StageFile;

class StageRules {
public:
    struct Finding {
        std::string object;
        std::string rule;
    };

    // Prepares the stage in memory on the way.
    static std::vector<Finding> Check(StagePreparation& stage, const StageFile& file);

private:
    static void MergedColliders(const StagePreparation& stage, std::vector<Finding>& out);
    static void GroupMergers(const StagePreparation& stage, std::vector<Finding>& out);
    static void ChunkOrder(const StagePreparation& stage, std::vector<Finding>& out);
    static void Mandatory(const StagePreparation& stage, std::vector<Finding>& out);
    static void Prepared(StagePreparation& stage, const StageFile& file, std::vector<Finding>& out);
};
