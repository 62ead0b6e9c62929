#pragma once
// DataAsset: the base of assets that hold authored data (tables, settings), stored as JSON
// files whose "type" names the registered subclass and whose other members are its serialised
// fields (see DataAssets). An Object, so that components refer to assets through Ref<T>, which
// reads null once the asset is released.
//
// Assets are owned by whoever loaded them (a DataAssetStore for the runtime's content, or the
// caller of DataAssets::Load) and shared read-only. They live outside scenes: Object::Destroy
// does nothing to an asset; releasing it is its owner's business.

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

protected:
    DataAsset() = default;

private:
    void DestroyNow() final {}
};

} // namespace Engine
