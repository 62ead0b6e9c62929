#include "engine/reflect/HandlerCall.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldReader.h"
#include "engine/reflect/FieldWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

bool HandlerCall::Invoke() const {
    Component* component = target.Get();
    const TypeInfo* type = component ? component->Type() : nullptr;
    const TypeInfo::NamedHandler* handler = type ? type->FindNamedHandler(method) : nullptr;
    if (!handler) {
        return false;
    }
    handler->callWith(*component, argument);
    return true;
}

void HandlerCall::Read(FieldReader& reader, const JsonValue& json, HandlerCall& call) {
    if (!json.is_object()) {
        reader.Fail("expected a handler call (an object with \"object\", \"component\" and \"method\")");
    }
    for (const char* member : {"object", "component", "method"}) {
        if (!json.contains(member) || !json[member].is_string()) {
            FieldReader::PathScope scope(reader, member);
            reader.Fail("missing: a handler call names its object, component type and method as strings");
        }
    }
    for (const auto& [name, value] : json.items()) {
        if (name != "object" && name != "component" && name != "method" && name != "argument") {
            FieldReader::PathScope scope(reader, name);
            reader.Fail("unknown member of a handler call");
        }
    }
    const std::string componentName = json["component"].get<std::string>();
    const TypeInfo* type = reader.Registry().Find(componentName);
    const TypeInfo* componentType = reader.Registry().Find<Component>();
    if (!type || !componentType || !type->IsOrDerivesFrom(*componentType)) {
        FieldReader::PathScope scope(reader, "component");
        reader.Fail("\"" + componentName + "\" is not a registered component type");
    }
    call.method = json["method"].get<std::string>();
    const TypeInfo::NamedHandler* handler = type->FindNamedHandler(call.method);
    if (!handler) {
        FieldReader::PathScope scope(reader, "method");
        reader.Fail("\"" + call.method + "\" is not a registered handler of " + componentName);
    }

    call.argument = std::monostate{};
    if (const auto argument = json.find("argument"); argument != json.end()) {
        FieldReader::PathScope scope(reader, "argument");
        switch (handler->argument) {
        case HandlerArgumentKind::None:
            reader.Fail(call.method + " takes no argument");
        case HandlerArgumentKind::Bool:
            reader.Read(*argument, call.argument.emplace<bool>());
            break;
        case HandlerArgumentKind::Int:
            reader.Read(*argument, call.argument.emplace<std::int32_t>());
            break;
        case HandlerArgumentKind::Float:
            reader.Read(*argument, call.argument.emplace<float>());
            break;
        case HandlerArgumentKind::String:
            reader.Read(*argument, call.argument.emplace<std::string>());
            break;
        }
    } else if (handler->argument != HandlerArgumentKind::None) {
        reader.Fail(call.method + " takes a " + HandlerArgumentKindName(handler->argument) + " argument");
    }

    JsonValue reference = JsonValue::object();
    reference["object"] = json["object"];
    reference["component"] = componentName;
    reader.Read(reference, call.target);
}

void HandlerCall::Write(FieldWriter& writer, const HandlerCall& call, JsonValue& out) {
    if (!call.target) {
        writer.Fail("a handler call's component is gone, so the call cannot be written");
    }
    // The reference names the target's own type, which has the handler.
    writer.Write(call.target, out);
    out["method"] = call.method;
    switch (KindOf(call.argument)) {
    case HandlerArgumentKind::None:
        break;
    case HandlerArgumentKind::Bool:
        out["argument"] = std::get<bool>(call.argument);
        break;
    case HandlerArgumentKind::Int:
        out["argument"] = std::get<std::int32_t>(call.argument);
        break;
    case HandlerArgumentKind::Float:
        writer.Write(std::get<float>(call.argument), out["argument"]);
        break;
    case HandlerArgumentKind::String:
        out["argument"] = std::get<std::string>(call.argument);
        break;
    }
}

} // namespace Engine
