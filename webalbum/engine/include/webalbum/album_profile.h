#pragma once
// The album's settings in the settings store, section "Pagorna" and below: read when the homepage creator starts,
// written when it ends, and the values that the chosen template brings. For the user-interface thread.

#include <webalbum/album.h>
#include <webalbum/template_list.h>

#include <QSize>
#include <QString>

namespace pagorna {

/// What start-up reads besides the album itself.
struct ProfileStart
{
    QString templateName;         ///< the template to select; empty for the first
    int64_t savedBackground = -1; ///< "bgcolor"; -1 for the template's own colour
};

/// Resets the scripts' switches for this start, then reads the settings into `album` for a screen of `screen`.
ProfileStart ReadAlbumProfile(Album& album, QSize screen);
/// Writes the settings of `album` back, with the start mode.
void WriteAlbumProfile(const Album& album, int startMode);

/// Takes over the values of the chosen template: its file, name, boxes, kind and title height, and the background
/// colour, which is the template's own unless `savedBackground` holds one. A template with a picture of its own
/// writes it into `workFolder` as `backgroundTempFile`. Returns the template's own colour.
uint32_t ApplyTemplate(Album& album, const TemplateRecord& chosen, int64_t savedBackground, const QString& workFolder);

} // namespace pagorna
