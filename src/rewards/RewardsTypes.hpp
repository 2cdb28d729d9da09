#pragma once
// The timer and reward component types, for content files.
namespace rt {
class TypeRegistry;
}

void RegisterRewardsTypes(rt::TypeRegistry& registry);
