#include <webalbum/image_info_dialog.h>

#include <webalbum/run_observer.h>

#include <arcalog/names.h>
#include <cmlib/messages.h>
#include <exportcommon/page_look.h>
#include <tablink/database_use.h>
#include <tablink/tablink.h>
#include <tablinkex/metadata.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pagorna {

namespace {

/// The width of a path in the order list before it is shortened in the middle.
constexpr int kListTextWidth = 294;
const QSize kFrameSize(320, 240);

QString Caption()
{
    return MessageCaption();
}

} // namespace

/// Shows the current picture's preview copy, at most as large as the frame, centred on white.
class CImageInfoDlg::PreviewFrame : public QWidget
{
public:
    PreviewFrame() { setFixedSize(kFrameSize); }
    void show(const QString& file)
    {
        m_picture = file.isEmpty() ? QImage() : QImage(file);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_picture.isNull())
            return;
        QSize size = m_picture.size();
        if (size.width() >= width() || size.height() >= height())
            size = size.scaled(this->size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(rect().center());
        painter.drawImage(target, m_picture);
    }

private:
    QImage m_picture;
};

CImageInfoDlg::CImageInfoDlg(Album& album, PreviewFiles files, QWidget* parent)
    : QDialog(parent), m_album(album), m_files(std::move(files)), m_frame(new PreviewFrame), m_path(new QPlainTextEdit),
      m_name(new QLineEdit), m_comment(new QPlainTextEdit), m_save(new QPushButton(tr("Save"))),
      m_delete(new QPushButton(tr("Delete"))), m_list(new QListWidget)
{
    m_title = tr("Change image information");
    setWindowTitle(m_title);
    m_path->setReadOnly(true);
    m_path->setFixedHeight(m_path->fontMetrics().lineSpacing() * 3 + 10);
    m_name->setObjectName(QStringLiteral("name"));
    m_comment->setObjectName(QStringLiteral("comment"));
    m_name->setMaxLength(260);
    m_comment->setMinimumHeight(m_comment->fontMetrics().lineSpacing() * 5);
    m_comment->setTabChangesFocus(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, exportlook::kPageColour);
    setPalette(palette);
    auto* previous = new CArtPushButton(exportlook::art::kPrevious, QString());
    previous->setToolTip(tr("Previous image"));
    auto* next = new CArtPushButton(exportlook::art::kNext, QString());
    next->setToolTip(tr("Next image"));
    auto* earlier = new QToolButton;
    earlier->setArrowType(Qt::UpArrow);
    earlier->setToolTip(tr("Move the image earlier"));
    auto* later = new QToolButton;
    later->setArrowType(Qt::DownArrow);
    later->setToolTip(tr("Move the image later"));
    // The template's hidden command, which reads the picture again.
    auto* readAgain = new QPushButton;
    readAgain->hide();
    auto* close = new QPushButton(tr("Close"));
    close->setDefault(true);
    m_list->setMinimumWidth(kListTextWidth + 30);
    m_list->setTextElideMode(Qt::ElideMiddle);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("File Name :")), 0, 0, Qt::AlignTop);
    fields->addWidget(m_path, 0, 1);
    fields->addWidget(new QLabel(tr("Name :")), 1, 0);
    fields->addWidget(m_name, 1, 1);
    fields->addWidget(new QLabel(tr("Comment :")), 2, 0, Qt::AlignTop);
    fields->addWidget(m_comment, 2, 1);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(m_save);
    commands->addWidget(m_delete);
    commands->addWidget(readAgain);
    fields->addLayout(commands, 3, 1);
    auto* steps = new QHBoxLayout;
    steps->addStretch(1);
    steps->addWidget(previous);
    steps->addWidget(next);
    steps->addStretch(1);
    auto* picture = new QVBoxLayout;
    picture->addWidget(m_frame);
    picture->addLayout(steps);
    auto* top = new QHBoxLayout;
    top->addLayout(picture);
    top->addLayout(fields, 1);
    auto* order = new QVBoxLayout;
    order->addStretch(1);
    order->addWidget(earlier);
    order->addWidget(later);
    order->addStretch(1);
    auto* sort = new QHBoxLayout;
    sort->addWidget(m_list, 1);
    sort->addLayout(order);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(tr("Sort")));
    layout->addLayout(sort, 1);
    layout->addLayout(bottom);

    connect(m_name, &QLineEdit::textEdited, this, &CImageInfoDlg::NameEdited);
    connect(m_comment, &QPlainTextEdit::textChanged, this, &CImageInfoDlg::CommentEdited);
    connect(m_save, &QPushButton::clicked, this, [this] {
        Save();
        m_flags |= kChanged;
    });
    connect(m_delete, &QPushButton::clicked, this, &CImageInfoDlg::Delete);
    connect(readAgain, &QPushButton::clicked, this, &CImageInfoDlg::ReadAgain);
    connect(previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { Step(1); });
    connect(earlier, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(later, &QToolButton::clicked, this, [this] { Move(1); });
    connect(close, &QPushButton::clicked, this, &CImageInfoDlg::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // A choice in the list drops the edits without asking.
        if (m_loading || row < 0 || row == m_index)
            return;
        m_index = row;
        Load();
    });
    SetData(0);
}

