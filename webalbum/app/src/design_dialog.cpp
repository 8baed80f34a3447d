#include <webalbum/design_dialog.h>

#include <webalbum/run_observer.h>

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <exportcommon/page_look.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pagorna {

namespace {

const QString kMain = QStringLiteral("Pagorna");
/// The picture sizes of the list, by their codes in the settings.
constexpr int kSizeCodes[] = {kImageFor1600, kImageFor1280, kImageFor1024, kImageFor800, kImageOwnSize, kImageHighMat};
const QStringList kRatios{"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "1"};
constexpr int kCounterButtons = 8;

QColor ToColor(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

uint32_t FromColor(const QColor& c)
{
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

/// Moves the files of one folder into another; folders and the top page stay.
void MoveFiles(const QString& from, const QString& to)
{
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (file.fileName() == QLatin1String("index.html") || file.isSymLink())
            continue;
        QFile::rename(file.filePath(), QDir(to).filePath(file.fileName()));
    }
}

} // namespace

FragmentStyle ParseFragment(const QString& fragment)
{
    FragmentStyle style;
    style.bold = fragment.contains(QLatin1String("<b>"));
    style.slant = fragment.contains(QLatin1String("<i>"));
    style.underline = fragment.contains(QLatin1String("<u>"));
    style.strikeout = fragment.contains(QLatin1String("<s>"));
    if (const qsizetype face = fragment.indexOf(QLatin1String("face=")); face >= 0) {
        const qsizetype open = fragment.indexOf(u'"', face);
        const qsizetype close = open >= 0 ? fragment.indexOf(u'"', open + 1) : -1;
        if (close > open)
            style.face = fragment.mid(open + 1, close - open - 1);
    }
    if (const qsizetype colour = fragment.indexOf(QLatin1String("color=")); colour >= 0) {
        style.coloured = true;
        const qsizetype hash = fragment.indexOf(QLatin1String("\"#"), colour);
        if (hash >= 0) {
            const QString digits = fragment.mid(hash + 2, 6);
            bool ok = false;
            const uint32_t rgb = digits.toUInt(&ok, 16);
            if (ok && digits.size() == 6)
                style.colour = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        }
    }
    return style;
}

QString BuildFragment(const FragmentStyle& style)
{
    QString start = QStringLiteral("<font "), end = QStringLiteral("</font>");
    if (style.coloured)
        start += QStringLiteral("color=\"#%1%2%3\" ")
                     .arg(style.colour & 0xFF, 2, 16, QChar(u'0'))
                     .arg((style.colour >> 8) & 0xFF, 2, 16, QChar(u'0'))
                     .arg((style.colour >> 16) & 0xFF, 2, 16, QChar(u'0'));
    if (!style.face.isEmpty()) {
        start += QStringLiteral("face=\"%1\">").arg(style.face);
    } else if (!style.coloured) {
        start.clear();
        end.clear();
    } else {
        start += u'>';
    }
    const std::pair<bool, const char*> tags[] = {
        {style.bold, "b"}, {style.slant, "i"}, {style.underline, "u"}, {style.strikeout, "s"}};
    for (const auto& [on, tag] : tags)
        if (on) {
            start += QStringLiteral("<%1>").arg(QLatin1String(tag));
            end.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
        }
    return start + u'~' + end;
}

/// The text of the chosen look, on one line in the middle of the frame.
class CAdvancedSettingsDlg::Sample : public QWidget
{
public:
    Sample() { setMinimumSize(260, 60); }
    void show(const FragmentStyle& style)
    {
        m_style = style;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor(0x6D, 0xA1, 0xB7));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        QFont font = m_style.face.isEmpty() ? this->font() : QFont(m_style.face);
        font.setPointSize(14);
        font.setBold(m_style.bold);
        font.setItalic(m_style.slant);
        font.setUnderline(m_style.underline);
        font.setStrikeOut(m_style.strikeout);
        painter.setFont(font);
        painter.setPen(m_style.coloured ? ToColor(m_style.colour) : QColor(Qt::black));
        const bool japanese = QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Japanese);
        painter.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextSingleLine,
                         japanese ? QStringLiteral("Aaあぁアァ亜宇") : QStringLiteral("AaBbYyZz"));
    }

private:
    FragmentStyle m_style;
};

