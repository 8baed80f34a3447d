// Ovidra2, the browser of the suite: folders on the left, their pictures as 3D thumbnail sheets in the middle.

#include "startup.h"

int main(int argc, char** argv)
{
    return ovidra::RunBrowser(argc, argv);
}
