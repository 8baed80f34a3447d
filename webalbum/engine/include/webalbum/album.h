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

/// The sizes that the pictures are written at: as they are, in a box that fits a screen of the size named, or the
/// box of HighMAT players, which is offered only where the settings ask for it.
enum ImageSize : int {
    kImageAsFile = 0, ///< the picture file is copied as it is
    kImageFor800 = 1,
    kImageFor1024 = 2,
    kImageFor1280 = 3,
    kImageFor1600 = 4,
    kImageOwnSize = 5, ///< the picture's own size, written anew
    kImageHighMat = 6,
};

/// What the Date pages group by.
enum DateUnit : int { kDateByDay = 0, kDateByMonth = 1, kDateByYear = 2, kDateCalendar = 3 };

/// What the Place pages group by: the map page leads to the prefectures, or the pages list them, cities or towns.
enum PlaceLevel : int { kPlaceMap = 0, kPlacePrefecture = 1, kPlaceCity = 2, kPlaceTown = 3 };

/// The "GPS" value of the settings under which the Place pages may go down to cities and towns.
inline constexpr int kGpsPlaceDetails = 2;
/// The "HighMAT" values of the settings: the size of HighMAT players is offered only under the first.
inline constexpr int kHighMatOffered = 1;
inline constexpr int kHighMatNotOffered = 2;

enum BackgroundMode : int { kBackgroundColour = 0, kBackgroundPicture = 1 };

/// The texts that have a markup of their own in `fontFormats`, in its order.
enum TextFormat : int { kTitleFormat = 0, kSubTitleFormat = 1, kPictureTitleFormat = 2, kCommentFormat = 3 };

/// What a thumbnail links to.
enum LinkType : int { kLinkPictureFile = 0, kLinkPicturePage = 1 };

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
    QString path;
    QString title;   ///< the file name without folder and extension, until the user edits it
    QString comment; ///< read whole from the media database
    PictureInfo info;
    int page = 0;     ///< the List page that shows it, from 1
    int sequence = 0; ///< its number in the preview folder, from 1
    int thumbWidth = 80;
    int thumbHeight = 60;
    SYSTEMTIME shotTime; ///< local time; year 0 when not known
};

/// One page kind and its entries.
struct PageGroup
{
    int selected = 0; ///< the kind's number once its entries are built, else 0
    QString name;
    bool enabled = false;
    QStringList items;
};

/// The settings of the pages.
struct AlbumSettings
{
    QString title;
    QString subTitle;
    uint32_t backgroundColour = 0xFFFFFF; ///< red in the low byte
    QString backgroundImage;              ///< a path, or the text of kTemplateImageText
    int backgroundMode = kBackgroundColour;
    int thumbBoxWidth = 80;
    int thumbBoxHeight = 60;
    int imageBoxWidth = 1064;
    int imageBoxHeight = 756;
    QString templateName;
    QString templateFile;
    QString targetFolder;
    QString webWorkFolder;
    QString outputWorkFolder;
    QString backgroundTempFile; ///< the selected template's own background picture, written out
    int templateKind = kListTemplate;
    int titleFrameHeight = 0;
    int imageSize = kImageFor1280; ///< an `ImageSize`
    int counterStyle = 0;
    std::array<QString, 4> fontFormats{QStringLiteral("<b>~</b>"), QStringLiteral("<b>~</b>"),
                                       QStringLiteral("<b>~</b>"), QStringLiteral("~")};
    int groupCount = 5;
    QString cdName;
    double previewScale = 0.54;
    int mapSelect = kPlaceMap; ///< a `PlaceLevel`
    int linkType = kLinkPictureFile;
    int quality = 100;              ///< of the JPEG pictures
    int dateSelect = kDateCalendar; ///< a `DateUnit`
    bool flatLayout = false;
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
    /// The largest `sequence` in use, 0 for an empty album.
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
