#pragma once

#include "browser_pane.h"

#include <QWidget>

#include <memory>

namespace ovidra {

/// The left pane: one section a source plug-in, each a title button over the plug-in's folder tree. It sends the
/// chosen folders to the main window, keeps the history of Back and Forward, and renews its trees on request.
/// User-interface thread only.
class FolderPane : public QWidget, public BrowserPane
{
    Q_OBJECT

public:
    explicit FolderPane(QWidget* parent = nullptr);
    ~FolderPane() override;

    /// Loads the plug-ins, makes their trees and buttons, and reports the pane ready half a second later.
    void InitialUpdate(platform::PortHandle mainWindow);

    /// Shows the wait dialog unless `lParam` is set, then renews the trees; the first call opens the start folder.
    void RefreshFoldersWithWait(platform::PortHandle window, int64_t lParam);
    /// The width at which the pane shows every name of its open trees whole, as far as they are unfolded now.
    int WidthNeeded() const;
    /// Opens the current tree's caret item, or marks it to be opened once the plug-in has picked its folders.
    void ExpandCaretItem();

    bool GoUp();
    bool GoBack();
    bool GoForward();
    bool CanGoUp() const;
    bool CanGoBack() const;
    bool CanGoForward() const;

    /// The history of Back and Forward: one step a text that was sent, oldest first.
    const QStringList& history() const;
    int historyIndex() const;

    platform::PortHandle port() const override;
    bool HandleCommand(uint32_t id) override;
    void PrepareMenu(QMenu& menu, int position) override;

signals:
    /// Back, Forward or Up may have become possible or impossible.
    void navigationChanged();
    /// One of the trees took the keyboard focus.
    void activated();
    /// The pane has set "ExeState"/"OvFolder_Created".
    void readyReported();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ovidra
