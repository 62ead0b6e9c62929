#pragma once
// AssetGUID: the base of data assets that carry a stored identifier, `guid`.
//
// Two equalities apply: Equals (general) also requires the same class, while GuidsEqual and
// == (typed) compare the guid texts only. The hash is the object's identity, not its guid.

#include <cstddef>
#include <string>

namespace Korvo {

class AssetGUID {
public:
    AssetGUID() = default;
    AssetGUID(const AssetGUID&) = delete;
    AssetGUID& operator=(const AssetGUID&) = delete;
    virtual ~AssetGUID();

    std::string guid;

    // True when other is this object, or an asset of the same dynamic class with an equal guid.
    bool Equals(const AssetGUID* other) const;

    // True when both guid texts are equal or both assets are absent (null).
    static bool GuidsEqual(const AssetGUID* a, const AssetGUID* b);

    // The identity hash: distinct objects hash apart even when their guids are equal.
    std::size_t GetHashCode() const;

    friend bool operator==(const AssetGUID& a, const AssetGUID& b) { return a.guid == b.guid; }
};

} // namespace Korvo
