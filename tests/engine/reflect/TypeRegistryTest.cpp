#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using Engine::TypeInfo;
using Engine::TypeRegistry;
using testing::ElementsAre;

namespace Zoo {

class Animal {
public:
    virtual ~Animal() = default;
    virtual std::string Sound() const = 0;
};

class Dog : public Animal {
public:
    std::string Sound() const override { return "woof"; }
};

class Puppy : public Dog {
public:
    std::string Sound() const override { return "yip"; }
};

// A second base placed first, so that the Animal part does not start where the object does.
class Tag {
public:
    virtual ~Tag() = default;
    int tag = 42;
};

class TaggedCat : public Tag, public Animal {
public:
    std::string Sound() const override { return "meow " + std::to_string(tag); }
};

class Named : public Animal {
public:
    explicit Named(std::string sound) : sound(std::move(sound)) {}
    std::string Sound() const override { return sound; }

private:
    std::string sound;
};

class Rock {};

} // namespace Zoo

std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* type : types) {
        names.push_back(type->FullName());
    }
    return names;
}

class TypeRegistryTest : public testing::Test {
protected:
    TypeRegistryTest() {
        registry.Register<Zoo::Animal>("Zoo.Animal");
        registry.Register<Zoo::Dog, Zoo::Animal>("Zoo.Dog");
        registry.Register<Zoo::Tag>("Zoo.Tag");
        registry.Register<Zoo::TaggedCat, Zoo::Animal>("Zoo.TaggedCat");
        registry.Register<Zoo::Puppy, Zoo::Dog>("Zoo.Puppy");
        registry.Register<Zoo::Named, Zoo::Animal>("Zoo.Named");
        registry.Register<Zoo::Rock>("Zoo.Rock");
    }

    const TypeInfo& Info(const char* name) {
        const TypeInfo* info = registry.Find(name);
        EXPECT_NE(info, nullptr) << name;
        return *info;
    }

    TypeRegistry registry;
};

TEST_F(TypeRegistryTest, TypesAreFoundByFullNameAndByCppType) {
    const TypeInfo* puppy = registry.Find<Zoo::Puppy>();

    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(puppy->FullName(), "Zoo.Puppy");
    EXPECT_EQ(registry.Find("Zoo.Puppy"), puppy);
    EXPECT_EQ(puppy->CppType(), std::type_index(typeid(Zoo::Puppy)));
    EXPECT_EQ(puppy->Base(), registry.Find<Zoo::Dog>());
    EXPECT_EQ(registry.Find<Zoo::Animal>()->Base(), nullptr);
    EXPECT_EQ(registry.Find("Puppy"), nullptr);
    EXPECT_EQ(registry.Find<int>(), nullptr);
}

struct DerivationCase {
    const char* type;
    const char* other;
    bool derives;
};

void PrintTo(const DerivationCase& c, std::ostream* out) { *out << c.type << " from " << c.other; }

class DerivationTest : public TypeRegistryTest, public testing::WithParamInterface<DerivationCase> {};

TEST_P(DerivationTest, IsOrDerivesFromFollowsTheRegisteredBases) {
    const DerivationCase& c = GetParam();
    EXPECT_EQ(Info(c.type).IsOrDerivesFrom(Info(c.other)), c.derives);
}

INSTANTIATE_TEST_SUITE_P(Pairs, DerivationTest,
                         testing::Values(DerivationCase{"Zoo.Puppy", "Zoo.Puppy", true},
                                         DerivationCase{"Zoo.Puppy", "Zoo.Dog", true},
                                         DerivationCase{"Zoo.Puppy", "Zoo.Animal", true},
                                         DerivationCase{"Zoo.Dog", "Zoo.Puppy", false},
                                         DerivationCase{"Zoo.TaggedCat", "Zoo.Dog", false},
                                         DerivationCase{"Zoo.TaggedCat", "Zoo.Tag", false}, // not its registered base
                                         DerivationCase{"Zoo.Rock", "Zoo.Animal", false}));

TEST_F(TypeRegistryTest, CreateBuildsTheRegisteredTypeViewedAsABase) {
    std::unique_ptr<Zoo::Animal> puppy = Info("Zoo.Puppy").Create<Zoo::Animal>();
    std::unique_ptr<Zoo::Dog> asDog = Info("Zoo.Puppy").Create<Zoo::Dog>();
    std::unique_ptr<Zoo::Animal> cat = Info("Zoo.TaggedCat").Create<Zoo::Animal>();

    ASSERT_TRUE(puppy && asDog && cat);
    EXPECT_EQ(puppy->Sound(), "yip");
    EXPECT_EQ(asDog->Sound(), "yip");
    EXPECT_EQ(cat->Sound(), "meow 42");
    EXPECT_EQ(Info("Zoo.Dog").Create<Zoo::Dog>()->Sound(), "woof");
}

