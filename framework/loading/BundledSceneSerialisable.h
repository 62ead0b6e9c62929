#pragma once
// BundledSceneSerialisable: the base of BundledScene.

namespace Korvo::Loading {

class BundledSceneSerialisable {
public:
    virtual ~BundledSceneSerialisable() = default;
};

} // namespace Korvo::Loading
