#include "../src/test_main.h"

int main(int argc, char** argv)
{
    return support::RunTests(argc, argv, support::Screen::X11);
}
