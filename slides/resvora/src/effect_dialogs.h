#pragma once

#include <cstdint>

class QDialog;

/// Lays out the effect slide show's dialog with that id in `dialog`; false when it is none of them.
bool BuildEffectDialog(uint32_t id, QDialog* dialog);
