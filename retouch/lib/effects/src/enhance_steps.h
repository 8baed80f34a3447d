#pragma once

#include <basisel/dib24.h>

#include <QString>

class CAutoEnhanceLib;

namespace effectel {

/// Runs the picture through the four steps of `library`. On failure the picture is unchanged and `message` holds
/// what the user is told, or stays empty when a step merely failed.
bool EnhanceThrough(const CAutoEnhanceLib& library, basisel::CDib24* dib, QString* message);

} // namespace effectel
