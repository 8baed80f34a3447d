#include <webalbum/home_page_info_dialog.h>

#include <webalbum/ftp_account_dialog.h>
#include <webalbum/home_page_info.h>
#include <webalbum/run_observer.h>
#include <webalbum/upload_keeping.h>

#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <platform/folders.h>
#include <platform/replacing_file.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace pagorna {
namespace {

const QStringList kFetchedFiles = {QStringLiteral("~phcounter.html"), QStringLiteral("comment.dat"),
                                   QStringLiteral("access.dat"), QStringLiteral("count.dat"),
                                   QStringLiteral("readme.txt")};

/// Shows the cursor of waiting while it lives.
struct Waiting
{
    Waiting() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Waiting() { QApplication::restoreOverrideCursor(); }
};

QLineEdit* ReadOnlyField()
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    return field;
}

} // namespace

CHomePageInfoDlg::CHomePageInfoDlg(QWidget* parent)
    : QDialog(parent), m_openPage([](const QUrl& url) { QDesktopServices::openUrl(url); }), m_pages(new QComboBox),
      m_refresh(new QPushButton(tr("Refresh"))), m_number(new QSpinBox), m_of(new QLabel), m_name(ReadOnlyField()),
      m_accesses(ReadOnlyField()), m_viewsEdit(ReadOnlyField()),
      m_list(new QPushButton(tr("List display of number of views"))), m_commentsEdit(new QPlainTextEdit),
      m_back(new QPushButton(tr("<<"))), m_forward(new QPushButton(tr(">>"))),
      m_save(new QPushButton(tr("File Output")))
{
    setWindowTitle(tr("Home Page Information"));
    m_pages->setMinimumWidth(260);
    m_pages->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_number->setRange(0, 0);
    m_number->setMinimumWidth(80);
    m_accesses->setAlignment(Qt::AlignRight);
    m_viewsEdit->setAlignment(Qt::AlignRight);
    m_commentsEdit->setReadOnly(true);
    m_commentsEdit->setMinimumSize(420, 200);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    close->button(QDialogButtonBox::Close)->setText(tr("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Home Page:")));
    top->addWidget(m_pages, 1);
    top->addWidget(m_refresh);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Number of accesses:")), 0, 0);
    grid->addWidget(m_accesses, 0, 1);
    grid->addWidget(new QLabel(tr("Image No.:")), 1, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(m_number);
    number->addWidget(m_of);
    number->addStretch(1);
    grid->addLayout(number, 1, 1);
    grid->addWidget(new QLabel(tr("Image name:")), 2, 0);
    grid->addWidget(m_name, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Number of views:")), 3, 0);
    grid->addWidget(m_viewsEdit, 3, 1);
    grid->addWidget(m_list, 3, 2);
    grid->setColumnStretch(1, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_back);
    searchRow->addWidget(m_forward);
    searchRow->addStretch(1);
    searchRow->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(tr("Comments:")));
    layout->addWidget(m_commentsEdit, 1);
    layout->addLayout(searchRow);
    layout->addWidget(close);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_refresh, &QPushButton::clicked, this, &CHomePageInfoDlg::refresh);
    connect(m_pages, &QComboBox::activated, this, &CHomePageInfoDlg::refresh);
    connect(m_number, &QSpinBox::valueChanged, this, &CHomePageInfoDlg::showPicture);
    connect(m_list, &QPushButton::clicked, this, &CHomePageInfoDlg::listViews);
    connect(m_back, &QPushButton::clicked, this, [this] { search(-1); });
    connect(m_forward, &QPushButton::clicked, this, [this] { search(1); });
    connect(m_save, &QPushButton::clicked, this, &CHomePageInfoDlg::chooseFileForComments);
}

CHomePageInfoDlg::~CHomePageInfoDlg()
{
    m_ftp.Close();
    removeFetched();
}

QString CHomePageInfoDlg::fetchedPath(const QString& name) const
{
    return platform::PrivateTempFolder() + u'/' + name;
}

void CHomePageInfoDlg::removeFetched()
{
    for (const QString& name : kFetchedFiles)
        QFile::remove(fetchedPath(name));
}

void CHomePageInfoDlg::run()
{
    if (openHomePages())
        exec();
    m_ftp.Close();
    removeFetched();
}

