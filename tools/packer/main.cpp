// zemlo-pack: packs the content folder into asset bundles (see BundlePacker.h).
//   zemlo-pack CONTENT_DIR LAYOUT_FILE OUTPUT_DIR
// Exit status 0 on success; 1 with a message naming the file at fault; 2 for bad usage.

#include <exception>
#include <iostream>

#include "tools/packer/BundlePacker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zemlo-pack CONTENT_DIR LAYOUT_FILE OUTPUT_DIR\n";
        return 2;
    }
    try {
        Tools::BundlePacker::Pack(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "zemlo-pack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
