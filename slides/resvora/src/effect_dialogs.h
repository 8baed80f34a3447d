#pragma once

#include <cstdint>

class QDialog;

/// Lays out the effect slide show's dialog with that id in `dialog`; false when it is none of them.
bool BuildEffectDialog(uint32_t id, QDialog* dialog);

/// The effect slide show's text with that id, untranslated; null when it is none of them.
const char* EffectText(uint32_t id);
