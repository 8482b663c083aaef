// contentpack SOURCE VERSION OUT [--server]: publishes the bundles of SOURCE (data/bundles) as content
// VERSION into OUT, in the packaged layout or, with --server, in the content server's.
#include <iostream>
#include <string>

#include "tools/contentpack/ContentPublisher.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 || (argc == 5 && std::string(argv[4]) != "--server")) {
        std::cerr << "usage: contentpack SOURCE VERSION OUT [--server]\n";
        return 2;
    }
    ContentPublisher publisher;
    const auto bundles = publisher.Build(argv[1]);
    const auto layout = argc == 5 ? ContentPublisher::Layout::Server : ContentPublisher::Layout::Packaged;
    if (!bundles || !publisher.Write(*bundles, argv[2], argv[3], layout)) {
        std::cerr << "contentpack: " << publisher.GetError() << "\n";
        return 1;
    }
    return 0;
}
