/*
 * Builds replacement inventory records with both upgrade levels at zero and returns them as name
 * and text pairs, writing nothing itself.
 */
#include "meta/UpgradeLevels.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"

#include <algorithm>

UpgradeLevels::Records UpgradeLevels::Cleared(const std::function<bool(int type)>& takes) {
    Records records;
    for (int chr = 0; chr < Info::ChrCount; ++chr)
        for (int type = 0; type < Info::InvenTypeCount; ++type) {
            if (!takes(type)) continue;
            for (int item = 0; item < Info::GetInvenItemCount(type); ++item) {
                std::vector<int> record = Info::GetStringToArray(FileSaveLoad::Load_Inventory(chr, type, item));
                // A short record is padded with zeros to four fields so the two writes below stay
                // in bounds; a longer one keeps its extra fields.
                record.resize(std::max<std::size_t>(record.size(), 4), 0);
                record[2] = 0;
                record[3] = 0;
                records.emplace_back(FileSaveLoad::InventoryName(chr, type, item), Info::GetArrayToString(record));
            }
        }
    return records;
}