bool CHomePageInfoDlg::openHomePages()
{
    CFtpAccountDlg account(parentWidget());
    if (!account.run())
        return false;
    m_server = account.server();
    m_user = account.user();
    const auto notAvailable = [this] {
        ShowMessage(parentWidget(), tr("The Home Page information is not available."), MessageCaption(),
                    {QMessageBox::Warning, QMessageBox::Ok});
        return false;
    };
    const UploadRecordFile file = ReadUploadRecords();
    if (file.damaged || file.records.empty())
        return notAvailable();
    m_records = file.records;
    for (size_t index = 0; index < m_records.size(); ++index)
        if (RecordOfAccount(m_records[index], m_server, m_user))
            m_mine.push_back(index);
    if (m_mine.empty())
        return notAvailable();
    if (!connectFirst(m_records[m_mine.front()], m_user))
        return false;
    if (checkUploads() == Checked::Unreachable) {
        ShowMessage(parentWidget(), tr("Could not connect to the server."), MessageCaption(),
                    {QMessageBox::Warning, QMessageBox::Ok});
        return false;
    }
    if (m_mine.empty())
        return notAvailable();
    for (const size_t index : m_mine)
        m_pages->insertItem(0, m_records[index].name);
    m_pages->setCurrentIndex(0);
    if (!showHomePage())
        return notAvailable();
    return true;
}

bool CHomePageInfoDlg::connectFirst(const UploadRecord& record, const QString& user)
{
    RecordLogin login = LoginOf(record);
    if (!login.password) {
        // Without a keyring nothing was kept of the password.
        bool given = false;
        const QString password = QInputDialog::getText(parentWidget(), tr("Home Page Information"),
                                                       tr("Enter the password of %1 on %2.").arg(user, record.server),
                                                       QLineEdit::Password, {}, &given);
        if (!given)
            return false;
        login.password = password;
    }
    const int connected = m_ftp.Connect(record.server, user, *login.password, record.passive);
    if (connected == CFtpClient::kConnected)
        return true;
    ShowMessage(parentWidget(),
                connected == CFtpClient::kNoSession
                    ? tr("Could not connect to the Internet. \nAre you in connection to the Internet?")
                    : tr("Could not connect to the server."),
                MessageCaption(), {QMessageBox::Warning, QMessageBox::Ok});
    return false;
}

CHomePageInfoDlg::Checked CHomePageInfoDlg::checkUploads()
{
    Waiting waiting;
    const bool flat = CMGetProfileInt(QStringLiteral("Pagorna"), QStringLiteral("HighMATStructOn/Off"), 0) == 1;
    const QString readme = fetchedPath(QStringLiteral("readme.txt"));
    std::vector<size_t> gone;
    for (const size_t index : m_mine) {
        const UploadRecord& record = m_records[index];
        // The layout may have changed since the upload: both places are asked before the album counts as gone.
        bool found = false, matches = false;
        for (const bool inPictureFolder : {!flat, flat}) {
            const QString remote = record.albumFolder + (inPictureFolder ? QStringLiteral("/picture/readme.txt")
                                                                         : QStringLiteral("/readme.txt"));
            const CFtpClient::Fetch fetched = m_ftp.GetFile(remote, readme);
            if (fetched == CFtpClient::Fetch::Failed)
                return Checked::Unreachable;
            if (fetched == CFtpClient::Fetch::Fetched) {
                QFile file(readme);
                if (!file.open(QIODevice::ReadOnly))
                    return Checked::Unreachable;
                found = true;
                matches = ReadmeMatches(file.readAll(), record);
                break;
            }
        }
        if (!found || !matches)
            gone.push_back(index);
    }
    if (gone.empty())
        return Checked::Done;
    // The records of albums that are gone leave the file; those of every other account stay in their order.
    std::vector<UploadRecord> kept;
    for (size_t index = 0; index < m_records.size(); ++index)
        if (std::find(gone.begin(), gone.end(), index) == gone.end())
            kept.push_back(m_records[index]);
        else if (const QString list = PictureListPath(m_records[index].name); !list.isEmpty())
            QFile::remove(list);
    WriteUploadRecords(kept);
    m_records = kept;
    m_mine.clear();
    for (size_t index = 0; index < m_records.size(); ++index)
        if (RecordOfAccount(m_records[index], m_server, m_user))
            m_mine.push_back(index);
    return Checked::Done;
}

const UploadRecord& CHomePageInfoDlg::shownRecord() const
{
    const int item = std::max(m_pages->currentIndex(), 0);
    return m_records[m_mine[m_mine.size() - 1 - size_t(item)]];
}

