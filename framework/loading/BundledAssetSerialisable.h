#pragma once
// BundledAssetSerialisable: the common base of every BundledAsset<T>, so that code can hold
// references to assets of any type.

namespace Korvo::Loading {

class BundledAssetSerialisable {
public:
    virtual ~BundledAssetSerialisable() = default;
};

} // namespace Korvo::Loading
