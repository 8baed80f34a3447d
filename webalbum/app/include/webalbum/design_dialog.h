#pragma once
// "Advanced Settings for Home Page": the markup around each of the four texts of the pages with a sample, which page
// kinds are written and how dates and places are grouped, the size and quality of the pictures, and the scripts for
// a web server where the program has them. It edits the album's settings and page kinds on OK and tells by change
// bits what has to be written again. For the user-interface thread.

#include <webalbum/album.h>

#include <QDialog>

#include <array>

class CColourSwatch;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace pagorna {

/// The look that a text's markup gives it: "<font color=\"#rrggbb\"
/// face=\"Name\"><b><i><u><s>~</s></u></i></b></font>".
struct FragmentStyle
{
    QString face;
    bool bold = false;
    bool slant = false;
    bool underline = false;
    bool strikeout = false;
    bool coloured = false;
    uint32_t colour = 0; ///< red in the low byte
};

FragmentStyle ParseFragment(const QString& fragment);
QString BuildFragment(const FragmentStyle& style);

class CAdvancedSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    /// What OK changed, for the pages to be written again.
    enum Change : int { kTitle = 1, kKindOff = 2, kPages = 4, kLayout = 15 };

    /// `previewFolder` holds the preview's pictures, which a change of layout moves.
    CAdvancedSettingsDlg(Album& album, QString previewFolder, QWidget* parent = nullptr);

    int changes() const { return m_changed; }
    int mapSelection() const { return m_mapSelection; }
    int dateSelection() const { return m_dateSelection; }

    void accept() override;

private:
    class Sample;

    void loadFragment();
    void buildFragment();
    void chooseColour();
    void updateCgiControls();
    void updateSizeControls();

    Album& m_album;
    QString m_previewFolder;
    std::array<QString, 4> m_fragments;
    int m_changed = 0;
    int m_mapSelection = 0;
    int m_dateSelection = 0;
    bool m_categoriesApply = true;
    bool m_loading = false;

    QComboBox* m_textKind;
    QComboBox* m_face;
    QCheckBox* m_bold;
    QCheckBox* m_slant;
    QCheckBox* m_underline;
    QCheckBox* m_strikeout;
    QCheckBox* m_colourOn;
    CColourSwatch* m_colour;
    Sample* m_sample;
    std::array<QCheckBox*, kGroupSlots> m_kinds{};
    QComboBox* m_dates;
    QComboBox* m_places;
    QRadioButton* m_originalSize;
    QRadioButton* m_reduceSize;
    QComboBox* m_sizes;
    QComboBox* m_ratio;
    std::vector<QWidget*> m_sizeControls;
    QWidget* m_cgiArea;
    QCheckBox* m_counter;
    QCheckBox* m_pictureCounter;
    QCheckBox* m_comments;
    QComboBox* m_perlPath;
    QCheckBox* m_linkDirectly;
    QButtonGroup* m_counterStyles;
    std::vector<int> m_sizeCodes;
};

} // namespace pagorna
