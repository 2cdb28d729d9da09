#pragma once
// How deep content may nest: values inside one file, objects below their root, and files loaded
// on the way to another (a template based on or placing the next, a data asset naming the next).
// Deeper content is refused as broken, before it can exhaust the stack of the reader.
#include <string>

namespace rt {

constexpr int kDeepestNesting = 256;

inline std::string NestedTooDeep(const std::string& what) {
    return what + " nested deeper than " + std::to_string(kDeepestNesting);
}

}  // namespace rt
