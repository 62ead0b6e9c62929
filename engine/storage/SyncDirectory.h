#pragma once
// Making the names in a folder durable.

#include <filesystem>

namespace Engine {

// Makes the names in `directory` (a file created or renamed there) survive a power cut. Does
// nothing when the folder cannot be opened.
void SyncDirectory(const std::filesystem::path& directory);

} // namespace Engine