CAdvancedSettingsDlg::CAdvancedSettingsDlg(Album& album, QString previewFolder, QWidget* parent)
    : QDialog(parent), m_album(album), m_previewFolder(std::move(previewFolder)), m_textKind(new QComboBox),
      m_face(new QComboBox), m_bold(new QCheckBox(tr("Bold"))), m_slant(new QCheckBox(tr("Slant"))),
      m_underline(new QCheckBox(tr("Underline"))), m_strikeout(new QCheckBox(tr("Strikeout"))),
      m_colourOn(new QCheckBox(tr("Set"))), m_colour(new CColourSwatch), m_sample(new Sample), m_dates(new QComboBox),
      m_places(new QComboBox), m_originalSize(new QRadioButton(tr("Original size"))),
      m_reduceSize(new QRadioButton(tr("Reduce size"))), m_sizes(new QComboBox), m_ratio(new QComboBox),
      m_cgiArea(new QGroupBox(tr("CGI Settings"))),
      m_counter(new QCheckBox(tr("Access Counter (Indication of number of accesses to the Home Page)"))),
      m_pictureCounter(new QCheckBox(tr("Obtain number of accesses for each image"))),
      m_comments(new QCheckBox(tr("Get comments to each image"))), m_perlPath(new QComboBox),
      m_linkDirectly(new QCheckBox(tr("Link the image directly"))), m_counterStyles(new QButtonGroup(this))
{
    setWindowTitle(tr("Advanced Settings for Home Page"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, exportlook::kPageColour);
    setPalette(palette);
    const AlbumSettings& s = m_album.settings;
    std::copy(s.fontFormats.begin(), s.fontFormats.end(), m_fragments.begin());

    // The look of the texts.
    m_textKind->addItems({tr("Title"), tr("Sub-title"), tr("Image Name"), tr("Image comment")});
    m_face->addItem(QString());
    m_face->addItems(QFontDatabase::families());
    auto* look = new QGroupBox(tr("Font"));
    auto* lookLayout = new QGridLayout(look);
    lookLayout->addWidget(m_textKind, 0, 0, 1, 2);
    lookLayout->addWidget(m_face, 0, 2, 1, 2);
    lookLayout->addWidget(m_bold, 1, 0);
    lookLayout->addWidget(m_slant, 1, 1);
    lookLayout->addWidget(m_underline, 1, 2);
    lookLayout->addWidget(m_strikeout, 1, 3);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(m_colourOn);
    colourRow->addWidget(m_colour);
    colourRow->addStretch(1);
    lookLayout->addLayout(colourRow, 2, 0, 1, 4);
    lookLayout->addWidget(m_sample, 3, 0, 1, 4);

    // The page kinds.
    auto* kinds = new QGroupBox(tr("Category"));
    auto* kindsLayout = new QGridLayout(kinds);
    const bool editable = s.templateKind != kListTemplate;
    int row = 0;
    for (int k = 0; k < kGroupSlots; ++k) {
        const PageGroup& group = m_album.groups[size_t(k)];
        if (group.name.isEmpty() || group.name == QStringLiteral(" "))
            continue;
        auto* box = new QCheckBox(group.name);
        m_kinds[size_t(k)] = box;
        box->setEnabled(!group.items.isEmpty() && editable);
        box->setChecked(!group.items.isEmpty() && group.enabled);
        if (k == kGroupList && group.items.isEmpty())
            m_categoriesApply = false;
        kindsLayout->addWidget(box, row, 0);
        if (k == kGroupDate) {
            m_dates->addItems({tr("By day"), tr("By month"), tr("By year"), tr("Calendar")});
            m_dates->setCurrentIndex(std::clamp(s.dateSelect, 0, 3));
            m_dates->setEnabled(box->isEnabled() && box->isChecked());
            kindsLayout->addWidget(m_dates, row, 1);
            connect(box, &QCheckBox::toggled, m_dates, &QWidget::setEnabled);
        } else if (k == kGroupPlace) {
            m_places->addItems({tr("Map display"), tr("Only prefecture")});
            if (CMGetProfileInt(kMain, QStringLiteral("GPS"), kGpsPlaceDetails) == kGpsPlaceDetails)
                m_places->addItems({tr("To city"), tr("Full address")});
            m_places->setCurrentIndex(std::clamp(s.mapSelect, 0, m_places->count() - 1));
            m_places->setEnabled(box->isEnabled() && box->isChecked());
            kindsLayout->addWidget(m_places, row, 1);
            connect(box, &QCheckBox::toggled, m_places, &QWidget::setEnabled);
        } else if (k == kGroupList) {
            // The first kind cannot be switched off by a click.
            connect(box, &QCheckBox::clicked, box, [box] { box->setChecked(true); });
        }
        ++row;
    }
    m_dates->setVisible(m_kinds[kGroupDate] != nullptr);
    m_places->setVisible(m_kinds[kGroupPlace] != nullptr);

    // The pictures.
    auto* pictures = new QGroupBox(tr("Image"));
    auto* picturesLayout = new QGridLayout(pictures);
    m_sizes->addItems({tr("Adjust image size to 1600x1200 pixels."), tr("Adjust image size to 1280x1024 pixels."),
                       tr("Adjust image size to 1024x768 pixels."), tr("Adjust image size to 800x600 pixels."),
                       tr("Original image size")});
    m_sizeCodes.assign(std::begin(kSizeCodes), std::begin(kSizeCodes) + 5);
    int imageSize = s.imageSize;
    if (CMGetProfileInt(kMain, QStringLiteral("HighMAT"), kHighMatNotOffered) == kHighMatOffered) {
        m_sizes->addItem(tr("Size for HighMAT (image size 2560x1920 pixels)"));
        m_sizeCodes.push_back(kImageHighMat);
    } else if (imageSize == kImageHighMat) {
        imageSize = kImageFor1600;
        m_album.settings.imageSize = kImageFor1600;
    }
    m_ratio->addItems(kRatios);
    auto* ratioLabel = new QLabel(tr("Compression Ratio :"));
    auto* percent = new QLabel(tr("%"));
    auto* ratioNote = new QLabel(tr("(100%: Low compression = High quality - 1%: High compression = Low quality)"));
    ratioNote->setWordWrap(true);
    picturesLayout->addWidget(m_originalSize, 0, 0, 1, 3);
    picturesLayout->addWidget(m_reduceSize, 1, 0);
    picturesLayout->addWidget(m_sizes, 1, 1, 1, 2);
    picturesLayout->addWidget(ratioLabel, 2, 0);
    auto* ratioRow = new QHBoxLayout;
    ratioRow->addWidget(m_ratio);
    ratioRow->addWidget(percent);
    ratioRow->addStretch(1);
    picturesLayout->addLayout(ratioRow, 2, 1, 1, 2);
    picturesLayout->addWidget(ratioNote, 3, 0, 1, 3);
    m_sizeControls = {m_sizes, ratioLabel, m_ratio, percent, ratioNote};
    const auto code = std::find(m_sizeCodes.begin(), m_sizeCodes.end(), imageSize);
    if (imageSize != kImageAsFile && code != m_sizeCodes.end()) {
        m_sizes->setCurrentIndex(int(code - m_sizeCodes.begin()));
        m_reduceSize->setChecked(true);
    } else {
        m_sizes->setCurrentIndex(1);
        m_originalSize->setChecked(true);
    }
    // A quality that the list does not hold selects nothing, and then stays as it was.
    m_ratio->setCurrentIndex(int(kRatios.indexOf(QString::number(s.quality))));
    updateSizeControls();

    // The scripts for a web server, shown only where the program has them.
    auto* cgiLayout = new QGridLayout(m_cgiArea);
    cgiLayout->addWidget(m_counter, 0, 0, 1, 3);
    auto* styles = new QHBoxLayout;
    for (int n = 0, shown = 0; n < 100 && shown < kCounterButtons; ++n) {
        const QString file = JoinPath(CMTLGetExeDir(), QStringLiteral("HPTemplate/%1-1.dat").arg(n));
        QImage digit(file, "BMP");
        if (digit.isNull())
            continue;
        digit = digit.convertToFormat(QImage::Format_ARGB32);
        const QRgb corner = digit.pixel(0, 0);
        for (int y = 0; y < digit.height(); ++y)
            for (int x = 0; x < digit.width(); ++x)
                if (digit.pixel(x, y) == corner)
                    digit.setPixel(x, y, exportlook::kPageColour.rgb());
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIcon(QPixmap::fromImage(digit));
        button->setIconSize(digit.size());
        m_counterStyles->addButton(button, n);
        styles->addWidget(button);
        if (n == s.counterStyle)
            button->setChecked(true);
        ++shown;
    }
    if (!m_counterStyles->checkedButton() && !m_counterStyles->buttons().isEmpty())
        m_counterStyles->buttons().front()->setChecked(true);
    styles->addStretch(1);
    cgiLayout->addLayout(styles, 1, 0, 1, 3);
    cgiLayout->addWidget(m_pictureCounter, 2, 0, 1, 3);
    cgiLayout->addWidget(m_comments, 3, 0, 1, 3);
    cgiLayout->addWidget(new QLabel(tr("Perl command path :")), 4, 0);
    m_perlPath->setEditable(true);
    m_perlPath->addItems({QStringLiteral("/usr/local/bin/perl"), QStringLiteral("/usr/bin/perl")});
    if (!m_album.perlPath.isEmpty() && m_perlPath->findText(m_album.perlPath) < 0)
        m_perlPath->addItem(m_album.perlPath);
    m_perlPath->setCurrentText(m_album.perlPath);
    cgiLayout->addWidget(m_perlPath, 4, 1, 1, 2);
    cgiLayout->addWidget(m_linkDirectly, 5, 0, 1, 3);
    auto* caution = new QLabel(tr("Caution: the scripts run on the web server. Ask its administrator whether "
                                  "scripts may run there and where Perl is."));
    caution->setWordWrap(true);
    cgiLayout->addWidget(caution, 6, 0, 1, 3);
    m_counter->setChecked(m_album.cgiBits & kCgiCounter);
    m_pictureCounter->setChecked(m_album.cgiBits & kCgiPictureCounter);
    m_comments->setChecked(m_album.cgiBits & kCgiComment);
    m_linkDirectly->setChecked(s.linkType == kLinkPictureFile);
    m_cgiArea->setVisible(QFileInfo::exists(JoinPath(CMTLGetExeDir(), QStringLiteral("HPTemplate/cgi.cgi"))));
    if (m_linkDirectly->isChecked()) {
        m_pictureCounter->setChecked(false);
        m_comments->setChecked(false);
    }
    updateCgiControls();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* columns = new QHBoxLayout;
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(look);
    leftColumn->addWidget(kinds);
    leftColumn->addStretch(1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(pictures);
    rightColumn->addWidget(m_cgiArea);
    rightColumn->addStretch(1);
    columns->addLayout(leftColumn);
    columns->addLayout(rightColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CAdvancedSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAdvancedSettingsDlg::reject);
    connect(m_textKind, &QComboBox::currentIndexChanged, this, &CAdvancedSettingsDlg::loadFragment);
    for (QCheckBox* box : {m_bold, m_slant, m_underline, m_strikeout, m_colourOn})
        connect(box, &QCheckBox::toggled, this, &CAdvancedSettingsDlg::buildFragment);
    connect(m_colourOn, &QCheckBox::toggled, m_colour, &QWidget::setEnabled);
    connect(m_face, &QComboBox::currentIndexChanged, this, &CAdvancedSettingsDlg::buildFragment);
    connect(m_colour, &QAbstractButton::clicked, this, &CAdvancedSettingsDlg::chooseColour);
    connect(m_originalSize, &QRadioButton::toggled, this, &CAdvancedSettingsDlg::updateSizeControls);
    for (QCheckBox* box : {m_counter, m_pictureCounter, m_comments})
        connect(box, &QCheckBox::toggled, this, &CAdvancedSettingsDlg::updateCgiControls);
    connect(m_linkDirectly, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            m_pictureCounter->setChecked(false);
            m_comments->setChecked(false);
        }
        updateCgiControls();
    });
    loadFragment();
}

