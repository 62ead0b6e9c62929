#include "engine/core/AsyncOperation.h"

namespace Engine {

void AsyncOperation::Complete() {
    if (isDone) {
        return;
    }
    isDone = true;
    completed.Invoke(*this);
}

} // namespace Engine
