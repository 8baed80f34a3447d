#include "sample_module.h"

int SampleTwice(int value)
{
    return 2 * value;
}
