#pragma once
// "Home Page Information": for an FTP account that the user picks, the home pages uploaded to it, each checked on the
// server first, and of the chosen one the accesses, the views of each picture and the comments that visitors left.
// The views can be listed as a page in the web browser and a picture's comments saved as text. The server's files
// are fetched into the private temporary folder and removed when the window closes. For the user-interface thread.

#include <webalbum/ftp_client.h>
#include <webalbum/upload_record.h>

#include <QDialog>
#include <QUrl>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace pagorna {

class CHomePageInfoDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CHomePageInfoDlg(QWidget* parent = nullptr);
    ~CHomePageInfoDlg() override;

    /// How the list of views is opened in the web browser; tests watch it.
    void setPageOpener(std::function<void(const QUrl&)> opener) { m_openPage = std::move(opener); }

    /// Asks for the account, checks its uploads and shows them until the user closes the window.
    void run();

    /// What the window shows, for tests.
    QString accessText() const;
    QString viewsText() const;
    QString commentsText() const;
    QString pictureName() const;
    QStringList homePages() const;
    int pictureNumber() const;
    void setPictureNumber(int number);
    /// ">>" with 1, "<<" with -1.
    void search(int direction);
    void listViews();
    /// Writes the comments shown into `path`; false when it could not be written (the user has been told).
    bool saveComments(const QString& path);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Checked { Done, Unreachable };

    bool openHomePages();
    bool connectFirst(const UploadRecord& record, const QString& user);
    Checked checkUploads();
    bool showHomePage();
    void showPicture();
    void chooseFileForComments();
    void removeFetched();
    QString fetchedPath(const QString& name) const;
    /// The record shown: the list shows the newest first.
    const UploadRecord& shownRecord() const;

    std::vector<UploadRecord> m_records; ///< every record of the file, in its order
    std::vector<size_t> m_mine;          ///< those of the account, in file order
    QString m_server;
    QString m_user;
    QStringList m_names;
    std::vector<int64_t> m_views;
    QByteArray m_comments;
    int m_count = 0;
    CFtpClient m_ftp;
    std::function<void(const QUrl&)> m_openPage;

    QComboBox* m_pages;
    QPushButton* m_refresh;
    QSpinBox* m_number;
    QLabel* m_of;
    QLineEdit* m_name;
    QLineEdit* m_accesses;
    QLineEdit* m_viewsEdit;
    QPushButton* m_list;
    QPlainTextEdit* m_commentsEdit;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_save;
};

} // namespace pagorna
