#include "engine/assets/SceneFile.h"

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/DataAssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/FieldWriter.h"
#include "engine/reflect/ReferenceResolver.h"
#include "engine/reflect/ReferenceWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

// Reads one scene file into a scene; resolves asset references at once and object references
// once every object exists.
class SceneReader final : public ReferenceResolver {
public:
    SceneReader(const std::string& file, Scene scene)
        : types(Runtime::Current().Types()), reader(types, file), scene(scene) {
        reader.SetResolver(this);
    }

    void Read(std::string_view text) {
        JsonValue json;
        try {
            json = JsonValue::parse(text);
        } catch (const JsonValue::parse_error& error) {
            reader.Fail(std::string("malformed JSON: ") + error.what());
        }
        if (!json.is_object()) {
            reader.Fail("expected a JSON object with the scene's \"objects\"");
        }
        for (const auto& [member, value] : json.items()) {
            if (member != "objects") {
                FieldReader::PathScope scope(reader, member);
                reader.Fail("unknown member of a scene");
            }
        }
        const auto objects = json.find("objects");
        if (objects == json.end()) {
            reader.Fail("missing \"objects\": the list of the scene's root objects");
        }
        FieldReader::PathScope scope(reader, "objects");
        ReadObjects(*objects, nullptr, 1);
        ResolveObjectReferences();
    }

    void Resolve(FieldReader& fieldReader, const JsonValue& json, const TypeInfo& type,
                 std::function<void(Object*)> assign) override {
        const TypeInfo* component = types.Find<Component>();
        const TypeInfo* gameObject = types.Find<GameObject>();
        const bool isSceneObject = (component && type.IsOrDerivesFrom(*component)) || &type == gameObject;
        if (isSceneObject) {
            CheckMembers(fieldReader, json, {"object", "component"});
            const std::string path = StringMember(fieldReader, json, "object");
            const TypeInfo* wanted = &type;
            if (json.contains("component")) {
                const std::string name = StringMember(fieldReader, json, "component");
                wanted = types.Find(name);
                if (!wanted || !wanted->IsOrDerivesFrom(type)) {
                    FieldReader::PathScope scope(fieldReader, "component");
                    fieldReader.Fail("\"" + name + "\" is not a registered type derived from " + type.FullName());
                }
            } else if (&type == gameObject) {
                wanted = nullptr;
            }
            pending.push_back(PendingReference{fieldReader.Path(), path, wanted, std::move(assign)});
            return;
        }
        const TypeInfo* dataAsset = types.Find<DataAsset>();
        if (!dataAsset || !type.IsOrDerivesFrom(*dataAsset)) {
            fieldReader.Fail(type.FullName() + " is neither a scene object, a component nor an asset type");
        }
        assign(FindAsset(fieldReader, json, type));
    }

private:
    struct PendingReference {
        std::string fieldPath;  // where the reference was read
        std::string objectPath; // "Root/Child"
        const TypeInfo* component; // null: the object itself
        std::function<void(Object*)> assign;
    };

    static void CheckMembers(FieldReader& fieldReader, const JsonValue& json, std::initializer_list<const char*> allowed) {
        for (const auto& [member, value] : json.items()) {
            bool known = false;
            for (const char* name : allowed) {
                known = known || member == name;
            }
            if (!known) {
                FieldReader::PathScope scope(fieldReader, member);
                fieldReader.Fail("unknown member of a reference");
            }
        }
    }

