#pragma once
// DataAsset: the base of assets that hold authored data (tables, settings), stored as JSON
// files whose "type" names the registered subclass and whose other members are its serialised
// fields (see DataAssets). An Object, so that components refer to assets through Ref<T>, which
// reads null once the asset is released.
//
// Assets are owned by whoever loaded them (a DataAssetStore for the runtime's content, or the
// caller of DataAssets::Load) and shared read-only. They live outside scenes: Object::Destroy
// does nothing to an asset; releasing it is its owner's business.

#include <string>

#include "engine/core/Object.h"

namespace Engine {

class FieldReader;

class DataAsset : public Object {
public:
    ~DataAsset() override = default;

    // Called once its fields are read: checks what they say together and derives what the asset
    // keeps from them (names resolved to indices, say). A fault is raised through reader.Fail,
    // which names the file.
    virtual void AfterRead(FieldReader& reader) { (void)reader; }

    // Where the asset was loaded from, as a scene's reference names it: the bundle and the
    // asset's name in it, or, with no bundle, the built-in resource ("Audio/SFX/ButtonClick").
    // Both empty for an asset made in code.
    const std::string& SourceBundle() const { return sourceBundle; }
    const std::string& SourceName() const { return sourceName; }
    void SetSource(std::string bundle, std::string name) {
        sourceBundle = std::move(bundle);
        sourceName = std::move(name);
    }

protected:
    DataAsset() = default;

private:
    void DestroyNow() final {}

    std::string sourceBundle;
    std::string sourceName;
};

} // namespace Engine