TEST_F(TypeRegistryTest, CreateGivesNullForAnUnrelatedView) {
    EXPECT_EQ(Info("Zoo.Dog").Create<Zoo::Rock>(), nullptr);
    EXPECT_EQ(Info("Zoo.Dog").Create<Zoo::Puppy>(), nullptr);
    EXPECT_EQ(Info("Zoo.TaggedCat").Create<Zoo::Tag>(), nullptr);
}

TEST_F(TypeRegistryTest, AbstractTypesAndTypesWithoutADefaultConstructorAreNotCreatable) {
    EXPECT_FALSE(Info("Zoo.Animal").IsCreatable());
    EXPECT_EQ(Info("Zoo.Animal").Create<Zoo::Animal>(), nullptr);
    EXPECT_FALSE(Info("Zoo.Named").IsCreatable());
    EXPECT_EQ(Info("Zoo.Named").Create<Zoo::Animal>(), nullptr);
    EXPECT_TRUE(Info("Zoo.Rock").IsCreatable());
}

TEST_F(TypeRegistryTest, ASecondRegistrationOrAnUnregisteredBaseIsAnInvalidOperation) {
    class Stray : public Zoo::Dog {};
    class Unknown {};
    class OfUnknown : public Unknown {};
    const std::size_t before = registry.All().size();

    EXPECT_THROW(registry.Register<Zoo::Dog>("Zoo.OtherDog"), Engine::InvalidOperationError);
    EXPECT_THROW((registry.Register<Stray, Zoo::Dog>("Zoo.Dog")), Engine::InvalidOperationError);
    EXPECT_THROW((registry.Register<OfUnknown, Unknown>("Zoo.OfUnknown")), Engine::InvalidOperationError);

    EXPECT_EQ(registry.All().size(), before);
    EXPECT_EQ(registry.Find("Zoo.OtherDog"), nullptr);
    EXPECT_EQ(registry.Find<OfUnknown>(), nullptr);
    EXPECT_EQ(registry.Find<Stray>(), nullptr);
    registry.Register<Stray, Zoo::Dog>("Zoo.Stray"); // the failures left nothing behind
    EXPECT_EQ(registry.All().size(), before + 1);
}

TEST_F(TypeRegistryTest, CreatableTypesDerivedFromAreListedInRegistrationOrder) {
    EXPECT_THAT(Names(registry.CreatableTypesDerivedFrom(Info("Zoo.Animal"))),
                ElementsAre("Zoo.Dog", "Zoo.TaggedCat", "Zoo.Puppy"));
    EXPECT_THAT(Names(registry.CreatableTypesDerivedFrom(Info("Zoo.Dog"))), ElementsAre("Zoo.Dog", "Zoo.Puppy"));
    EXPECT_THAT(Names(registry.All()), ElementsAre("Zoo.Animal", "Zoo.Dog", "Zoo.Tag", "Zoo.TaggedCat", "Zoo.Puppy",
                                                  "Zoo.Named", "Zoo.Rock"));
    for (const TypeInfo* type : registry.All()) {
        EXPECT_EQ(registry.All().at(type->Order()), type);
    }
}

class Greeter : public Engine::Behaviour {
public:
    void Greet() { ++greetings; }
    int greetings = 0;
};

class LoudGreeter : public Greeter {};

TEST(EngineTypesTest, TheRuntimeRegistersTheEngineTypesAndFindsHandlersOnBases) {
    Engine::Runtime runtime;
    TypeRegistry& types = runtime.Types();
    types.Register<Greeter, Engine::Behaviour>("Tests.Greeter").Handler("Greet", &Greeter::Greet);
    types.Register<LoudGreeter, Greeter>("Tests.LoudGreeter");

    const TypeInfo* behaviour = types.Find("Engine.Behaviour");
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE(behaviour->IsOrDerivesFrom(*types.Find("Engine.Component")));
    EXPECT_TRUE(types.Find("Engine.Transform")->IsOrDerivesFrom(*types.Find("Engine.Object")));
    EXPECT_TRUE(types.Find("Engine.GameObject")->IsOrDerivesFrom(*types.Find("Engine.Object")));

    const TypeInfo* loud = types.Find<LoudGreeter>();
    ASSERT_NE(loud->FindHandler("Greet"), nullptr);
    EXPECT_EQ(loud->FindHandler("Shout"), nullptr);
    EXPECT_THAT(Names(types.CreatableTypesDerivedFrom(*types.Find<Greeter>())),
                ElementsAre("Tests.Greeter", "Tests.LoudGreeter"));

    Engine::SceneManager::CreateScene("Test");
    LoudGreeter& greeter = Engine::GameObject::Create("Greeter").AddComponent<LoudGreeter>();
    EXPECT_EQ(greeter.Type(), loud);
    EXPECT_EQ(greeter.GetTransform().Type(), types.Find("Engine.Transform"));
    (*loud->FindHandler("Greet"))(greeter);
    EXPECT_EQ(greeter.greetings, 1);
}

} // namespace
