// orvik: the game. Until the level scene and the window backend exist there is
// nothing to play; the executable says so instead of pretending.
#include <cstdio>

int main() {
    std::puts("Orvik: there is nothing to play yet (the game is still being built).");
    return 0;
}
