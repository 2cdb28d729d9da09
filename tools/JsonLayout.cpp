/*
 * Writes a JSON value as indented text with a fixed member order, ending in a line break. Text
 * starts Put at indent 0; Put asks Flat whether a value fits on one line, passes it to PutFlat if
 * so, and otherwise opens it up and calls itself two spaces deeper for each member or item.
 */
#include "tools/JsonLayout.hpp"

#include <algorithm>
#include <vector>

namespace {
constexpr int kStep = 2;

// What a reader looks for first in an object or component entry; other members follow by name,
// and the lists of components and children close it.
int Rank(const std::string& key) {
    static const std::vector<std::string> first = {"component", "prefab", "id", "name", "tag", "layer", "active",
                                                   "enabled", "transform", "position", "rotation", "scale"};
    if (key == "components") return 100;
    if (key == "children") return 101;
    const auto found = std::find(first.begin(), first.end(), key);
    // Listed keys rank 0 to 11 by their place in the list, and unknown ones share 50, which puts
    // them between those and the closing 100 and 101.
    return found == first.end() ? 50 : static_cast<int>(found - first.begin());
}

std::vector<std::string> KeysInOrder(const nlohmann::json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    // The sort has to be stable: keys of equal rank keep the order in which the object lists them,
    // by name in a default nlohmann object.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) { return Rank(a) < Rank(b); });
    return keys;
}
}  // namespace

std::string JsonLayout::Text(const nlohmann::json& value) {
    std::string out;
    Put(value, 0, out);
    out += '\n';
    return out;
}

bool JsonLayout::Flat(const nlohmann::json& value) {
    if (!value.is_structured()) return true;
    return value.empty() || (value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& item) {
               // [[1, 2, 3], [4, 5, 6]] stays on one line, but one inner array of five items, or
               // any object among the items, opens the outer array up.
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
    const std::string closing = '\n' + std::string(static_cast<std::size_t>(indent), ' ');
    if (value.is_object()) {
        out += "{\n";
        const std::vector<std::string> keys = KeysInOrder(value);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The key goes through dump as well, so quotes and backslashes in it are escaped.
            out += (i > 0 ? ",\n" : "") + inner + nlohmann::json(keys[i]).dump() + ": ";
            Put(value[keys[i]], indent + kStep, out);
        }
        out += closing + "}";
        return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
        out += (i > 0 ? ",\n" : "") + inner;
        Put(value[i], indent + kStep, out);
    }
    out += closing + "]";
}
