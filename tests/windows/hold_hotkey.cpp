// Another Windows program holding Ctrl+Shift+I: registers the combination system-wide, prints "held"
// and keeps it until it is ended.
#include <windows.h>

#include <cstdio>

int main()
{
    if (!RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_SHIFT, 'I')) {
        std::printf("refused: error %lu\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(INFINITE);
}