    static std::string StringMember(FieldReader& fieldReader, const JsonValue& json, const char* member) {
        const auto it = json.find(member);
        if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
            FieldReader::PathScope scope(fieldReader, member);
            fieldReader.Fail("expected a non-empty string");
        }
        return it->get<std::string>();
    }

    Object* FindAsset(FieldReader& fieldReader, const JsonValue& json, const TypeInfo& type) {
        DataAsset* asset = nullptr;
        std::string described;
        if (json.contains("path")) {
            CheckMembers(fieldReader, json, {"path"});
            const std::string path = StringMember(fieldReader, json, "path");
            if (!Resources::IsContainedPath(path)) {
                FieldReader::PathScope scope(fieldReader, "path");
                fieldReader.Fail("\"" + path + "\" leaves the built-in resources");
            }
            try {
                asset = &Runtime::Current().BuiltInAssets().Load(path);
            } catch (const FieldError& error) {
                fieldReader.Fail("the built-in resource \"" + path + "\" cannot be read: " + error.what());
            }
            described = "the built-in resource \"" + path + "\"";
        } else {
            CheckMembers(fieldReader, json, {"bundle", "asset"});
            const std::string bundleName = StringMember(fieldReader, json, "bundle");
            const std::string assetName = StringMember(fieldReader, json, "asset");
            AssetBundle* bundle = AssetBundle::FindLoaded(bundleName);
            if (!bundle) {
                fieldReader.Fail("the asset bundle \"" + bundleName + "\" is not loaded");
            }
            asset = bundle->LoadAsset(assetName);
            if (!asset) {
                fieldReader.Fail("the asset bundle \"" + bundleName + "\" has no asset \"" + assetName + "\"");
            }
            described = "the asset \"" + assetName + "\" of \"" + bundleName + "\"";
        }
        const TypeInfo* actual = asset->Type();
        if (!actual || !actual->IsOrDerivesFrom(type)) {
            fieldReader.Fail(described + " is a " + (actual ? actual->FullName() : "unregistered type") + ", not a " +
                             type.FullName());
        }
        return asset;
    }

    void ReadObjects(const JsonValue& json, Transform* parent, int depth) {
        if (!json.is_array()) {
            reader.Fail("expected an array of objects");
        }
        if (depth > SceneFile::MaxDepth) {
            reader.Fail("objects are nested deeper than " + std::to_string(SceneFile::MaxDepth) + " levels");
        }
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldReader::PathScope scope(reader, i);
            ReadObject(json[i], parent, depth);
        }
    }

    void ReadObject(const JsonValue& json, Transform* parent, int depth) {
        if (!json.is_object()) {
            reader.Fail("expected an object with a \"name\"");
        }
        for (const auto& [member, value] : json.items()) {
            if (member != "name" && member != "active" && member != "transform" && member != "rectTransform" &&
                member != "components" && member != "children") {
                FieldReader::PathScope scope(reader, member);
                reader.Fail("unknown member of an object");
            }
        }
        std::string name;
        {
            const auto it = json.find("name");
            FieldReader::PathScope scope(reader, "name");
            if (it == json.end()) {
                reader.Fail("missing: every object has a name");
            }
            reader.Read(*it, name);
        }
        const bool isUI = json.contains("rectTransform");
        if (isUI && json.contains("transform")) {
            reader.Fail("an object has either a \"transform\" or a \"rectTransform\", not both");
        }
        GameObject& object = parent ? (isUI ? GameObject::CreateUI(name, *parent) : GameObject::Create(name, *parent))
                                    : (isUI ? GameObject::CreateUI(name, scene) : GameObject::Create(name, scene));
        if (const auto it = json.find("active"); it != json.end()) {
            FieldReader::PathScope scope(reader, "active");
            bool active = true;
            reader.Read(*it, active);
            object.SetActive(active);
        }
        for (const char* member : {"transform", "rectTransform"}) {
            if (const auto it = json.find(member); it != json.end()) {
                FieldReader::PathScope scope(reader, member);
                Transform& transform = object.GetTransform();
                reader.ReadFields(*transform.Type(), *it, TypeExact(transform));
            }
        }
        if (const auto it = json.find("components"); it != json.end()) {
            FieldReader::PathScope scope(reader, "components");
            if (!it->is_array()) {
                reader.Fail("expected an array of components");
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                FieldReader::PathScope item(reader, i);
                ReadComponent((*it)[i], object);
            }
        }
        if (const auto it = json.find("children"); it != json.end()) {
            FieldReader::PathScope scope(reader, "children");
            ReadObjects(*it, &object.GetTransform(), depth + 1);
        }
    }

    // The transform as an instance of its registered type (what ReadFields expects).
    static void* TypeExact(Transform& transform) {
        if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
            return rect;
        }
        return &transform;
    }

    void ReadComponent(const JsonValue& json, GameObject& object) {
        if (!json.is_object()) {
            reader.Fail("expected a component: an object with its \"type\" and fields");
        }
        const auto typeMember = json.find("type");
        std::string typeName;
        {
            FieldReader::PathScope scope(reader, "type");
            if (typeMember == json.end()) {
                reader.Fail("missing: it names the component's registered type");
            }
            reader.Read(*typeMember, typeName);
        }
        const TypeInfo* type = types.Find(typeName);
        const TypeInfo* component = types.Find<Component>();
        const TypeInfo* transform = types.Find<Transform>();
        FieldReader::PathScope scope(reader, "type");
        if (!type) {
            reader.Fail("\"" + typeName + "\" is not a registered type");
        }
        if (!component || !type->IsOrDerivesFrom(*component)) {
            reader.Fail("\"" + typeName + "\" is not a component type");
        }
        if (transform && type->IsOrDerivesFrom(*transform)) {
            reader.Fail("the transform is set by the object's \"transform\" or \"rectTransform\"");
        }
        if (!type->IsCreatable()) {
            reader.Fail("\"" + typeName + "\" cannot be created");
        }
        JsonValue fields = json;
        fields.erase("type");
        std::unique_ptr<Component> instance;
        {
            FieldReader::PathReplacement parent(reader, ParentPath());
            instance = type->Create<Component>(reader, fields);
        }
        object.AddComponent(std::move(instance));
    }

    // The path without its last member (the component's, where ".type" was appended).
    std::string ParentPath() const {
        const std::string& path = reader.Path();
        const std::size_t dot = path.rfind('.');
        return dot == std::string::npos ? std::string() : path.substr(0, dot);
    }

    GameObject* FindObject(std::string_view path) const {
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->Name() != rootName) {
                continue;
            }
            if (slash == std::string_view::npos) {
                return root;
            }
            if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
                return &found->GetGameObject();
            }
        }
        return nullptr;
    }

    void ResolveObjectReferences() {
        for (PendingReference& reference : pending) {
            FieldReader::PathReplacement at(reader, reference.fieldPath);
            GameObject* object = FindObject(reference.objectPath);
            if (!object) {
                reader.Fail("no object at \"" + reference.objectPath + "\" in the scene");
            }
            if (!reference.component) {
                reference.assign(object);
                continue;
            }
            Component* found = nullptr;
            for (std::size_t i = 0; i < object->ComponentCount() && !found; ++i) {
                Component& candidate = object->GetComponentAt(i);
                const TypeInfo* type = candidate.Type();
                if (type && type->IsOrDerivesFrom(*reference.component)) {
                    found = &candidate;
                }
            }
            if (!found) {
                reader.Fail("the object \"" + reference.objectPath + "\" has no " + reference.component->FullName());
            }
            reference.assign(found);
        }
        pending.clear();
    }

    const TypeRegistry& types;
    FieldReader reader;
    Scene scene;
    std::vector<PendingReference> pending;
};

