#include "framework/util/AssetGUID.h"

#include <functional>
#include <typeinfo>

namespace Korvo {

AssetGUID::~AssetGUID() = default;

bool AssetGUID::Equals(const AssetGUID* other) const {
    if (other == this) {
        return true;
    }
    return other != nullptr && typeid(*other) == typeid(*this) && other->guid == guid;
}

bool AssetGUID::GuidsEqual(const AssetGUID* a, const AssetGUID* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return *a == *b;
}

std::size_t AssetGUID::GetHashCode() const {
    return std::hash<const AssetGUID*>{}(this);
}

} // namespace Korvo
