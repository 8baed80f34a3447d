#pragma once

// libburn puts itself into the namespace `burn` for C++, while libisoburn's declarations name its types without it.
// libisofs declares a `burn_source` of its own, so only these types are brought out. The order matters.
// clang-format off
#include <libburn/libburn.h>
using burn::burn_disc;
using burn::burn_drive;
using burn::burn_drive_info;
using burn::burn_write_opts;
#include <libisofs/libisofs.h>
#include <libisoburn/libisoburn.h>
// clang-format on
