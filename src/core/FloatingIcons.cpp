/*
 * Fallback pay-outs for when no override takes the call: they change no counter and leave just a
 * debug line.
 */
#include "core/FloatingIcons.hpp"

#include <spdlog/spdlog.h>

void FloatingIcons::ShowIconMoney(const glm::vec3& pos, int count) {
    // The message leaves out pos.z.
    spdlog::debug("money paid out, no icon to carry it: {} at ({:.2f}, {:.2f})", count, pos.x, pos.y);
}

void FloatingIcons::ShowIconCash(const glm::vec3& pos, int count) {
    spdlog::debug("cash paid out, no icon to carry it: {} at ({:.2f}, {:.2f})", count, pos.x, pos.y);
}
