/*
 * Looks up a text by row and language in the first sheet, and describes the table's three levels
 * (sheets, rows, columns) for content files.
 */
#include "core/Entity_Language.hpp"

#include "platform/content/TypeDescription.hpp"

#include <algorithm>

namespace {

const std::string* Column(const Entity_Language::Param& row, int languageNum) {
    switch (languageNum) {
        case 0: return &row.English;
        case 1: return &row.Korea;
        // Numbers 2 and 5 share one column.
        case 2:
        case 5: return &row.ChineseSimplified;
        case 3: return &row.ChineseTraditional;
        case 4: return &row.Japan;
        default: return nullptr;
    }
}

}  // namespace

const std::string& Entity_Language::GetText(int textNum, int languageNum) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    if (sheets.empty()) return kNone;
    const auto& rows = sheets.front().list;
    // Text 2 is row 0 and text 5 is row 3. The clamp comes before the cast, as a negative number
    // would turn into a huge unsigned one. With five rows, text 7 gives row 5, which is past the
    // end and yields the empty text.
    const auto row = static_cast<std::size_t>(std::max(textNum - 2, 0));
    if (row >= rows.size()) return kNone;
    const std::string* text = Column(rows[row], languageNum);
    return text ? *text : kNone;
}

void Entity_Language::Param::Describe(rt::TypeDescription<Param>& t) {
    t.Field("English", &Param::English)
        .Field("Korea", &Param::Korea)
        .Field("ChineseSimplified", &Param::ChineseSimplified)
        .Field("ChineseTraditional", &Param::ChineseTraditional)
        .Field("Japan", &Param::Japan);
}

void Entity_Language::Sheet::Describe(rt::TypeDescription<Sheet>& t) {
    t.Field("name", &Sheet::name).Field("list", &Sheet::list);
}

void Entity_Language::Describe(rt::TypeDescription<Entity_Language>& t) {
    t.Field("sheets", &Entity_Language::sheets);
}
