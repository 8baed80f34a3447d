#pragma once

// The folders that cameras make on memory cards, judged by their path below the volume's mount point, in any case.
// Any thread may call. Beware: these tests answer 0 for yes and `E_FAIL` for no.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

/// 0 for a picture folder such as "DCIM/101PHOTO", or "IM01ABCD" on older cards.
PICTAVO_API HRESULT CMTLxIsCardFolder(const QString& path);

/// 0 for a video folder such as "SD_VIDEO/PRG001".
PICTAVO_API HRESULT CMTLxIsSDVideoFolder(const QString& path);

/// Lists the mount points of the volumes that hold a camera's picture folder; 0 when there is at least one.
PICTAVO_API HRESULT CMTLxGetCardDrives(QStringList& mountPoints);
