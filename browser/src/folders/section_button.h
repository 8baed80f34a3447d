#pragma once

#include <QPointer>
#include <QPushButton>

namespace ovidra {

class SourcePlugInList;
struct SourcePlugIn;

/// The title button over one plug-in's tree in the folder pane. A click opens the section, and builds the plug-in's
/// tree the first time; a double click closes it, unless it is the last open one.
class SectionButton : public QPushButton
{
    Q_OBJECT

public:
    /// The two looks of a section: the current tree, and every other one.
    enum class Look { Other, Current };

    SectionButton(const QString& title, QWidget* parent);

    void Bind(SourcePlugInList* list, SourcePlugIn* record, int kind);
    SourcePlugIn* record() const { return m_record; }
    void SetLook(Look look);

signals:
    /// The pane lays out its sections again and gives the focus to `focus`.
    void sectionsChanged(SectionButton* button);
    /// The last open section cannot be closed.
    void lastSectionRefused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnClicked();

    SourcePlugInList* m_list = nullptr;
    SourcePlugIn* m_record = nullptr;
    int m_kind = 0;
    Look m_look = Look::Other;
    bool m_hover = false;
    QPointer<QWidget> m_focusBefore;
};

} // namespace ovidra
