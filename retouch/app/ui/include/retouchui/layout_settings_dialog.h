#pragma once

// The Layout Settings dialog: the layout of a new or changed page, chosen among the layout files of the layout
// folder, with its background (a solid colour or a gradient) and its page size. It edits a copy of the record that
// it is given; the caller takes `Layout()` after OK. For the user-interface thread.

#include <retouchdoc/photo_document.h>

#include <QDialog>

#include <vector>

class QComboBox;
class QRadioButton;

namespace retouch {

class CBtnClrSwatch;

class CWndIconLst;

class CDlgLayoutSettings : public QDialog
{
    Q_OBJECT

public:
    /// The entry of the size list for a page that takes its photo's size.
    static const QString kFreeSizeEntry;

    CDlgLayoutSettings(const LAYOUTDEF& layout, const QString& folder, QWidget* parent = nullptr);

    /// The record as the controls last left it.
    const LAYOUTDEF& Layout() const { return m_layout; }
    const std::vector<LAYOUTDEF>& Layouts() const { return m_layouts; }

    // The controls, for tests.
    CWndIconLst* List() const { return m_list; }
    QComboBox* Sizes() const { return m_sizes; }
    QRadioButton* SolidButton() const { return m_solid; }
    QRadioButton* GradientButton() const { return m_gradient; }
    CBtnClrSwatch* SolidSwatch() const { return m_solidSwatch; }
    CBtnClrSwatch* GradientSwatch() const { return m_gradientSwatch; }

    /// The record that the controls show now.
    LAYOUTDEF ReadControls() const;
    /// Takes what the controls show into the record.
    void Commit();

private:
    void ShowLayout(const LAYOUTDEF& layout);
    void OnLayoutChosen(int index);
    void OnSolidSwatch();
    void OnGradientSwatch();

    LAYOUTDEF m_layout;
    std::vector<LAYOUTDEF> m_layouts;
    CWndIconLst* m_list = nullptr;
    QComboBox* m_sizes = nullptr;
    QRadioButton* m_solid = nullptr;
    QRadioButton* m_gradient = nullptr;
    CBtnClrSwatch* m_solidSwatch = nullptr;
    CBtnClrSwatch* m_gradientSwatch = nullptr;
};

} // namespace retouch