void CAdvancedSettingsDlg::updateSizeControls()
{
    for (QWidget* widget : m_sizeControls)
        widget->setEnabled(m_reduceSize->isChecked());
}

void CAdvancedSettingsDlg::updateCgiControls()
{
    for (QAbstractButton* button : m_counterStyles->buttons())
        button->setEnabled(m_counter->isChecked());
    m_pictureCounter->setEnabled(!m_linkDirectly->isChecked());
    m_comments->setEnabled(!m_linkDirectly->isChecked());
    m_perlPath->setEnabled(m_counter->isChecked() || m_pictureCounter->isChecked() || m_comments->isChecked());
}

void CAdvancedSettingsDlg::loadFragment()
{
    m_loading = true;
    const FragmentStyle style = ParseFragment(m_fragments[size_t(std::max(0, m_textKind->currentIndex()))]);
    m_bold->setChecked(style.bold);
    m_slant->setChecked(style.slant);
    m_underline->setChecked(style.underline);
    m_strikeout->setChecked(style.strikeout);
    int face = 0;
    if (!style.face.isEmpty()) {
        face = -1;
        for (int i = 1; i < m_face->count() && face < 0; ++i)
            if (m_face->itemText(i).startsWith(style.face, Qt::CaseInsensitive))
                face = i;
    }
    m_face->setCurrentIndex(face);
    m_colourOn->setChecked(style.coloured);
    m_colour->setEnabled(style.coloured);
    m_colour->SetColour(style.coloured ? style.colour : 0);
    m_sample->show(style);
    m_loading = false;
}

