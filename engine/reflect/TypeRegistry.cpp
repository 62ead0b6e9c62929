#include "engine/reflect/TypeRegistry.h"

namespace Engine {

bool TypeInfo::IsOrDerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

const TypeInfo::Handler* TypeInfo::FindHandler(std::string_view name) const {
    const NamedHandler* handler = FindNamedHandler(name);
    return handler && handler->argument == HandlerArgumentKind::None ? &handler->call : nullptr;
}

const TypeInfo::NamedHandler* TypeInfo::FindNamedHandler(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const NamedHandler& handler : t->handlers) {
            if (handler.name == name) {
                return &handler;
            }
        }
    }
    return nullptr;
}

const char* HandlerArgumentKindName(HandlerArgumentKind kind) {
    switch (kind) {
    case HandlerArgumentKind::None:
        return "none";
    case HandlerArgumentKind::Bool:
        return "bool";
    case HandlerArgumentKind::Int:
        return "int";
    case HandlerArgumentKind::Float:
        return "float";
    case HandlerArgumentKind::String:
        return "string";
    }
    return "none";
}

const SerialisedField* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const SerialisedField& field : t->fields) {
            if (field.name == name) {
                return &field;
            }
        }
    }
    return nullptr;
}

void* TypeInfo::CreateAs(std::type_index target) const {
    void* exact = nullptr;
    return CreateAs(target, exact);
}

void* TypeInfo::CreateAs(std::type_index target, void*& exact) const {
    if (!factory) {
        return nullptr;
    }
    const TypeInfo* t = this;
    while (t && t->cppType != target) {
        t = t->base;
    }
    if (!t) {
        return nullptr;
    }
    void* instance = factory();
    exact = instance;
    for (const TypeInfo* step = this; step != t; step = step->base) {
        instance = step->upcastToBase(instance);
    }
    return instance;
}

TypeInfo& TypeRegistry::Add(std::string fullName, std::type_index type, std::type_index base) {
    if (byName.contains(fullName)) {
        throw InvalidOperationError("The type name " + fullName + " is already registered");
    }
    if (byType.contains(type)) {
        throw InvalidOperationError("The type registered as " + fullName + " is already registered");
    }
    const TypeInfo* baseInfo = nullptr;
    if (base != typeid(void)) {
        baseInfo = Find(base);
        if (!baseInfo) {
            throw InvalidOperationError("The base of " + fullName + " must be registered before it");
        }
    }
    auto info = std::make_unique<TypeInfo>();
    info->fullName = std::move(fullName);
    info->base = baseInfo;
    info->cppType = type;
    info->order = ordered.size();
    TypeInfo& ref = *info;
    types.push_back(std::move(info));
    ordered.push_back(&ref);
    byName.emplace(ref.fullName, &ref);
    byType.emplace(type, &ref);
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    auto it = byName.find(std::string(fullName));
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::CreatableTypesDerivedFrom(const TypeInfo& base) const {
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* t : ordered) {
        if (t->IsCreatable() && t->IsOrDerivesFrom(base)) {
            result.push_back(t);
        }
    }
    return result;
}

void TypeRegistry::AddConverter(std::type_index type, Converter converter, ConverterWriter writer) {
    if (!converters.emplace(type, std::move(converter)).second) {
        throw InvalidOperationError(std::string("A converter for ") + type.name() + " is already registered");
    }
    if (writer) {
        converterWriters.emplace(type, std::move(writer));
    }
}

const TypeRegistry::ConverterWriter* TypeRegistry::FindConverterWriter(std::type_index type) const {
    auto it = converterWriters.find(type);
    return it == converterWriters.end() ? nullptr : &it->second;
}

const TypeRegistry::Converter* TypeRegistry::FindConverter(std::type_index type) const {
    auto it = converters.find(type);
    return it == converters.end() ? nullptr : &it->second;
}

} // namespace Engine
