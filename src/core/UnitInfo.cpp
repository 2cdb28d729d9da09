/*
 * Picks the table row for a stage and names the table's columns for loading.
 */
#include "core/UnitInfo.hpp"

#include "platform/content/TypeDescription.hpp"

#include <spdlog/spdlog.h>

#include <utility>

std::size_t UnitInfo::Row(std::size_t size, int stage) {
    // Stages 4 and 5 share row 2; with 10 rows, stage 20 falls back to row 9.
    const auto a = static_cast<std::size_t>(stage / 2);
    if (a < size) return a;
    static bool warned = false;
    if (!std::exchange(warned, true)) spdlog::warn("Info/Zombie_Easy has no row for stage {}, the last row serves", stage);
    return size - 1;
}

void UnitInfo::Describe(rt::TypeDescription<UnitInfo>& t) {
    t.Field("Power", &UnitInfo::Power).Field("Hp", &UnitInfo::Hp).Field("RunSpeed", &UnitInfo::RunSpeed);
}
