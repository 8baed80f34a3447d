#pragma once
// The prefectures on the album's map page: their names and where each one's cell stands on the 800 x 600 map, in
// pixels of the page. The drawing of the map puts each prefecture under its cell.

#include <QtGlobal>

namespace pagorna {

struct Prefecture
{
    const char* name; ///< for tr() in the context "pagorna::CPageGenerator"
    int x;
    int y;
};

inline constexpr int kPrefectureCount = 47;

inline constexpr Prefecture kPrefectures[kPrefectureCount] = {
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Hokkaido"), 655, 72},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Aomori Prefecture"), 608, 187},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Iwate Prefecture"), 635, 219},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Akita Prefecture"), 583, 218},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Miyagi Prefecture"), 635, 262},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Yamagata Prefecture"), 584, 262},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Niigata Prefecture"), 568, 307},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Fukushima Prefecture"), 629, 305},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Gunma Prefecture"), 579, 342},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Tochigi Prefecture"), 630, 344},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Saitama Prefecture"), 579, 376},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Ibaragi Prefecture"), 636, 376},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Tokyo-to"), 607, 409},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Chiba Prefecture"), 649, 424},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Kanagawa Prefecture"), 568, 441},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Nagano Prefecture"), 531, 353},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Yamanashi Prefecture"), 533, 400},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Shizuoka Prefecture"), 525, 442},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Toyama Prefecture"), 485, 341},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Gifu Prefecture"), 485, 405},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Aichi Prefecture"), 476, 451},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Ishikawa Prefecture"), 445, 324},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Fukui Prefecture"), 423, 356},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Shiga Prefecture"), 443, 394},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Mie Prefecture"), 426, 468},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Kyoto Prefecture"), 401, 389},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Nara Prefecture"), 419, 432},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Wakayama Prefecture"), 380, 478},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Hyogo Prefecture"), 360, 384},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Osaka Prefecture"), 373, 427},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Tottori Prefecture"), 314, 378},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Okayama Prefecture"), 314, 419},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Kagawa Prefecture"), 304, 479},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Tokushima Prefecture"), 319, 511},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Ehime Prefecture"), 226, 480},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Kochi Prefecture"), 251, 512},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Shimane Prefecture"), 265, 378},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Hiroshima Prefecture"), 265, 419},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Yamaguchi Prefecture"), 216, 397},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Fukuoka Prefecture"), 143, 442},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Oita Prefecture"), 160, 476},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Miyazaki Prefecture"), 148, 513},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Saga Prefecture"), 89, 436},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Kumamoto Prefecture"), 107, 503},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Kagoshima Prefecture"), 123, 544},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Nagasaki Prefecture"), 71, 467},
    {QT_TRANSLATE_NOOP("pagorna::CPageGenerator", "Okinawa Prefecture"), 23, 558},
};

/// Where a cell's centre lies on the map picture, which the page shows as the background of a table at the body's
/// margin of 8 pixels; a cell is 40 x 30 and stands at (x + 10, y + 15) on the page.
inline constexpr int kMapCellWidth = 40;
inline constexpr int kMapCellHeight = 30;
inline constexpr int kPageMargin = 8;
inline constexpr int MapCentreX(const Prefecture& p)
{
    return p.x + 10 - kPageMargin + kMapCellWidth / 2;
}
inline constexpr int MapCentreY(const Prefecture& p)
{
    return p.y + 15 - kPageMargin + kMapCellHeight / 2;
}

} // namespace pagorna
