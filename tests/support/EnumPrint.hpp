#pragma once
// Failure messages name enumeration members instead of dumping their bytes.
#include "core/EnumNames.hpp"

#include <ostream>

template <GameEnum E>
std::ostream& operator<<(std::ostream& os, E e) {
    const auto name = EnumName(e);
    return os << (name.empty() ? "(no member)" : name) << " (" << ToInt(e) << ")";
}
