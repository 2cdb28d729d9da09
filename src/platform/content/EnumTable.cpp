/*
 * Searches a list of name and value pairs by linear scan, in either direction. A miss goes to
 * ReadContext::Fail, which throws, so a caller that gets control back has a valid member.
 */
#include "platform/content/EnumTable.hpp"

#include "platform/content/ReadContext.hpp"

namespace rt {

EnumTable::EnumTable(std::string name, std::vector<std::pair<std::string, std::int64_t>> members)
    : name_(std::move(name)), members_(std::move(members)) {}

std::int64_t EnumTable::ValueOf(const std::string& member, const ReadContext& ctx) const {
    for (const auto& [memberName, value] : members_)
        if (memberName == member) return value;
    ctx.Fail("expected " + Expectation() + ", got '" + member + "'");
}

void EnumTable::CheckValue(std::int64_t value, const ReadContext& ctx) const {
    std::string members;
    for (const auto& [memberName, memberValue] : members_) {
        if (memberValue == value) return;
        // Built during the scan and used only on a miss; members 0 and 1 named Player and Zombie
        // give "Player = 0, Zombie = 1".
        members += (members.empty() ? "" : ", ") + memberName + " = " + std::to_string(memberValue);
    }
    ctx.Fail("expected a " + name_ + " member (" + members + "), got " + std::to_string(value));
}

std::string EnumTable::Expectation() const {
    std::string names;
    for (const auto& [memberName, value] : members_) names += (names.empty() ? "" : ", ") + memberName;
    return "a " + name_ + " name (" + names + ") or number";
}

}  // namespace rt
