#pragma once

// The ready-made text styles ("*.txa" INI files in the style folder), the texture pictures that text fills use, and
// the mapping between the text panes' list of background shapes and the shape codes. Plain functions of any thread.

#include <letterel/text_attributes.h>
#include <sketchel/shape_attributes.h>

#include <QString>

namespace retouch {

/// Reads a style file into `attributes` and `shape`, which keep what the file does not give; the icon's path goes
/// to `icon`. False only when the header is not that of a style file.
bool ReadTextStyle(const QString& path, QString* icon, letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape);

/// The number of background shapes that the text panes offer.
inline constexpr int kTextShapeCount = 16;
/// The shape's place in the text panes' list, −1 for a shape that the list does not have.
int ShapeToIndex(const sketchel::VECSHAPE& shape);
/// Sets the shape code and options of the list entry `index`; outside the list only the options, to 0.
void IndexToShape(int index, sketchel::VECSHAPE* shape);

/// The gradient that a new gradient fill starts from: black to white, left to right.
void InitClrGrad(basisel::CLR_GRAD* gradient);

/// The folder of the style files: the setting "TxtstyDir", else the program's own `TextAttr`.
QString TextStyleFolder();
/// The folder of the texture pictures: the setting "TexDir", else the program's own `texture`.
QString TextureFolder();
/// `name` in `folder`, with exactly one separator between them.
QString JoinFolder(const QString& folder, const QString& name);
/// Whether `path` names a texture picture: its extension is "jpg" in any case.
bool IsTextureFile(const QString& path);

/// The character set and pitch of a face as the text records keep them: (pitch and family << 8) | character set;
/// 0 for a face that is not installed.
uint32_t FaceItemData(const QString& family);

} // namespace retouch