bool CHomePageInfoDlg::showHomePage()
{
    Waiting waiting;
    const UploadRecord& record = shownRecord();
    m_views.assign(size_t(std::clamp(record.pictureCount, 0, kMostViewedPictures)), 0);
    m_comments.clear();
    bool failed = false;
    // A file that was not fetched shows nothing, never what another album left behind.
    const auto fetch = [&](const QString& name) -> std::optional<QByteArray> {
        const QString local = fetchedPath(name);
        QFile::remove(local);
        if (m_ftp.GetFile(record.scriptFolder + u'/' + name, local) != CFtpClient::Fetch::Fetched) {
            failed = true;
            return std::nullopt;
        }
        QFile file(local);
        if (!file.open(QIODevice::ReadOnly)) {
            failed = true;
            return std::nullopt;
        }
        return file.readAll();
    };
    const bool counter = record.cgiFlags & kCgiCounter;
    m_accesses->setEnabled(counter);
    m_accesses->setText(QStringLiteral("0"));
    if (counter) {
        const std::optional<QByteArray> access = fetch(QStringLiteral("access.dat"));
        m_accesses->setText(access ? AccessCountText(*access) : QString());
    }
    const bool views = record.cgiFlags & kCgiPictureCounter;
    m_viewsEdit->setEnabled(views);
    m_list->setEnabled(views);
    if (views)
        if (const std::optional<QByteArray> counts = fetch(QStringLiteral("count.dat"))) {
            const std::vector<int64_t> read = ViewCounts(*counts);
            std::copy_n(read.begin(), std::min(read.size(), m_views.size()), m_views.begin());
        }
    const bool comments = record.cgiFlags & kCgiComment;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_commentsEdit, m_save, m_back, m_forward})
        widget->setEnabled(comments);
    if (comments)
        m_comments = fetch(QStringLiteral("comment.dat")).value_or(QByteArray());

    QFile list(PictureListPath(record.name));
    if (!list.open(QIODevice::ReadOnly))
        return false;
    m_names.clear();
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n'))
        m_names << line.trimmed();
    m_count = int(m_views.size());
    m_of->setText(tr("/ %1").arg(record.pictureCount));
    const QSignalBlocker blocker(m_number);
    m_number->setRange(m_count > 0 ? 1 : 0, m_count);
    m_number->setValue(m_count > 0 ? 1 : 0);
    showPicture();
    if (failed)
        ShowMessage(this,
                    tr("Some of the counts and comments could not be fetched from the server. \nThey are not "
                       "shown."),
                    MessageCaption(), {QMessageBox::Warning, QMessageBox::Ok});
    return true;
}

void CHomePageInfoDlg::refresh()
{
    if (m_mine.empty())
        return;
    if (!showHomePage()) {
        ShowMessage(this, tr("The Home Page information is not available."), MessageCaption(),
                    {QMessageBox::Warning, QMessageBox::Ok});
        reject();
    }
}

void CHomePageInfoDlg::showPicture()
{
    const int shown = std::clamp(m_number->value() - 1, 0, std::max(m_count - 1, 0));
    m_name->setText(m_names.value(shown));
    m_viewsEdit->setText(QString::number(size_t(shown) < m_views.size() ? m_views[size_t(shown)] : 0));
    m_commentsEdit->setPlainText(
        QString(CommentsOf(m_comments, shown)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void CHomePageInfoDlg::search(int direction)
{
    for (int number = m_number->value() + direction; number >= 1 && number <= m_count; number += direction) {
        m_number->setValue(number);
        if (!m_commentsEdit->toPlainText().isEmpty())
            return;
    }
    ShowMessage(this,
                direction > 0 ? tr("Search has been made to the last of the data.")
                              : tr("Search has been made to the beginning of the data."),
                MessageCaption(), {QMessageBox::NoIcon, QMessageBox::Ok});
}

void CHomePageInfoDlg::listViews()
{
    const QString path = fetchedPath(QStringLiteral("~phcounter.html"));
    const QString page = ViewListPage(m_names, m_views, shownRecord().pictureCount, tr("Image Name"), tr("Count"));
    if (FAILED(platform::WriteWholeFile(path, page.toUtf8())))
        return;
    m_openPage(QUrl::fromLocalFile(path));
}

void CHomePageInfoDlg::chooseFileForComments()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("File Output"), {}, tr("Text (*.txt)"));
    if (path.isEmpty())
        return;
    saveComments(path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".txt"));
}

bool CHomePageInfoDlg::saveComments(const QString& path)
{
    const QString text = m_commentsEdit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    if (const HRESULT hr = platform::WriteWholeFile(path, text.toUtf8()); FAILED(hr)) {
        ReportError(hr, this, path);
        return false;
    }
    return true;
}

void CHomePageInfoDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        refresh();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString CHomePageInfoDlg::accessText() const
{
    return m_accesses->text();
}

QString CHomePageInfoDlg::viewsText() const
{
    return m_viewsEdit->text();
}

QString CHomePageInfoDlg::commentsText() const
{
    return m_commentsEdit->toPlainText();
}

QString CHomePageInfoDlg::pictureName() const
{
    return m_name->text();
}

QStringList CHomePageInfoDlg::homePages() const
{
    QStringList pages;
    for (int i = 0; i < m_pages->count(); ++i)
        pages << m_pages->itemText(i);
    return pages;
}

int CHomePageInfoDlg::pictureNumber() const
{
    return m_number->value();
}

void CHomePageInfoDlg::setPictureNumber(int number)
{
    m_number->setValue(number);
}

} // namespace pagorna
