#pragma once

// The mail plug-in's window for both of its types: the chosen pictures one at a time, and for each how it is
// converted before it is sent: size or ratio, fixed proportions, a trimming frame (mobile phone), format and target
// file size. Send converts every picture into a private folder, confirms the list and hands it to the mail client.
// For the user-interface thread.

#include <exportcommon/export_image_dlg.h>
#include <exportcommon/trim_rect_tracker.h>

#include <QPointer>

#include <functional>
#include <future>
#include <list>

class CBitmapButtonEX3;
class CBitmapButtonEx2;
class CCMDIB;
class CBitmapCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class CRatioSpinBox;

class CMailDlg : public CExportImageDlg
{
    Q_OBJECT

public:
    /// The types of the plug-in.
    enum Type : int { kMail = 0, kMobilePhone = 1 };
    /// The preview area.
    static constexpr Rect kPreview{40, 10, 400, 280};

    explicit CMailDlg(int type, QWidget* parent = nullptr);
    ~CMailDlg() override;

    /// One file that a conversion wrote.
    struct TempFile
    {
        QString path;
        int formatIndex = 0;
        const CExportImageInfo* info = nullptr;
        bool handedOver = false; ///< given to the mail client or to a viewer: it stays
    };

    /// Converts the current or given picture into a file of the private folder; `purpose` 1 for sending (the target
    /// size applies), 0 for the preview. On success `outPath` names the file, or is empty when the picture's own file
    /// goes unchanged.
    bool ConvertForSending(CExportImageInfo* info, QString* outPath, int purpose, const QString& failure,
                           int64_t* fileSize, QSize* outputSize);
    bool MakeConvertedPath(const CExportImageInfo* info, QString* outPath, int formatIndex);
    bool RememberConvertedFile(const TempFile& file);
    bool SaveConvertedPicture(const CExportImageInfo* info, const QString& outPath, CCMDIB& image, int purpose,
                              const QString& failure, int64_t* fileSize);

    CExportImageInfo* GetCurrentImage(int* index = nullptr);
    const std::list<TempFile>& tempFiles() const { return m_tempFiles; }
    const QString& privateFolder() const { return m_folder; }
    CTrimRectTracker& trimFrame() { return m_trimFrame; }
    bool started() const { return m_started; }
    bool trimmingShown() const { return m_trimmingShown; }

    // The controls, for the tests.
    CBitmapCheckBox* sizeCheck() const { return m_size; }
    CBitmapCheckBox* ratioCheck() const { return m_ratio; }
    CBitmapCheckBox* fixedCheck() const { return m_fixed; }
    CBitmapCheckBox* trimmingCheck() const { return m_trimming; }
    QLineEdit* widthEdit() const { return m_width; }
    QLineEdit* heightEdit() const { return m_height; }
    CRatioSpinBox* ratioEdit() const { return m_ratioEdit; }
    QComboBox* sizeList() const { return m_sizeList; }
    QComboBox* formatList() const { return m_formatList; }
    CBitmapButtonEX3* sendButton() const { return m_send; }
    CBitmapButtonEX3* cancelButton() const { return m_cancel; }
    CBitmapButtonEX3* previewButton() const { return m_previewButton; }
    CBitmapButtonEX3* applyButton() const { return m_apply; }
    CBitmapButtonEx2* nextButton() const { return m_next; }
    CBitmapButtonEx2* previousButton() const { return m_previous; }
    QLabel* counter() const { return m_counter; }

    /// Handed the paths and names that Send found, in place of the mail client; for the tests.
    using Sender = std::function<HRESULT(QWidget* owner, const QStringList& paths)>;
    void setSender(Sender sender) { m_sender = std::move(sender); }

public slots:
    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutControls();
    bool setUpExportType();
    bool showConvertSettings();
    void startLoading();
    void loadingDone();
    void updateNavigation();
    void step(int delta);
    void redrawPreview();
    void chooseSizeMode(bool bySize);
    void applyEnableRule();
    void widthOrHeightEdited(bool width);
    void ratioEdited();
    void adjustTrimFrame(int width, int height);
    int largestRatio() const;
    void applyToAll();
    void showProperties();
    void showPreview();
    void removeUnsentFiles();
    void warn(const QString& text);
    void warnWithCaption(const QString& text);

    CBitmapCheckBox* m_size = nullptr;
    CBitmapCheckBox* m_ratio = nullptr;
    CBitmapCheckBox* m_fixed = nullptr;
    CBitmapCheckBox* m_trimming = nullptr;
    CBitmapButtonEX3* m_send = nullptr;
    CBitmapButtonEX3* m_cancel = nullptr;
    CBitmapButtonEX3* m_properties = nullptr;
    CBitmapButtonEX3* m_previewButton = nullptr;
    CBitmapButtonEx2* m_previous = nullptr;
    CBitmapButtonEx2* m_next = nullptr;
    CBitmapButtonEX3* m_apply = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    CRatioSpinBox* m_ratioEdit = nullptr;
    QComboBox* m_sizeList = nullptr;
    QComboBox* m_formatList = nullptr;
    QLabel* m_counter = nullptr;
    QProgressBar* m_progress = nullptr;
    QList<QWidget*> m_sizeControls;
    QList<QWidget*> m_ratioControls;
    Rect m_conversionGroup{420, 18, 671, 141};

    CTrimRectTracker m_trimFrame;
    std::list<TempFile> m_tempFiles;
    QString m_folder;
    bool m_trimmingShown = false;
    bool m_started = false;
    bool m_showing = false;
    std::future<void> m_loading;
    Sender m_sender;
};
