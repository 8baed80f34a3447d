#pragma once

// The view of the slide show: it owns the slide list and the settings of the plain show, holds the start-up
// conversation with the browser, imports files from the browser's list and from drops, and carries out the edit and
// rotate commands. The user-interface thread owns it; slides are made on a worker behind a progress window.

#include "slides/show_settings.h"
#include "slides/slide_list.h"
#include "startup/session.h"

#include <platform/message_port.h>

#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>

namespace slidora {

/// The view's buttons, by command id.
enum ViewButton : int {
    kPlayButton = 16000,
    kWriteButton = 16001,
    kSettingsButton = 16002,
    kEffectSettingsButton = 16007,
    kEffectPreviewButton = 16008,
    kEffectWriteButton = 16009,
    kPlainKindButton = 16010,
    kEffectKindButton = 16011,
};

class BitmapScrollBar;
class HoverBitmapButton;
class ProgressBarDialog;
class SlideShow;

class CSlidoraView : public QWidget
{
    Q_OBJECT

public:
    CSlidoraView(Session& session, QWidget* parent);
    ~CSlidoraView() override;

    platform::PortHandle port() const { return m_port->handle(); }
    SlideList& slides() { return m_slides; }
    const SlideList& slides() const { return m_slides; }
    const ShowSettings& settings() const { return m_settings; }
    /// The sound that a show plays.
    const QString& playbackSound() const { return m_playbackSound; }
    int kind() const { return m_kind; }
    /// Switches between the plain and the effect slide show; not while a show plays.
    void setKind(int kind);
    /// What the effect slide show has made so far; its buttons follow it.
    struct EffectState
    {
        bool settingsMade = false;
        bool scenarioMade = false;
        bool scenarioOutOfDate = false;
    };
    const EffectState& effectState() const { return m_effect; }
    static constexpr int kButtonCount = 8;
    /// The button with that id, or null.
    HoverBitmapButton* button(int id) const;
    bool isImporting() const { return m_importing; }
    /// Stops a running import after the file at hand.
    void cancelImport() { m_cancelImport = true; }

    /// The start-up conversation with the browser; it may end the process.
    void startConversation();

    /// Parses a file list that arrived; false when the block is none.
    bool receiveFileList(const platform::Message& block);

    /// Imports the files of the browser's list that the list mode takes.
    void importList();
    /// Imports dropped files at a cell of the strip (none: at the end).
    void importDropped(const QStringList& paths, std::optional<int> cell);

    // Commands. Each does nothing when it cannot act.
    void cut();
    void paste();
    /// Asks first.
    void remove();
    void undo();
    /// Turns the selected slide's picture file, when it is a JPEG or BMP file. False when it was not turned.
    bool rotate(int degrees);
    void editSettings();
    void editTime(int index);
    /// The choice of pictures again; it changes the list mode and imports nothing.
    void choose();
    /// Plays the slides full screen; nothing starts, with a message, when no slide has a time or the sound is gone.
    void play();
    bool isPlaying() const { return m_show != nullptr; }
    SlideShow* show() const { return m_show.get(); }

    /// The number of visible cells of the strip.
    int cellCount() const { return m_cells; }
    /// Shows the strip from slide `first` on, within the scroll range.
    void scrollTo(int first);

signals:
    /// The slide list changed.
    void slidesChanged();
    /// The browser's list has been imported.
    void imported();
    /// An import has ended, finished or cancelled.
    void importEnded();
    /// A show has started or ended.
    void playingChanged(bool playing);
    /// A button asks the frame for a command that it carries out.
    void commandRequested(int command);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct ImportJob;

    int64_t onMessage(const platform::Message& message);
    void onReadyPoll();
    void onImportTimer();
    void runImport(ImportJob& job);
    void changed();
    void endProcess(int code);
    // The strip: its controls, their layout and the mouse.
    void makeStrip();
    void layOut();
    void updateButtons();
    void buttonCommand(int id);
    void updateScrollRange();
    void onScroll(int action, int position);
    void onEdgeScroll();
    /// The edge zone of the first (left) or last (right) visible cell that scrolls during a drag.
    bool inEdgeZone(QPoint point, bool left) const;

    Session& m_session;
    std::unique_ptr<platform::MessagePort> m_port;
    SlideList m_slides;
    ShowSettings m_settings;
    QString m_playbackSound;
    int m_kind = 0;
    bool m_listRequested = false;
    bool m_listReceived = false;
    bool m_importing = false;
    std::atomic<bool> m_cancelImport = false;
    QTimer m_readyPoll;
    QTimer m_importTimer;
    std::unique_ptr<SlideShow> m_show;

    std::array<HoverBitmapButton*, kButtonCount> m_buttons{};
    EffectState m_effect;
    BitmapScrollBar* m_scrollBar = nullptr;
    int m_cells = 5;
    int m_hover = -1;
    enum DragState { kNoDrag = 0, kPressed = 1, kDragging = 2, kScrollingLeft = 3, kScrollingRight = 4 };
    int m_drag = kNoDrag;
    int m_dragSource = -1;
    QTimer m_edgeScroll;
};

} // namespace slidora