// Writes objects in the reader's format; references are written as paths among the roots.
class SceneWriter final : public ReferenceWriter {
public:
    explicit SceneWriter(const std::vector<GameObject*>& roots)
        : types(Runtime::Current().Types()), writer(types, this), roots(roots) {}

    JsonValue Write() {
        JsonValue objects = JsonValue::array();
        FieldWriter::PathScope scope(writer, "objects");
        for (std::size_t i = 0; i < roots.size(); ++i) {
            FieldWriter::PathScope item(writer, i);
            objects.push_back(WriteObject(*roots[i]));
        }
        JsonValue scene = JsonValue::object();
        scene["objects"] = std::move(objects);
        return scene;
    }

    JsonValue Describe(FieldWriter& fieldWriter, const Object& target, const TypeInfo& type) override {
        if (const auto* asset = dynamic_cast<const DataAsset*>(&target)) {
            JsonValue reference = JsonValue::object();
            if (!asset->SourceBundle().empty()) {
                reference["bundle"] = asset->SourceBundle();
                reference["asset"] = asset->SourceName();
            } else if (!asset->SourceName().empty()) {
                reference["path"] = asset->SourceName();
            } else {
                fieldWriter.Fail("the asset \"" + asset->Name() + "\" was loaded from neither a bundle nor the built-in resources");
            }
            return reference;
        }
        const auto* component = dynamic_cast<const Component*>(&target);
        const GameObject& object = component ? component->GetGameObject() : dynamic_cast<const GameObject&>(target);
        const std::string path = PathOf(fieldWriter, object);
        JsonValue reference = JsonValue::object();
        reference["object"] = path;
        if (component && component->Type() != &type) {
            const TypeInfo* actual = component->Type();
            if (!actual) {
                fieldWriter.Fail("the referenced component's type is not registered");
            }
            // The reader takes the first component of the named type: it must be this one.
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                const Component& candidate = object.GetComponentAt(i);
                if (&candidate == component) {
                    break;
                }
                if (candidate.Type() && candidate.Type()->IsOrDerivesFrom(*actual)) {
                    fieldWriter.Fail("\"" + path + "\" has more than one " + actual->FullName() + ": a reference names the first");
                }
            }
            reference["component"] = actual->FullName();
        } else if (component) {
            reference["component"] = type.FullName();
        }
        return reference;
    }

