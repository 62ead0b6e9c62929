#pragma once
// InputBinding: what drives an action. A plain binding is a control path; a composite binding
// ("Dpad") is made of named parts ("Up", "Down", "Left", "Right"), each a path, and a part name
// may repeat (arrow keys and W, A, S, D in one composite).

#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct InputBinding {
    struct Part {
        std::string name;
        std::string path;
    };

    // A plain binding's path, or a composite's kind ("Dpad").
    std::string path;
    bool isComposite = false;
    std::vector<Part> parts;
};

} // namespace Engine
