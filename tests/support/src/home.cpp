#include <support/home.h>
