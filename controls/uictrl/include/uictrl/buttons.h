#pragma once

// Push buttons that show one picture for each state. They belong to their parent widget and to the user-interface
// thread. A click is the inherited signal `clicked`.

#include <platform/export.h>
#include <uictrl/tool_tip.h>

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <cstdint>

/// Which of its four pictures a button shows. `Focus` also stands for "hovered" and "checked".
enum class ButtonFace { Normal, Pressed, Focus, Disabled };

/// A plain push button that reports the mouse moving over it.
class PICTAVO_API CButtonEx : public QPushButton
{
    Q_OBJECT

public:
    explicit CButtonEx(QWidget* parent = nullptr);

signals:
    /// The mouse moved to `position`, in the button's coordinates.
    void mouseMoved(const QPoint& position);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

/// A button drawn from pictures. It shows the focus picture while it has the keyboard focus, and ignores the space bar
/// until `SetEnableSpaceKey(true)`. A state without a picture of its own shows the normal one.
class PICTAVO_API CBitmapButtonEx : public CButtonEx
{
    Q_OBJECT

public:
    explicit CBitmapButtonEx(QWidget* parent = nullptr);

    /// Derives all four pictures from one SVG drawing such as ":/Ovidra2/back.svg", at `size` or the drawing's own.
    bool LoadArt(const QString& drawing, const QSize& size = {});
    /// Loads one resource (SVG, PNG or BMP) for each state; empty names are skipped. False when one is missing; the
    /// others are kept, unless the normal one is missing.
    bool LoadBitmaps(const QString& normal, const QString& pressed = {}, const QString& focus = {},
                     const QString& disabled = {});
    /// `LoadBitmaps` with the resources `<module>/<name>.svg`; `module` is a resource folder such as ":/Printrova".
    bool LoadBitmapsEx(const QString& module, const QString& normal, const QString& pressed = {},
                       const QString& focus = {}, const QString& disabled = {});
    /// `LoadBitmaps` with picture files. An alternative takes the place of the normal or pressed file, and the normal
    /// file is then drawn over the button in every state.
    bool LoadBitmapsFromFile(const QString& normal, const QString& pressed = {}, const QString& focus = {},
                             const QString& disabled = {}, const QString& normalAlternative = {},
                             const QString& pressedAlternative = {});
    /// Loads the resources named by the button's text and U, D, F and X, and takes the size of the normal one.
    bool AutoLoadEx(const QString& module);
    /// Loads the files `<folder>/<text><suffix><ending>.bmp`, and takes the size of the normal one.
    bool AutoLoadFromFile(const QString& folder, const QString& suffix, const QString& normal = "U",
                          const QString& pressed = "D", const QString& focus = "F", const QString& disabled = "X");
    /// The name under which the normal picture was loaded.
    const QString& GetNormalButtonName() const { return m_normalName; }

    /// Fixes the button's size to that of its normal picture; a captioned button stays wide enough for its text.
    void SizeToContent();
    /// `SizeToContent`, keeping the centre where it was.
    void SizeToContentCenter();

    /// Sets or replaces the tool tip, which is plain text.
    void SetToolTipText(const QString& text);
    /// The button's tool tip.
    const ControlToolTip& GetToolTip() const { return m_toolTip; }

    /// Lets the space bar press the button, or not. Returns the previous setting.
    bool SetEnableSpaceKey(bool enable);

    /// The state that the button shows at this moment.
    virtual ButtonFace face() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// Paints the whole button. Subclasses with a look of their own override it.
    virtual void DrawItem(QPainter& painter);
    /// Whether the space bar presses the button.
    virtual bool acceptsSpaceKey() const { return m_spaceKeyEnabled; }

    /// Whether `face` has a picture of its own.
    bool hasPicture(ButtonFace face) const;
    /// The size of the normal picture; invalid without one.
    QSize pictureSize() const;
    /// Draws the picture of `face` stretched over `target`.
    void drawPicture(QPainter& painter, ButtonFace face, const QRect& target) const;
    /// Draws the normal file of `LoadBitmapsFromFile` centred on the button, when an alternative replaced it.
    void drawOverlay(QPainter& painter) const;
    /// Forgets every picture.
    void clearPictures();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    struct Picture
    {
        QIcon icon;
        QSize size;
    };
    using PictureNames = std::array<QString, 4>;
    using PictureLoader = Picture (*)(const QString&);

