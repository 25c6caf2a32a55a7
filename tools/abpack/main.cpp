// brixel_abpack RESOURCES_DIR OUTPUT_DIR [PLATFORM [VERSION]]
//
// Packs the resource folder into asset bundles by the pack rules, with their manifest and the
// file list the asset updater compares, under OUTPUT_DIR/www/PLATFORM/ (PLATFORM defaults to
// Android); with VERSION also OUTPUT_DIR/version.txt. OUTPUT_DIR is then what an asset server
// serves, and an archive of OUTPUT_DIR/www is the shipped "www.zip". A fault is printed and the
// exit code is 1; wrong arguments exit with 2.

#include <cstdio>
#include <string>

#include "presentation/resources/ABPacker.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr,
                     "usage: brixel_abpack RESOURCES_DIR OUTPUT_DIR [PLATFORM [VERSION]]\n");
        return 2;
    }
    const std::string platform = argc > 3 ? argv[3] : "Android";
    const std::string version = argc > 4 ? argv[4] : "";
    std::string error;
    auto result = QuorelCore::ABPacker::Pack(argv[1], argv[2], platform, version, &error);
    if (!result) {
        std::fprintf(stderr, "brixel_abpack: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& skipped : result->skipped) {
        std::printf("brixel_abpack: no pack rule for %s\n", skipped.c_str());
    }
    std::printf("brixel_abpack: %zu bundles under %s/www/%s\n", result->bundles.size(), argv[2],
                platform.c_str());
    return 0;
}
