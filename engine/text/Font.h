#pragma once
// Font: a font asset as scenes and data refer to it: a family name that FontLibrary resolves
// through fontconfig (for example "Noto Sans Arabic").

#include <string>

namespace Engine {

struct Font {
    std::string family;

    bool operator==(const Font&) const = default;
};

} // namespace Engine
