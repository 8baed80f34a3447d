#pragma once

// The Photo tab: thumbnails of the photos of its folders, or of the files that the browser sent, in two rows. A
// thumbnail dragged onto the page goes into the frame under the drop; its tool tip names the file. For the
// user-interface thread.

#include <QWidget>

namespace retouch {

class CWndIconLst;
class PhotoList;

class CPhotoListPane : public QWidget
{
    Q_OBJECT

public:
    CPhotoListPane(PhotoList& photos, QWidget* parent = nullptr);

    CWndIconLst& List() const { return *m_list; }
    /// The file of the icon under a point of the list's viewport; empty where there is none.
    QString ToolTipAt(QPoint point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refill();

    PhotoList& m_photos;
    CWndIconLst* m_list = nullptr;
};

} // namespace retouch
