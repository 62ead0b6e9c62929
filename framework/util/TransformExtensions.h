#pragma once
// TransformExtensions: operations on a transform's hierarchy.

namespace Engine {
class Transform;
}

namespace Korvo {

class TransformExtensions {
public:
    // Orders every descendant of root (not root itself) by the ordinal comparison of its game
    // object's name, then sets each one's sibling index to its position in that order; this
    // leaves the children of every transform sorted by name.
    static void SortDescendantsByName(Engine::Transform& root);
};

} // namespace Korvo
