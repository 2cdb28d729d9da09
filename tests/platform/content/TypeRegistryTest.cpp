/*
 * Checks that a type registry rejects contradictory registrations with std::logic_error, yet
 * accepts the same set of content types a second time. The tests share one local registry, so a
 * rejected call clashes either with what RegisterTypes put there or with its own description.
 */
#include "platform/content/ContentTypes.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Registration mistakes are programming errors and surface at start-up, not as broken content.
class Clash : public rt::Behaviour {
public:
    int id = 0;
    static void Describe(rt::TypeDescription<Clash>& t) { t.Field("id", &Clash::id); }
};

class Twice : public content_test::Probe {
public:
    static void Describe(rt::TypeDescription<Twice>& t) {
        // The base brings in its own fields first, so describing Hp again gives one type the same
        // key twice.
        t.Base<content_test::Probe>();
        t.Field("Hp", &Twice::Hp);
    }
};

TEST(TypeRegistryTest, RegistrationMistakesThrowAndRepeatsAreHarmless) {
    rt::TypeRegistry registry;
    content_test::RegisterTypes(registry);
    EXPECT_NO_THROW(content_test::RegisterTypes(registry));
    EXPECT_THROW(registry.Component<content_test::Boss>("Probe"), std::logic_error);       // name taken
    EXPECT_THROW(registry.Component<content_test::Probe>("Probe2"), std::logic_error);     // type taken
    EXPECT_THROW(registry.Component<Clash>("Clash"), std::logic_error);                    // reserved key
    EXPECT_THROW(registry.Component<Twice>("Twice"), std::logic_error);                    // field described twice
    EXPECT_THROW(registry.Enum<content_test::Kind>("Kind", {{"Player", content_test::Kind::Npc}}), std::logic_error);
    // A registration that throws must leave no entry behind under its name.
    EXPECT_EQ(registry.FindComponent("Clash"), nullptr);
}

}  // namespace
