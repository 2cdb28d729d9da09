#include "core/GachaTable.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"

#include <algorithm>
#include <vector>

namespace {

// A stored gacha table shorter than this is drawn anew.
constexpr std::size_t kGachaMinEntries = 90;

}  // namespace

void GachaTable::GachaInfo_Init() {
    GachaInfo_Init(FileSaveLoad::Load_GachaInfo());
    // This run keeps the prizes it read; the next one finds a full table.
    if (dic_GachaInfo.size() < kGachaMinEntries) FileSaveLoad::CreateGachaInfoFile();
}

void GachaTable::GachaInfo_Init(std::string_view gachaText) {
    dic_GachaInfo.clear();
    const std::vector<int> codes = Info::GetStringToArray(gachaText);
    for (int k = 0; k < static_cast<int>(codes.size()); ++k) {
        const int code = codes[k];
        // The tens give the inventory type (capped at 5), the rest the item number.
        const int type = std::clamp(code / 10, 0, 5);
        dic_GachaInfo[k] = {type, code - 10 * type};
    }
}

std::optional<GachaPrize> GachaTable::GetGachaInfo(int num) const {
    const auto it = dic_GachaInfo.find(num);
    if (it == dic_GachaInfo.end()) return std::nullopt;
    return it->second;
}
