#pragma once
// AssetGUIDReference: a stored reference by identifier to an asset of type T.

#include <string>
#include <type_traits>
#include <utility>

#include "framework/util/AssetGUID.h"

namespace Korvo {

template <class T>
struct AssetGUIDReference {
    static_assert(std::is_base_of_v<AssetGUID, T>, "AssetGUIDReference refers to AssetGUID assets");

    // The referenced asset's guid; empty when the reference is unset.
    std::string guidReference;

    AssetGUIDReference() = default;
    explicit AssetGUIDReference(std::string identifier) : guidReference(std::move(identifier)) {}

    operator const std::string&() const { return guidReference; }

    // The identifier, or empty text when there is none.
    const std::string& ToString() const { return guidReference; }
};

} // namespace Korvo
