#pragma once
// The text table: one row per text number, one column per language. Only sheet 0 is read.
#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct Entity_Language {
    // One text in the five languages.
    struct Param {
        static void Describe(rt::TypeDescription<Param>& t);

        std::string English;
        std::string Korea;
        std::string ChineseSimplified;
        std::string ChineseTraditional;
        std::string Japan;
    };

    struct Sheet {
        static void Describe(rt::TypeDescription<Sheet>& t);

        std::string name;
        std::vector<Param> list;
    };

    static void Describe(rt::TypeDescription<Entity_Language>& t);

    std::vector<Sheet> sheets;

    // Text numbers start at 2 for the first row (0 and 1 read it too). Language numbers 0-4 are
    // the columns in order and 5 is simplified Chinese again. A row or language the table does
    // not have gives the empty text.
    const std::string& GetText(int textNum, int languageNum) const;
};
