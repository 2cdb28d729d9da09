#include "tools/JsonLayout.hpp"

#include <algorithm>

namespace {
constexpr int kStep = 2;
}

std::string JsonLayout::Text(const nlohmann::json& value) {
    std::string out;
    Put(value, 0, out);
    out += '\n';
    return out;
}

bool JsonLayout::Flat(const nlohmann::json& value) {
    if (!value.is_structured()) return true;
    return value.empty() || (value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& item) {
               return !item.is_structured() || (item.is_array() && item.size() <= 4 &&
                                               std::none_of(item.begin(), item.end(), [](const auto& v) { return v.is_structured(); }));
           }));
}

void JsonLayout::PutFlat(const nlohmann::json& value, std::string& out) {
    if (!value.is_array() || value.empty()) {
        out += value.dump();
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ", ";
        PutFlat(value[i], out);
    }
    out += ']';
}

void JsonLayout::Put(const nlohmann::json& value, int indent, std::string& out) {
    if (Flat(value)) {
        PutFlat(value, out);
        return;
    }
    const std::string inner(static_cast<std::size_t>(indent + kStep), ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (object) out += nlohmann::json(it.key()).dump() + ": ";
        Put(*it, indent + kStep, out);
    }
    out += '\n' + std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}
