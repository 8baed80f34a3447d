#pragma once

#include <resvora/ids.h>

class QDialog;

/// Lays out the effect slide show's dialog with that id in `dialog`; false when it is none of them.
bool BuildEffectDialog(resvora::DialogId id, QDialog* dialog);
