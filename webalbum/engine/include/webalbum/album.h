#pragma once
// The album that the homepage creator makes a site of: its pictures, its page kinds and its page settings. The main
// dialog owns one; the site engine works on a copy of it, so a run never sees the album change under it.

#include <platform/system_time.h>

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace pagorna {

/// The most pictures that an album takes.
inline constexpr int kMaxPictures = 10000;
/// The most pictures that a list template shows on its one index page.
inline constexpr int kListTemplateLimit = 1000;
/// The page kinds that an album has room for; the first five are used.
inline constexpr int kGroupSlots = 10;
/// Pictures on one main page of the List kind.
inline constexpr int kPicturesPerPage = 60;
/// The longest title and sub-title, in characters.
inline constexpr int kMaxTitleLength = 64;

/// The page kinds, by their slot.
enum GroupKind : int { kGroupList = 0, kGroupDate = 1, kGroupKeyword = 2, kGroupPlace = 3, kGroupPerson = 4 };

/// The two kinds of template.
enum TemplateKind : int {
    kListTemplate = 1, ///< one index page lists every picture
    kGroupTemplate = 2 ///< frames with a title, a menu and main pages of 60 pictures
};

/// How a run is used afterwards. The numbers are those of the settings and messages.
enum class OutputMode : int { Preview = 0, Web = 1, File = 2, CdR = 3 };

/// The parts of a picture's grouping text, which the media database gives.
struct PictureInfo
{
    QString date = QStringLiteral(" ");     ///< "year/month/day"
    QString keywords = QStringLiteral(" "); ///< "|sea|sun|"
    QString place = QStringLiteral(" ");    ///< "prefecture//city//town"
    QString persons = QStringLiteral(" ");  ///< "|Anna|Ken|"

    /// Part `index`, counted from 1; empty beyond the fourth.
    const QString& part(int index) const;
};

/// One picture of the album.
struct PictureRecord
{
    QString strPath;
    QString strTitle;   ///< the file name without folder and extension, until the user edits it
    QString strComment; ///< read whole from the media database
    PictureInfo info;
    int nPage = 0; ///< the List page that shows it, from 1
    int nSeq = 0;  ///< its number in the preview folder, from 1
    int nThumbWidth = 80;
    int nThumbHeight = 60;
    SYSTEMTIME stShotTime; ///< local time; year 0 when not known
};

/// One page kind and its entries.
struct PageGroup
{
    int nSelected = 0; ///< the kind's number once its entries are built, else 0
    QString strName;
    bool bEnabled = false;
    QStringList astrItems;
};

/// The settings of the pages.
struct AlbumSettings
{
    QString strTitle;
    QString strSubTitle;
    uint32_t crBackground = 0xFFFFFF; ///< red in the low byte
    QString strBgImage;               ///< a path, or the text of kTemplateImageText
    int nBgMode = 0;                  ///< 0 colour, 1 picture
    int nTplValueA = 80;              ///< thumbnail box
    int nTplValueB = 60;
    int nImageBoxWidth = 1064;
    int nImageBoxHeight = 756;
    QString strTemplateName;
    QString strTemplateDir; ///< the selected template file
    QString strTargetDir;
    QString strWebWorkDir;
    QString strOutputWorkDir;
    QString strBgTempFile; ///< the selected template's own background picture, written out
    int nTemplateKind = kListTemplate;
    int nTplValueD = 0; ///< title frame height
    int nImageSize = 3; ///< 0 copy, 5 own size, 1 to 4 and 6 the box
    int nCounterStyle = 0;
    std::array<QString, 4> astrFontFormat{QStringLiteral("<b>~</b>"), QStringLiteral("<b>~</b>"),
                                          QStringLiteral("<b>~</b>"), QStringLiteral("~")};
    int nGroupCount = 5;
    QString strCdName;
    double dPreviewScale = 0.54;
    int nMapSelect = 0;  ///< 0 map and prefecture, 1 prefecture, 2 and city, 3 and town
    int nLinkType = 0;   ///< 1 a page per picture, 0 links to the picture file
    int nRatio = 100;    ///< JPEG quality
    int nDateSelect = 3; ///< 0 day, 1 month, 2 year, 3 calendar
    bool bFlatLayout = false;
};

/// The switches of the scripts for a web server.
enum CgiBits : int { kCgiCounter = 1, kCgiPictureCounter = 2, kCgiComment = 4 };

/// Everything that a run needs.
struct Album
{
    std::vector<PictureRecord> pictures;
    std::array<PageGroup, kGroupSlots> groups;
    AlbumSettings settings;
    int cgiBits = 0;
    QString perlPath = QStringLiteral("/usr/bin/perl");
    /// What the last run's readme.txt said: the album's id and its name made unique among the uploaded albums.
    QString albumId;
    QString homePageName;

    int GetPictureCount() const { return int(pictures.size()); }
    /// Removes a picture; those after it move up and get their List page anew.
    void RemovePicture(int index);
    /// The largest `nSeq` in use, 0 for an empty album.
    int MaxSeq() const;
};

/// The List page of the picture at `index`: ceil((index + 1) / 60).
int PageOfPosition(int index);

/// The picture box for a size choice, `own` being the template's.
QSize ImageBoxFor(int imageSize, QSize own);
/// The size choice for a screen when the settings hold none.
int DefaultImageSize(QSize screen);
/// The scale of the preview pictures for a screen width.
double PreviewScaleFor(int screenWidth);

} // namespace pagorna
