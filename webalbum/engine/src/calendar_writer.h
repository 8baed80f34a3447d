#pragma once
// The calendar page of one month: a grid of its days, each day with pictures showing the first of them, linked to
// the day's Date page. It lies beside the thumbnails, in the site's picture folder.

#include "engine_run.h"

namespace pagorna {

class CCalendarWriter
{
public:
    explicit CCalendarWriter(CPageGenerator::Run& run) : m_run(run) {}

    /// Writes "calendar<year>-<month>.html" in the run's layout, the preview's smaller one in a preview run. False
    /// when it was not written; the user has been told.
    bool WriteMonth(int year, int month);

    /// The days of a month, leap years counted.
    static int DaysInMonth(int year, int month);
    /// The column of the month's first day: 1 for Sunday to 7 for Saturday.
    static int FirstColumn(int year, int month);

private:
    CPageGenerator::Run& m_run;
};

} // namespace pagorna
