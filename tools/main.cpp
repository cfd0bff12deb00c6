// orvik-levels: the designers' level tool.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::puts("usage: orvik-levels <command> [options]\n(no commands yet)");
        return 0;
    }
    std::fputs("usage: orvik-levels <command> [options]; see --help\n", stderr);
    return 2;
}
