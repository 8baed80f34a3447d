#pragma once
// The map page: the map of Japan with each prefecture's name, or the thumbnail of the first picture taken there,
// linked to the prefecture's Place page. Also the order of the Place entries, which follows the place
// classification's list of prefectures.

#include "engine_run.h"

#include <array>

namespace pagorna {

class CMapWriter
{
public:
    explicit CMapWriter(CPageGenerator::Run& run);

    /// Writes "map.html" and its picture "map.gif" into the run's picture folder. False when the page was not
    /// written; the user has been told.
    bool WriteMapPage();

    /// Puts Place entries into the order of the place classification's prefectures; those that begin with no
    /// prefecture's name are dropped. Entries of one prefecture keep the order of their texts.
    static void SortPlaceItems(QStringList& items);

private:
    CPageGenerator::Run& m_run;
};

} // namespace pagorna
