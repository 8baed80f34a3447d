#pragma once

// The Layout tab: the icons of the layout files of the layout folder in one row. Choosing one applies it to the page,
// after the save question for a modified page. For the user-interface thread.

#include <retouchdoc/layout_definition.h>

#include <QWidget>

#include <vector>

namespace retouch {

class CPhotoDoc;

class CWndIconLst;

class CLayoutListPane : public QWidget
{
    Q_OBJECT

public:
    /// Lists the accepted layouts of `folder`, the first current.
    CLayoutListPane(CPhotoDoc& document, const QString& folder, QWidget* parent = nullptr);

    const std::vector<LAYOUTDEF>& Layouts() const { return m_layouts; }
    CWndIconLst& List() const { return *m_list; }
    /// Applies the current icon's layout, as a press on it does.
    void OnLayoutChosen();

signals:
    /// The page took another layout: the undo step is dropped.
    void LayoutApplied();

private:
    CPhotoDoc& m_document;
    CWndIconLst* m_list = nullptr;
    std::vector<LAYOUTDEF> m_layouts;
};

} // namespace retouch
