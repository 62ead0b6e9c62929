#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/util/LanguageExtensions.h"

namespace {

struct Animal {
    virtual ~Animal() = default;
};
struct Dog : Animal {};
struct Puppy : Dog {};
struct Rock {};

TEST(LanguageExtensionsTest, IsSameOrSubclassFollowsTheRegisteredBases) {
    Engine::TypeRegistry types;
    types.Register<Animal>("Test.Animal");
    types.Register<Dog, Animal>("Test.Dog");
    types.Register<Puppy, Dog>("Test.Puppy");
    types.Register<Rock>("Test.Rock");
    const Engine::TypeInfo& animal = *types.Find<Animal>();
    const Engine::TypeInfo& dog = *types.Find<Dog>();
    const Engine::TypeInfo& puppy = *types.Find<Puppy>();
    const Engine::TypeInfo& rock = *types.Find<Rock>();

    using Korvo::LanguageExtensions;
    EXPECT_TRUE(LanguageExtensions::IsSameOrSubclass(dog, dog));
    EXPECT_TRUE(LanguageExtensions::IsSameOrSubclass(animal, dog));
    EXPECT_TRUE(LanguageExtensions::IsSameOrSubclass(animal, puppy));
    EXPECT_FALSE(LanguageExtensions::IsSameOrSubclass(dog, animal));
    EXPECT_FALSE(LanguageExtensions::IsSameOrSubclass(puppy, dog));
    EXPECT_FALSE(LanguageExtensions::IsSameOrSubclass(animal, rock));
    EXPECT_FALSE(LanguageExtensions::IsSameOrSubclass(rock, animal));
}

} // namespace
