#pragma once
// Prepares one stage the way the stage editor does: the zombie counts cleared and taken again,
// every tagged object grouped into its chunk, the chunk lists lined up, the blocks of each floor
// found by ray casts, the stars numbered and the cash boxes collected. Works in the current
// engine, on a stage whose behaviours never wake.
#include "tools/BlockSearch.hpp"
#include "tools/StageTree.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace rt {
class ContentLibrary;
}
class MapCombineCheck;
class StageFile;

class StagePreparation {
public:
    // A stage that cannot be prepared: no MapCombineCheck, or more than one.
    class Refused : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Builds the stage; throws rt::ContentError.
    StagePreparation(rt::ContentLibrary& library, const StageFile& file);

    const StageTree& stage() const { return stage_; }
    // The stage's only MapCombineCheck, or null.
    MapCombineCheck* check() const;

    // Throws Refused. Answers the prepared file's text.
    std::string Prepare();
    // After Prepare; null before.
    const BlockSearch* blocks() const { return blocks_ ? &*blocks_ : nullptr; }
    int stars() const { return stars_; }
    int cashBoxes() const { return cashBoxes_; }

private:
    nlohmann::json Written() const;

    rt::ContentLibrary& library_;
    const StageFile& file_;
    StageTree stage_;
    MapCombineCheck* check_;
    std::optional<BlockSearch> blocks_;
    int stars_ = 0;
    int cashBoxes_ = 0;
};
