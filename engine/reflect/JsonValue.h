#pragma once
// JsonValue: a parsed JSON node. Headers pass it by reference without knowing its layout; only
// the sources that read or build one include <nlohmann/json.hpp>. Object members keep the order
// they have in the file.

#include <nlohmann/json_fwd.hpp>

namespace Engine {

using JsonValue = nlohmann::ordered_json;

} // namespace Engine
