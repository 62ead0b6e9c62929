#include "engine/storage/SyncDirectory.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

void SyncDirectory(const std::filesystem::path& directory) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace Engine
