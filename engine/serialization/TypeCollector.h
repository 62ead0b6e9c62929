#pragma once
// TypeCollector: the identities of every class and enum a described type can hold, directly or
// through its fields; the allow-list for reading that type.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/TypeDescription.h"
#include "engine/serialization/TypeIdentity.h"

namespace Engine::Serialization {

class TypeCollector {
public:
    // Classes that name no library belong to `defaultLibrary`.
    explicit TypeCollector(std::string_view defaultLibrary);

    // The identities of T and of the types of its fields, each once. The described classes
    // must be default-constructible.
    template <DescribedClass T>
    std::vector<TypeIdentity> Collect() {
        identities.clear();
        seen.clear();
        Add<T>();
        return std::move(identities);
    }

private:
    struct FieldVisitor {
        TypeCollector& collector;

        template <class F>
        void operator()(std::string_view, F&) {
            collector.Add<F>();
        }
    };

    template <class F>
    void Add() {
        if constexpr (DescribedEnum<F>) {
            Visit(&TypeKey<F>, defaultLibrary, EnumTypeName<F>());
        } else if constexpr (DescribedClass<F>) {
            if (Visit(&TypeKey<F>, LibraryOf<F>(defaultLibrary), F::TypeName)) {
                F instance{};
                FieldVisitor visitor{*this};
                F::Describe(visitor, instance);
            }
        } else if constexpr (SharedField<F>) {
            Add<typename SharedTraits<F>::Class>();
        } else if constexpr (VectorTraits<F>::IsVector) {
            Add<typename VectorTraits<F>::Item>();
        }
    }

    // Records a type; false when it was recorded before.
    bool Visit(const void* typeKey, std::string_view library, std::string_view typeName);

    std::string defaultLibrary;
    std::vector<TypeIdentity> identities;
    std::vector<const void*> seen;
};

} // namespace Engine::Serialization
