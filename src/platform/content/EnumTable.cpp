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

std::string EnumTable::Expectation() const {
    std::string names;
    for (const auto& [memberName, value] : members_) names += (names.empty() ? "" : ", ") + memberName;
    return "a " + name_ + " name (" + names + ") or number";
}

}  // namespace rt
