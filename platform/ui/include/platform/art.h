#pragma once

#include <platform/export.h>

#include <QIcon>
#include <QImage>
#include <QString>

/// Pictures from SVG drawings. One drawing serves every state of a button and every scale factor.
namespace platform {

/// `Selected` is the picture on the selection's slate highlight, where the slate strokes turn light.
enum class ArtState { Normal, Hover, Pressed, Disabled, Selected };

/// Draws the SVG file or resource `path` stretched to `size` logical pixels (invalid: the drawing's own), with
/// `scale` device pixels to each. Null if it cannot be read. Any thread may call.
PICTAVO_API QImage RenderArt(const QString& path, QSize size = {}, qreal scale = 1, ArtState state = ArtState::Normal);

/// The picture of a state, derived from the normal one: brighter, darker, grey and faint, or light where it is dark.
PICTAVO_API QImage DeriveArtState(QImage normal, ArtState state);

/// An icon that is drawn afresh, in its own proportions, for each size, scale factor and mode.
PICTAVO_API QIcon ArtIcon(const QString& path);

} // namespace platform