void CImageInfoDlg::SetData(int index)
{
    m_index = std::clamp(index, 0, std::max(0, m_album.GetPictureCount() - 1));
    FillList();
    Load();
}

QString CImageInfoDlg::ListText(const PictureRecord& picture) const
{
    return m_list->fontMetrics().elidedText(QDir::toNativeSeparators(picture.path), Qt::ElideMiddle, kListTextWidth);
}

void CImageInfoDlg::FillList()
{
    m_loading = true;
    m_list->clear();
    for (const PictureRecord& picture : m_album.pictures) {
        auto* item = new QListWidgetItem(ListText(picture), m_list);
        item->setToolTip(picture.path);
    }
    m_list->setCurrentRow(m_album.GetPictureCount() > 0 ? m_index : -1);
    m_loading = false;
}

void CImageInfoDlg::Load()
{
    m_loading = true;
    const bool any = m_album.GetPictureCount() > 0;
    const PictureRecord* picture = any ? &m_album.pictures[size_t(m_index)] : nullptr;
    m_path->setPlainText(picture ? QDir::toNativeSeparators(picture->path) : QString());
    m_name->setText(picture ? picture->title : QString());
    m_comment->setPlainText(picture ? picture->comment : QString());
    m_list->setCurrentRow(any ? m_index : -1);
    m_frame->show(picture ? m_files.pictureFile(picture->sequence) : QString());
    m_delete->setEnabled(any);
    for (QWidget* edit : std::initializer_list<QWidget*>{m_name, m_comment})
        edit->setEnabled(any);
    m_loading = false;
    SetMarked(false);
}

void CImageInfoDlg::SetMarked(bool marked)
{
    m_marked = marked && m_album.GetPictureCount() > 0;
    setWindowTitle(m_marked ? m_title + QStringLiteral("*") : m_title);
    m_save->setEnabled(m_marked);
}

void CImageInfoDlg::NameEdited(const QString& text)
{
    QString cleaned = text;
    cleaned.remove(u'<').remove(u'>');
    if (cleaned != text) {
        m_name->setText(cleaned);
        ShowMessage(this,
                    tr("The following characters cannot be used for this character string:  \n"
                       "                   <  >"),
                    Caption(), {QMessageBox::NoIcon, QMessageBox::Ok});
    }
    if (m_album.GetPictureCount() > 0 && cleaned != m_album.pictures[size_t(m_index)].title)
        SetMarked(true);
}

void CImageInfoDlg::CommentEdited()
{
    if (m_loading || m_album.GetPictureCount() == 0)
        return;
    if (m_comment->toPlainText() != m_album.pictures[size_t(m_index)].comment)
        SetMarked(true);
}

