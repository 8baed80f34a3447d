#pragma once
// The page kinds of an album, built from its pictures: a List entry per main page, and the dates, keywords, places
// and persons that the pictures carry. For the thread that owns the album.

#include <webalbum/album.h>

namespace pagorna {

/// The names of the page kinds in the user's language; the place kind has a name in Japanese only.
QStringList PageKindNames();

/// Numbers the List pages anew and rebuilds every kind's entries. A kind without entries is switched off; when no
/// kind is left on, the List kind is.
void BuildPageKinds(Album& album);

} // namespace pagorna
