// Slidora, the slide show of the suite: the browser's pictures as a strip of slides, shown full screen.

#include "startup/slidora_app.h"

int main(int argc, char** argv)
{
    return slidora::RunSlidora(argc, argv);
}