bool CImageInfoDlg::Save()
{
    if (m_album.GetPictureCount() == 0)
        return true;
    PictureRecord& picture = m_album.pictures[size_t(m_index)];
    picture.title = m_name->text();
    const QString comment = m_comment->toPlainText();
    bool stored = true;
    // Only an edited comment goes to the database, so that one that was read stays exactly as it is there.
    if (comment != picture.comment) {
        picture.comment = comment;
        const tablink::DatabaseUse database;
        HRESULT hr = database.result();
        if (SUCCEEDED(hr)) {
            if (comment.isEmpty()) {
                hr = OvDBWxDeleteComment(picture.path);
                if (hr == OVDB_E_NOT_FOUND)
                    hr = S_OK;
            } else {
                hr = OvDBWEnrollFile(picture.path, nullptr);
                if (SUCCEEDED(hr) || hr == OVDB_E_ALREADY_EXISTS)
                    hr = OvDBWUpdateComment(picture.path, comment);
            }
        }
        if (FAILED(hr)) {
            stored = false;
            ShowMessage(this,
                        tr("The comment could not be stored in the media database. \nIt is kept for the home page "
                           "only."),
                        Caption(), {QMessageBox::Warning, QMessageBox::Ok});
        }
    }
    SetMarked(false);
    return stored;
}

void CImageInfoDlg::Step(int direction)
{
    if (m_album.GetPictureCount() == 0)
        return;
    const int target = m_index + direction;
    if (target < 0 || target >= m_album.GetPictureCount())
        return;
    if (m_marked) {
        const auto answer =
            ShowMessage(this, tr("The information being edited has not been saved. Do you wish to save it?"), Caption(),
                        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes) {
            Save();
            m_flags |= kChanged;
        }
    }
    m_index = target;
    Load();
}

void CImageInfoDlg::Move(int direction)
{
    if (m_album.GetPictureCount() == 0)
        return;
    const int target = m_index + direction;
    if (target < 0 || target >= m_album.GetPictureCount())
        return;
    // The records trade places whole: each keeps its number, and with it its preview files.
    std::swap(m_album.pictures[size_t(m_index)], m_album.pictures[size_t(target)]);
    for (int i = 0; i < m_album.GetPictureCount(); ++i)
        m_album.pictures[size_t(i)].page = PageOfPosition(i);
    for (const int row : {m_index, target}) {
        m_list->item(row)->setText(ListText(m_album.pictures[size_t(row)]));
        m_list->item(row)->setToolTip(m_album.pictures[size_t(row)].path);
    }
    m_index = target;
    m_loading = true;
    m_list->setCurrentRow(m_index);
    m_loading = false;
    m_flags |= kChanged;
}

void CImageInfoDlg::Delete()
{
    if (m_album.GetPictureCount() == 0)
        return;
    if (ShowMessage(this, tr("Are you sure you want to delete the image information currently displayed?"), Caption(),
                    {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return;
    const PictureRecord& picture = m_album.pictures[size_t(m_index)];
    QFile::remove(m_files.thumbnailFile(picture.sequence));
    QFile::remove(m_files.pictureFile(picture.sequence));
    m_album.RemovePicture(m_index);
    m_index = std::max(0, m_index - 1);
    m_flags |= kChanged;
    FillList();
    Load();
}

void CImageInfoDlg::ReadAgain()
{
    if (m_album.GetPictureCount() == 0)
        return;
    PictureRecord& picture = m_album.pictures[size_t(m_index)];
    WritePreviewFiles(picture, m_files);
    const tablink::DatabaseUse database;
    if (QString comment; SUCCEEDED(OvDBWReadComment(picture.path, &comment)))
        picture.comment = comment;
    _tagMETATAG recorded{ovdb::kRecordedTime};
    if (OvDBWReadFilePartially(picture.path, ovdb::kDateTimeInfo, &recorded) == S_OK &&
        recorded.nType() == MetaType::Integer)
        picture.shotTime = SYSTEMTIME::FromDateTime(QDateTime::fromSecsSinceEpoch(recorded.integer()));
    m_frame->show(m_files.pictureFile(picture.sequence));
    m_flags |= kReadAgain;
}

void CImageInfoDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter never closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CImageInfoDlg::reject()
{
    if (m_marked &&
        ShowMessage(this,
                    tr("Information being edited has not been saved. \nAre you sure you want to close this "
                       "application?"),
                    Caption(), {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return;
    QDialog::reject();
}

} // namespace pagorna
