#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: darvo-host COMMAND [options]\n");
        return 1;
    }
    std::fprintf(stderr, "darvo-host: %s: not available yet\n", argv[1]);
    return 1;
}
