#pragma once
// The member names of one enumeration, so content may write "Player" where it means 0.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class ReadContext;

class EnumTable {
public:
    EnumTable(std::string name, std::vector<std::pair<std::string, std::int64_t>> members);

    const std::string& name() const { return name_; }
    // The member's value; an unknown name is a content error listing the members.
    std::int64_t ValueOf(const std::string& member, const ReadContext& ctx) const;
    // A number that is no member's value is a content error listing the members.
    void CheckValue(std::int64_t value, const ReadContext& ctx) const;
    // "a UNITTYPE name (Player, Zombie, Npc) or number".
    std::string Expectation() const;
    bool operator==(const EnumTable& other) const = default;

private:
    std::string name_;
    std::vector<std::pair<std::string, std::int64_t>> members_;
};

}  // namespace rt
