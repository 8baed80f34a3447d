#include "questions.h"

#include "conversation.h"
#include "size_text.h"
#include "texts.h"

#include <platform/files.h>

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace fileops {
namespace {

constexpr int kIconSide = 32;

bool IsFolder(const QString& path)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
    return facts && facts->kind == platform::FileKind::Folder;
}

QIcon QuestionIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
}

QIcon IconOf(const QString& path)
{
    if (IsFolder(path))
        return QIcon::fromTheme(QStringLiteral("folder"), QFileIconProvider().icon(QFileIconProvider::Folder));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileIconProvider::File);
    return icon;
}

QLabel* IconLabel(QWidget* parent, const QIcon& icon)
{
    auto* label = new QLabel(parent);
    label->setPixmap(icon.pixmap(kIconSide, kIconSide));
    label->setAlignment(Qt::AlignTop);
    return label;
}

} // namespace

QString NameOf(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

QuestionDialog::QuestionDialog(QWidget* parent, const QString& title, const QIcon& icon, int forAll) : QDialog(parent)
{
    setModal(true);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(IconLabel(this, icon));
    m_texts = new QVBoxLayout;
    top->addLayout(m_texts, 1);
    layout->addLayout(top);
    layout->addSpacing(8);

    auto* row = new QHBoxLayout;
    row->addStretch();
    const std::pair<int, QString> buttons[] = {
        {kAnswerYes, tr("&Yes")},
        {forAll, forAll == kAnswerMoveAll ? tr("Move &All") : tr("Yes to &All")},
        {kAnswerNo, tr("&No")},
        {kAnswerCancel, Texts::cancel()},
    };
    for (const auto& [answer, text] : buttons) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        button->setDefault(answer == kAnswerYes);
        connect(button, &QPushButton::clicked, this, [this, answer = answer] { done(answer); });
        row->addWidget(button);
    }
    layout->addLayout(row);
}

void QuestionDialog::reject()
{
    done(kAnswerCancel);
}

void QuestionDialog::addText(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    m_texts->addWidget(label);
}

void QuestionDialog::addFileFacts(const QString& path)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(24, 0, 0, 0);
    row->addWidget(IconLabel(this, IconOf(path)));
    auto* facts = new QLabel(SizeAndDateText(path), this);
    facts->setTextFormat(Qt::PlainText);
    row->addWidget(facts, 1);
    m_texts->addLayout(row);
}

CFolderReplaceDlg::CFolderReplaceDlg(QWidget* parent, const QString& existing)
    : QuestionDialog(parent, tr("Confirm Folder Replace"), QuestionIcon(), kAnswerYesToAll)
{
    addText(tr("This folder already contains a folder named '%1'.").arg(NameOf(existing)));
    addText(tr("If the files in the existing folder have the same name as files in the folder you are moving or "
               "copying, they will be replaced.  Do you still want to move or copy the folder?"));
}

CFileReplaceDlg::CFileReplaceDlg(QWidget* parent, const QString& source, const QString& existing)
    : QuestionDialog(parent, tr("Confirm File Replace"), QuestionIcon(), kAnswerYesToAll)
{
    const QString name = NameOf(existing);
    addText(platform::IsReadOnly(existing) ? tr("This folder already contains a read-only file named '%1'.").arg(name)
                                           : tr("This folder already contains a file named '%1'.").arg(name));
    addText(tr("Would you like to replace the existing file"));
    addFileFacts(existing);
    addText(tr("with this one?"));
    addFileFacts(source);
}

CMoveConfirmDlg::CMoveConfirmDlg(QWidget* parent, const QString& item)
    : QuestionDialog(parent, IsFolder(item) ? tr("Confirm Folder Move") : tr("Confirm File Move"), IconOf(item),
                     kAnswerMoveAll)
{
    addText(IsFolder(item) ? tr("Are you sure you want to move the read-only folder '%1'?").arg(NameOf(item))
                           : tr("Are you sure you want to move the read-only file '%1'?").arg(NameOf(item)));
}

} // namespace fileops
