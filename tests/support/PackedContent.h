#pragma once
// PackedContent: a content root for tests with its own asset bundles: authored files are written
// under source/, then packed by the bundle packer into root/AssetBundles, as the build does.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TemporaryDirectory.h"
#include "tools/packer/BundlePacker.h"

class PackedContent {
public:
    PackedContent() : directory("zemlo-bundles") {}

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path BundleFolder() const { return root / "AssetBundles"; }
    std::filesystem::path Bundle(const std::string& name) const { return BundleFolder() / name; }

    // Writes an authored file at `relativePath` under the source folder.
    void Write(const std::string& relativePath, const std::string& text) const {
        std::ofstream(SourceFile(relativePath), std::ios::binary) << text;
    }

    // Where the authored file at `relativePath` goes (its folder made), for writers of their own.
    std::filesystem::path SourceFile(const std::string& relativePath) const {
        const std::filesystem::path file = source / relativePath;
        std::filesystem::create_directories(file.parent_path());
        return file;
    }

    // Packs the source folder with `layout` (the text of a layout file).
    std::vector<Tools::PackedBundle> Pack(const std::string& layout) const {
        Write("Bundles.json", layout);
        return Tools::BundlePacker::Pack(source, source / "Bundles.json", BundleFolder());
    }

private:
    TemporaryDirectory directory;
    std::filesystem::path source = directory.Path() / "source";
    std::filesystem::path root = directory.Path() / "root";
};