    static Picture loadResource(const QString& name);
    static Picture loadFile(const QString& path);
    bool loadPictures(const PictureNames& names, PictureLoader load);
    const Picture& picture(ButtonFace face) const;
    bool sizeToLoadedPicture();

    std::array<Picture, 4> m_pictures;
    QImage m_overlay;
    QString m_normalName;
    ControlToolTip m_toolTip{*this};
    bool m_spaceKeyEnabled = false;
};

/// A picture button that lights up under the mouse and can show a check state. A click does not change that state.
class PICTAVO_API CBitmapButtonEx2 : public CBitmapButtonEx
{
    Q_OBJECT

public:
    /// The bit of `SetStyle` that makes a check button.
    static constexpr int32_t kCheckStyle = 0x1;

    explicit CBitmapButtonEx2(QWidget* parent = nullptr);

    /// Sets the style bits.
    virtual void SetStyle(int32_t style);
    /// Sets the check state; with `kCheckStyle`, state 1 shows the focus picture.
    virtual void SetCheck(int state);
    /// The check state; 0 without `kCheckStyle`.
    virtual int GetCheck() const;
    /// Whether the mouse is over the button.
    virtual bool HitTest() const;

    ButtonFace face() const override;

protected:
    /// Whether the button rests on its focus picture.
    virtual bool looksChecked() const;
    /// The state last given to `SetCheck`, whatever the style.
    int storedCheck() const { return m_check; }
    /// Sets what `HitTest` reports.
    void setHovered(bool hovered);

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_hovered = false;
    int32_t m_style = 0;
    int m_check = 0;
};

/// A hover button that the space bar always presses.
class PICTAVO_API CBitmapButtonEx21 : public CBitmapButtonEx2
{
    Q_OBJECT

public:
    explicit CBitmapButtonEx21(QWidget* parent = nullptr);

protected:
    bool acceptsSpaceKey() const override { return true; }
};

/// The captioned push button of the suite's dialogs. Its picture widens with the caption; without pictures it has the
/// suite's standard face of at least 93 x 26 pixels. After `setAcceptDrops(true)` it reports dropped files.
class PICTAVO_API CBitmapButtonEX3 : public CBitmapButtonEx2
{
    Q_OBJECT

public:
    explicit CBitmapButtonEX3(QWidget* parent = nullptr);
    explicit CBitmapButtonEX3(const QString& caption, QWidget* parent = nullptr);

    /// Sets the number that `filesDropped` passes on, by which one receiver can tell its buttons apart.
    void setDropValue(int32_t value) { m_dropValue = value; }
    /// Forgets the pictures and the hover state.
    void BitmapDeleteObject();
    /// The same as `HitTest`.
    bool GetFocusHitTest() const { return HitTest(); }

    QSize sizeHint() const override;

signals:
    /// Local files were dropped on the button.
    void filesDropped(const QStringList& paths, int32_t value);

protected:
    void DrawItem(QPainter& painter) override;
    bool acceptsSpaceKey() const override { return true; }
    bool looksChecked() const override { return false; }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void drawBackground(QPainter& painter) const;
    QFont captionFont() const;

    int32_t m_dropValue = 0;
};

/// A captioned check button with a light font of its own. It starts checked.
class PICTAVO_API CBitmapButtonEx4 : public CBitmapButtonEx2
{
    Q_OBJECT

public:
    explicit CBitmapButtonEx4(QWidget* parent = nullptr);

    /// The check state, whatever the style.
    int GetCheck() const override { return storedCheck(); }
    /// Keeps a text that is not drawn; it describes the button to screen readers.
    void SetText(const QString& text);

    QSize sizeHint() const override;

protected:
    void DrawItem(QPainter& painter) override;
};
