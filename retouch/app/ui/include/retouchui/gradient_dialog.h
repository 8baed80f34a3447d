#pragma once

// The modal "Gradient Color" dialog: edits one two-colour gradient, its colour space, interpolation, direction and
// both colours, with a preview of the result. The colours are picked in the solid colour sheet. Callers hand the
// record in with `SetAttr`, run the dialog and read it back with `GetAttr` after OK. For the user-interface thread.

#include <basisel/gradient.h>

#include <QDialog>
#include <QImage>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;
class QToolButton;

namespace retouch {

class CBtnClrSwatch;

class CDlgClrGrad : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDirections = 10;
    static constexpr int kIconSize = 32;

    explicit CDlgClrGrad(QWidget* parent = nullptr);
    ~CDlgClrGrad() override;

    void SetAttr(const basisel::CLR_GRAD& attributes);
    void GetAttr(basisel::CLR_GRAD& attributes) const;

    /// The picture of a direction's button: the direction's own gradient.
    static QImage DirectionIcon(int direction);

    // The controls, for tests.
    QRadioButton* SpaceButton(int space) const { return m_space[space]; }
    QRadioButton* InterpolationButton(int interpolation) const { return m_interp[interpolation]; }
    QToolButton* DirectionButton(int direction) const { return m_direction[direction]; }
    CBtnClrSwatch* ColourButton(int which) const { return m_colour[which]; }
    CBtnClrSwatch* Preview() const { return m_preview; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct RadioState
    {
        int space = 0;
        int interpolation = 0;
        int direction = 0;
        bool operator==(const RadioState&) const = default;
    };

    void OnInitDialog();
    RadioState ReadRadios() const;
    /// Reads the controls and the working colours into the record.
    void UpdateRecord();
    void ShowColours();
    void OnColourButton(int which);
    void OnRadioClicked();

    basisel::CLR_GRAD m_attr;
    RadioState m_lastRadio;
    std::array<std::array<double, 3>, 2> m_colours{};
    std::array<QRadioButton*, 2> m_space{};
    std::array<QRadioButton*, 2> m_interp{};
    std::array<QToolButton*, kDirections> m_direction{};
    std::array<CBtnClrSwatch*, 2> m_colour{};
    CBtnClrSwatch* m_preview = nullptr;
    bool m_initialised = false;
};

} // namespace retouch
