#pragma once
// One camera's drawables in painter's order: by sort order, then further first, then stage
// geometry before renderers at the same depth, then the order they were added in.
#include <vector>

namespace rt {

class Drawable;

class RenderQueue {
public:
    enum class Tier { Stage = 0, Renderer = 1 };

    struct Item {
        Drawable* drawable;
        int order;
        float depth;
        Tier tier;
        int sequence;
    };

    void Clear() { items_.clear(); }
    void Add(Drawable& drawable, float depth, Tier tier);
    void Sort();
    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace rt
