#pragma once
// The homepage creator's one window: the design controls on the left, the live preview of the album on the right.
// It owns the album; the intake, the preview and the output run on workers of their own, each on a copy of the album,
// and hand their results back to this window's thread. Only the user-interface thread touches it.

#include <webalbum/album.h>
#include <webalbum/page_generator.h>
#include <webalbum/picture_intake.h>

#include <platform/message_port.h>

#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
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

class CPagornaDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPagornaDlg(platform::PortHandle browser);
    ~CPagornaDlg() override;

    /// Asks for the read scope, prepares the album and asks the browser for its pictures. False when the user
    /// cancelled: then the program ends and keeps its settings as they were.
    bool Start();

    const Album& album() const { return m_album; }
    QString previewFolder() const { return m_previewFolder; }
    platform::PortHandle port() const { return m_port.handle(); }
    QWebEngineView* previewPane() const { return m_preview; }
    /// How a finished site is opened in the user's web browser; tests watch it.
    void setSiteOpener(std::function<void(const QUrl&)> opener) { m_openSite = std::move(opener); }

    /// Takes a file list of the browser, as its copy-data block brings it.
    void ReceiveList(const QString& text);
    void FileOutput();
    void PreviewInBrowser();
    void ReadImages();

signals:
    void intakeEnded();
    /// The preview pane has loaded the refreshed preview.
    void previewShown();
    void outputEnded(pagorna::RunResult result);

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Worker;

    void buildControls();
    void showHelp();
    void fillTemplates();
    void selectTemplate(int index);
    void applyBackground();
    void takeTitle();
    void takeSubTitle();
    void chooseColour();
    void browseBackground();
    void restoreColour();
    void enableCommands(bool enable);
    void refreshPreview();
    void showPreview();
    void startIntake(std::vector<PictureRecord> records);
    void intakeFinished(IntakeResult result);
    void cancelIntake();
    bool startOutput(OutputMode mode, bool writePictures);
    void outputFinished(OutputMode mode, RunResult result);
    void finishWorkers();
    int64_t handleMessage(const platform::Message& message);
    void warn(const QString& text, bool modal = true);
    PreviewFiles previewFiles() const;

    platform::PortHandle m_browser;
    platform::MessagePort m_port;
    Album m_album;
    QTemporaryDir m_work;
    QString m_previewFolder;
    int m_startMode = 0;
    bool m_initOk = false;
    bool m_workOutputReady = false;
    bool m_closing = true;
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
    bool m_commandsEnabled = true;
    QTimer m_templateTimer;
    QTimer m_titleTimer;
    QTimer m_subTitleTimer;

    std::unique_ptr<Worker> m_intake;
    std::unique_ptr<Worker> m_previewRun;
    std::unique_ptr<Worker> m_output;
    std::unique_ptr<CHtmlOutputDlg> m_progressWindow;
    std::atomic<int> m_intakeGate = 0; ///< 0 reading, 1 paused while the user is asked, 2 cancelled
};

} // namespace pagorna
