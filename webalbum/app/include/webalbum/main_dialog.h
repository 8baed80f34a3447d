#pragma once
// The homepage creator's one window: the design controls on the left, the live preview of the album on the right.
// It owns the album; the intake, the preview and the output run on workers of their own, each on a copy of the album,
// and hand their results back to this window's thread. Only the user-interface thread touches it.

#include <webalbum/album.h>
#include <webalbum/page_generator.h>
#include <webalbum/picture_intake.h>

#include <platform/folders.h>
#include <platform/message_port.h>
#include <platform/process.h>
#include <platform/result.h>

#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class CBitmapCheckBox;
class CColourSwatch;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWebEngineView;

namespace pagorna {

class CHtmlOutputDlg;
class CTemplateList;

/// A report of the picture reading to the window's own port: the kind (an `ExitReason` bit) and a value.
inline constexpr uint32_t HPM_READ_REPORT = 0x437;

class CPagornaDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPagornaDlg(platform::PortHandle browser);
    ~CPagornaDlg() override;

    /// Why the program ends or what it has to tell once it can: bits of the reading's reports, kept until the window
    /// is first painted, and those of a list that brought nothing usable, told when the window goes.
    enum ExitReason : uint32_t {
        kNothingSupported = 0x1, ///< report: no usable file, the program ends
        kUnsupportedFile = 0x2,  ///< report: a file that cannot be used, the program ends
        kLargeVolume = 0x4,      ///< report: the pictures are too large for a CD-R as they are
        kNoUsableFile = 0x8,     ///< the list held no usable file
        kDiskFull = 0x20,        ///< the preview folder's disk is full: the program ends without a further word
        kOnlyMovies = 0x100,     ///< the list held movie files only
    };

    /// Asks for the read scope, prepares the album and asks the browser for its pictures. False when the user
    /// cancelled: then the program ends and keeps its settings as they were.
    bool Start();
    /// Shows the window where the browser's window is, or at its own size when no browser started it.
    void ShowOverBrowser(const std::optional<platform::Placement>& placement);

    const Album& GetAlbum() const { return m_album; }
    QString GetPreviewFolder() const { return m_previewFolder; }
    platform::PortHandle GetPort() const { return m_port.handle(); }
    QWebEngineView* GetPreviewPane() const { return m_preview; }
    /// How a finished site is opened in the user's web browser; tests watch it.
    void SetSiteOpener(std::function<void(const QUrl&)> opener) { m_openSite = std::move(opener); }

    /// Takes a file list of the browser, as its copy-data block brings it.
    void ReceiveList(const QString& text);
    void FileOutput();
    void PreviewInBrowser();
    /// Tool/Output/Web output: writes the site for the server and hands it to the uploader.
    void WebOutput();
    /// Output to CD-R: the disc's name, the site staged in a work folder, then the writing.
    void OutputToCdr();
    /// Settings for writing on CD-R: the disc writer's window for recorder and speed.
    void CdrSettings();
    /// Information of the Home Page uploaded: the counts and comments that the server collected.
    void ShowHomePageInfo();
    bool IsCdrAvailable() const { return m_cdrAvailable; }
    /// File/Read Image: asks for picture files and adds them to the album.
    void ReadImages();
    void ReadImageFiles(const QStringList& paths);
    /// Tool/Change image information: names, comments, order and the set of pictures.
    void ChangeImageInfo();
    /// The design dialog, and the preview written again as far as it changed.
    void DetailedSettings();
    /// A report of the picture reading; before the first paint it only waits, see `ExitReason`.
    void ReadReport(uint32_t kind, int64_t value);
    uint32_t GetExitReason() const { return m_exitReason; }

signals:
    void IntakeEnded();
    /// The preview pane has loaded the refreshed preview.
    void PreviewShown();
    void OutputEnded(pagorna::RunResult result);
    /// An upload or a disc writing has ended, well or not.
    void PublishEnded(bool done);

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Worker;
    /// Where the reading of the pictures stands, as its worker sees it.
    enum IntakeGate : int { kIntakeReading = 0, kIntakePaused = 1, kIntakeCancelled = 2 };