private:
    JsonValue WriteObject(const GameObject& object) {
        JsonValue json = JsonValue::object();
        json["name"] = object.Name();
        if (!object.ActiveSelf()) {
            json["active"] = false;
        }
        Transform& transform = object.GetTransform();
        const auto* rect = dynamic_cast<const RectTransform*>(&transform);
        {
            FieldWriter::PathScope scope(writer, rect ? "rectTransform" : "transform");
            JsonValue fields = writer.WriteFields(*transform.Type(), transform.Type()->ExactFrom(transform));
            if (rect) {
                // A rect transform's position follows from its anchors.
                fields.erase("localPosition");
                json["rectTransform"] = std::move(fields);
            } else if (!fields.empty()) {
                json["transform"] = std::move(fields);
            }
        }
        JsonValue components = JsonValue::array();
        {
            FieldWriter::PathScope scope(writer, "components");
            std::size_t index = 0;
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                const Component& component = object.GetComponentAt(i);
                if (&component == &transform) {
                    continue;
                }
                FieldWriter::PathScope item(writer, index++);
                components.push_back(WriteComponent(component));
            }
        }
        if (!components.empty()) {
            json["components"] = std::move(components);
        }
        if (transform.ChildCount() > 0) {
            JsonValue children = JsonValue::array();
            FieldWriter::PathScope scope(writer, "children");
            for (int i = 0; i < transform.ChildCount(); ++i) {
                FieldWriter::PathScope item(writer, static_cast<std::size_t>(i));
                children.push_back(WriteObject(transform.GetChild(i).GetGameObject()));
            }
            json["children"] = std::move(children);
        }
        return json;
    }

    JsonValue WriteComponent(const Component& component) {
        const TypeInfo* type = component.Type();
        if (!type) {
            writer.Fail(std::string("a component of the unregistered class ") + typeid(component).name());
        }
        if (!type->IsCreatable()) {
            writer.Fail(type->FullName() + " cannot be created, so a scene cannot hold it");
        }
        JsonValue json = JsonValue::object();
        json["type"] = type->FullName();
        JsonValue fields = writer.WriteFields(*type, type->ExactFrom(component));
        for (auto& [name, value] : fields.items()) {
            json[name] = std::move(value);
        }
        return json;
    }

    // The object's path from its root, as the reader finds it.
    std::string PathOf(FieldWriter& fieldWriter, const GameObject& object) const {
        const GameObject* root = &object;
        std::string path = object.Name();
        while (Transform* parent = root->GetTransform().Parent()) {
            root = &parent->GetGameObject();
            path = root->Name() + "/" + path;
        }
        const GameObject* firstRoot = nullptr;
        for (const GameObject* candidate : roots) {
            if (candidate->Name() == root->Name()) {
                firstRoot = candidate;
                break;
            }
        }
        if (!firstRoot) {
            fieldWriter.Fail("\"" + path + "\" is not among the objects written");
        }
        const std::size_t slash = path.find('/');
        const Transform* found = slash == std::string::npos ? &firstRoot->GetTransform()
                                                            : firstRoot->GetTransform().Find(std::string_view(path).substr(slash + 1));
        if (!found || &found->GetGameObject() != &object) {
            fieldWriter.Fail("\"" + path + "\" names another object first (objects of the same name side by side)");
        }
        return path;
    }

    const TypeRegistry& types;
    FieldWriter writer;
    const std::vector<GameObject*>& roots;
};

