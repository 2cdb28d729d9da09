#pragma once
// The gacha's prize sequence: entry k of the stored "Gacha" save text is the k-th prize drawn.
#include <map>
#include <optional>
#include <string_view>

// One prize of the gacha table: an inventory type and an item number of that type.
struct GachaPrize {
    int invenType = 0;
    int itemNum = 0;
    bool operator==(const GachaPrize&) const = default;
};

class GachaTable {
public:
    // Reads the stored table; one too short is drawn anew for the next run.
    void GachaInfo_Init();
    // Decodes a table: "/"-separated codes, code c at position k giving entry k.
    void GachaInfo_Init(std::string_view gachaText);
    // Entry num, or none when the table has no such entry.
    std::optional<GachaPrize> GetGachaInfo(int num) const;

    std::map<int, GachaPrize> dic_GachaInfo;
};