    void BuildControls();
    void ShowHelp();
    void ShowAbout();
    void EndReport();
    void FillTemplates();
    void SelectTemplate(int index);
    void ApplyBackground();
    void TakeTitle();
    void TakeSubTitle();
    void ChooseColour();
    void BrowseBackground();
    void RestoreColour();
    void EnableCommands(bool enable);
    void RefreshPreview();
    void ShowPreview();
    void StartIntake(std::vector<PictureRecord> records, int first);
    void IntakeFinished(IntakeResult result, bool fromList);
    /// Builds the page kinds from the pictures, with the kinds' switches as the user left them.
    void RebuildPageKinds();
    void CancelIntake();
    /// Starts a run of `mode`; `originalSize` writes the pictures at their own size for this run only.
    bool StartOutput(OutputMode mode, bool writePictures, bool originalSize = false);
    void OutputFinished(OutputMode mode, RunResult result, const Album& site);
    /// Moves the site of a finished Preview into `folder`, which is emptied first; when that succeeds, the run may
    /// write the pages alone.
    HRESULT TakePreviewSite(const QString& folder);
    /// Finds the disc writer and what it says of the recorder; sets the commands for it.
    void PrepareDisc();
    void Upload(const Album& site);
    /// Asks about a site too large for a CD-R of 650 MB; false when it is not to be written.
    bool DiscHasRoom();
    void WriteDisc();
    void DiscWritten(int32_t result, const QString& reason);
    void FinishWorkers();
    int64_t HandleMessage(const platform::Message& message);
    void Warn(const QString& text, bool modal = true);
    PreviewFiles GetPreviewFiles() const;

    platform::PortHandle m_browser;
    platform::MessagePort m_port;
    Album m_album;
    /// The pages, pictures and site of the preview and of each output; in the private folder, so that what a killed
    /// run leaves goes at the next start.
    QTemporaryDir m_work{platform::PrivateTempFolder() + QStringLiteral("/Pagorna-XXXXXX")};
    QString m_previewFolder;
    int m_startMode = 0;
    bool m_initOk = false;
    bool m_workOutputReady = false;
    bool m_closing = true;
    bool m_painted = false;
    uint32_t m_exitReason = 0;
    uint32_t m_templateColour = 0xFFFFFF;
    std::unique_ptr<CTemplateList> m_templates;
    std::function<void(const QUrl&)> m_openSite;

    QComboBox* m_templateBox;
    CBitmapCheckBox* m_colourOption;
    CBitmapCheckBox* m_imageOption;
    CColourSwatch* m_swatch;
    QPushButton* m_restoreColour;
    QLineEdit* m_imagePath;
    QPushButton* m_browse;
    QLineEdit* m_title;
    QLineEdit* m_subTitle;
    QPushButton* m_previewButton;
    QPushButton* m_fileOutputButton;
    QWebEngineView* m_preview;
    QProgressBar* m_progress;
    QLabel* m_progressText;
    QPushButton* m_cancel;
    QLabel* m_backHint;
    QAction* m_readImageAction;
    QAction* m_fileOutputAction;
    QAction* m_previewAction;
    QAction* m_imageInfoAction;
    QAction* m_detailedAction;
    QAction* m_webAction = nullptr;
    QAction* m_cdrAction;
    QAction* m_cdrSettingsAction = nullptr;
    QAction* m_infoAction = nullptr;
    QPushButton* m_cdrButton;
    int m_writingMode = 1; ///< the "WritingMode" of the settings
    bool m_cdrAvailable = false;
    QPushButton* m_detailedSettings;
    bool m_commandsEnabled = true;
    QTimer m_templateTimer;
    QTimer m_titleTimer;
    QTimer m_subTitleTimer;

    std::unique_ptr<Worker> m_intake;
    std::unique_ptr<Worker> m_previewRun;
    std::unique_ptr<Worker> m_output;
    std::unique_ptr<Worker> m_discRun;
    std::unique_ptr<CHtmlOutputDlg> m_progressWindow;
    std::atomic<int> m_intakeGate = kIntakeReading; ///< paused while the user is asked
};

} // namespace pagorna
