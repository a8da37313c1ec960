// zar-fuzz-seeds DIR: writes the fuzzers' seed corpus into DIR.
#include <cstdio>

#include "fuzz/seed_corpus.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zar-fuzz-seeds DIR\n");
        return 2;
    }
    const int written = zar::fuzz::MakeSeedCorpus(argv[1]);
    std::printf("zar-fuzz-seeds: %d designs in %s\n", written, argv[1]);
    return written > 0 ? 0 : 1;
}