void CAdvancedSettingsDlg::buildFragment()
{
    if (m_loading)
        return;
    FragmentStyle style;
    style.face = m_face->currentIndex() > 0 ? m_face->currentText() : QString();
    style.bold = m_bold->isChecked();
    style.slant = m_slant->isChecked();
    style.underline = m_underline->isChecked();
    style.strikeout = m_strikeout->isChecked();
    style.coloured = m_colourOn->isChecked();
    style.colour = m_colour->colour();
    m_fragments[size_t(std::max(0, m_textKind->currentIndex()))] = BuildFragment(style);
    m_sample->show(style);
}

void CAdvancedSettingsDlg::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(ToColor(m_colour->colour()), this);
    if (!chosen.isValid())
        return;
    m_colour->SetColour(FromColor(chosen));
    buildFragment();
}

void CAdvancedSettingsDlg::accept()
{
    AlbumSettings& s = m_album.settings;
    bool anyKind = false;
    for (QCheckBox* box : m_kinds)
        anyKind = anyKind || (box && box->isChecked());
    if (!anyKind && m_categoriesApply) {
        ShowMessage(this, tr("No sort keywords have been selected. Select at least one."), MessageCaption(),
                    {QMessageBox::Warning, QMessageBox::Ok});
        return;
    }
    for (size_t i = 0; i < s.fontFormats.size(); ++i)
        if (m_fragments[i] != s.fontFormats[i]) {
            s.fontFormats[i] = m_fragments[i];
            m_changed |= i == size_t(kTitleFormat) ? kTitle : kPages;
        }
    if (m_categoriesApply)
        for (int k = 0; k < kGroupSlots; ++k) {
            PageGroup& group = m_album.groups[size_t(k)];
            const bool on = m_kinds[size_t(k)] && m_kinds[size_t(k)]->isChecked();
            if (group.enabled && !on)
                m_changed |= kKindOff;
            else if (!group.enabled && on)
                m_changed |= kPages;
            group.enabled = on;
        }
    // A hidden list keeps the value that the settings hold.
    m_mapSelection = m_places->isVisible() && m_places->currentIndex() >= 0 ? m_places->currentIndex() : s.mapSelect;
    m_dateSelection = m_dates->isVisible() && m_dates->currentIndex() >= 0 ? m_dates->currentIndex() : s.dateSelect;

    const int oldSize = s.imageSize;
    const int newSize = m_originalSize->isChecked() ? 0 : m_sizeCodes.at(size_t(std::max(0, m_sizes->currentIndex())));
    if ((newSize == kImageHighMat) != (oldSize == kImageHighMat)) {
        // The HighMAT size writes the flat layout: the preview's pictures move to where its pages name them.
        const bool flat = newSize == kImageHighMat;
        CMWriteProfileInt(kMain, QStringLiteral("HighMATStructOn/Off"), flat ? 1 : 0);
        const QString pictures = m_previewFolder + QStringLiteral("picture");
        if (flat)
            MoveFiles(pictures, m_previewFolder);
        else
            MoveFiles(m_previewFolder, pictures);
        s.flatLayout = flat;
        m_changed = kLayout;
    }
    s.imageSize = newSize;
    switch (newSize) {
    case kImageFor800:
        s.imageBoxWidth = 576, s.imageBoxHeight = 324;
        break;
    case kImageFor1024:
        s.imageBoxWidth = 812, s.imageBoxHeight = 492;
        break;
    case kImageFor1600:
        s.imageBoxWidth = 1380, s.imageBoxHeight = 924;
        break;
    case kImageHighMat:
        s.imageBoxWidth = 2560, s.imageBoxHeight = 1920;
        break;
    case kImageAsFile:
    case kImageOwnSize:
        break;
    default:
        s.imageBoxWidth = 1064, s.imageBoxHeight = 756;
        break;
    }
    if (m_ratio->currentIndex() >= 0)
        s.quality = m_ratio->currentText().toInt();
    m_album.perlPath = m_perlPath->currentText().trimmed();
    m_album.cgiBits = (m_counter->isChecked() ? kCgiCounter : 0) |
                      (m_pictureCounter->isChecked() ? kCgiPictureCounter : 0) |
                      (m_comments->isChecked() ? kCgiComment : 0);
    if (QAbstractButton* style = m_counterStyles->checkedButton())
        s.counterStyle = m_counterStyles->id(style);
    const int linkType = m_linkDirectly->isChecked() ? kLinkPictureFile : kLinkPicturePage;
    if (linkType != s.linkType)
        m_changed |= kPages;
    s.linkType = linkType;
    QDialog::accept();
}

} // namespace pagorna
