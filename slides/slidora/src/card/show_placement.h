#pragma once

// How a new slide show takes the place of the card's earlier one, so that a card taken out or a program killed at
// any moment leaves the one show or the other whole on it. The new pictures are written into a work folder beside
// the slide folder while the earlier show stays as it is. Then the auto-play file, written whole beside the card's
// own, takes that one's place and lists the pictures in the work folder; the pictures are copied into the slide folder
// under their own names, and a second auto-play file lists them there. Only then does the work folder go. A show
// without new pictures takes its place with its auto-play file alone. A write that was cut short is finished, or
// cleared where its show had not yet taken the place of the earlier one, by the next write to the card.
// No widgets; the thread that writes to the card uses it.

#include <platform/result.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace slidora {

/// Where the pictures of a new show are written first, below the card's mount point.
inline constexpr char kSlideWorkFolder[] = "/PRIVATE/TESS_DSC/SLIDE1.NEW/";

/// The JPEG files of `folder` (".jpg" in any case), by name.
QStringList JpegFiles(const QString& folder);

/// Removes the JPEG files of `folder`; the first failure ends it.
HRESULT DeleteJpegFiles(const QString& folder);

/// Makes the card's work folder where it is missing and gives it with a final "/" in `folder`.
HRESULT MakeWorkFolder(const QString& card, QString* folder);

/// Removes the card's work folder with what it holds.
void ClearWorkFolder(const QString& card);

/// Puts the show whose auto-play file is `list` in place on the card mounted at `card`, as `autoPlayName`, with the
/// pictures of the work folder when it holds any; `list` names them in the slide folder. The card's auto-play file
/// is kept as its backup first. The slide folder's pictures that `list` does not name go. A failure before the new
/// show has taken the earlier one's place leaves the card's show as it was, with the work folder.
HRESULT PlaceShow(const QString& card, const QString& autoPlayName, const QByteArray& list);

/// Finishes the placing of a show that a write cut short left on the card, or removes the work folder of a write that
/// ended before its show took the earlier one's place.
HRESULT FinishPlacing(const QString& card);

} // namespace slidora