// The writer's layout: scene objects one per block, components one per line, and any other
// object or array on one line when it fits.
enum class Layout { Fit, Block, BlockOfObjects };
constexpr std::size_t LineWidth = 120;

void AppendInline(const JsonValue& json, std::string& out) {
    if (json.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : json.items()) {
            out += first ? "" : ", ";
            first = false;
            out += JsonValue(key).dump() + ": ";
            AppendInline(value, out);
        }
        out += '}';
    } else if (json.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < json.size(); ++i) {
            out += i == 0 ? "" : ", ";
            AppendInline(json[i], out);
        }
        out += ']';
    } else {
        out += json.dump();
    }
}

void AppendFormatted(const JsonValue& json, std::size_t indent, Layout layout, std::string& out) {
    if (!json.is_structured() || json.empty()) {
        AppendInline(json, out);
        return;
    }
    if (layout == Layout::Fit) {
        std::string line;
        AppendInline(json, line);
        if (indent + line.size() <= LineWidth) {
            out += line;
            return;
        }
    }
    const std::string inner(indent + 2, ' ');
    if (json.is_array()) {
        out += "[\n";
        for (std::size_t i = 0; i < json.size(); ++i) {
            out += inner;
            AppendFormatted(json[i], indent + 2, layout == Layout::BlockOfObjects ? Layout::Block : Layout::Fit, out);
            out += i + 1 < json.size() ? ",\n" : "\n";
        }
        out += std::string(indent, ' ') + ']';
        return;
    }
    out += "{\n";
    std::size_t i = 0;
    for (const auto& [key, value] : json.items()) {
        out += inner + JsonValue(key).dump() + ": ";
        const Layout member = key == "objects" || key == "children" ? Layout::BlockOfObjects
                              : key == "components"                 ? Layout::Block
                                                                    : Layout::Fit;
        AppendFormatted(value, indent + 2, member, out);
        out += ++i < json.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + '}';
}

} // namespace

void SceneFile::Instantiate(const std::string& file, std::string_view text, Scene scene) {
    SceneReader reader(file, scene);
    reader.Read(text);
}

std::string SceneFile::Write(const std::vector<GameObject*>& roots) {
    SceneWriter writer(roots);
    return Format(writer.Write());
}

std::string SceneFile::Format(const JsonValue& scene) {
    std::string text;
    AppendFormatted(scene, 0, Layout::Block, text);
    return text + '\n';
}

} // namespace Engine
