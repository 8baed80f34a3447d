#include "questions.h"

#include "conversation.h"
#include "size_text.h"

#include <platform/files.h>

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

QIcon IconOf(const QString& path)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
    if (facts && facts->kind == platform::FileKind::Folder)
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

QuestionDialog::QuestionDialog(QWidget* parent) : QDialog(parent)
{
    setModal(true);
}

void QuestionDialog::reject()
{
    done(kAnswerCancel);
}

QLabel* QuestionDialog::addText(QBoxLayout* layout, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    layout->addWidget(label);
    return label;
}

void QuestionDialog::addFileFacts(QBoxLayout* layout, const QString& path)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(24, 0, 0, 0);
    row->addWidget(IconLabel(this, IconOf(path)));
    auto* facts = new QLabel(SizeAndDateText(path), this);
    facts->setTextFormat(Qt::PlainText);
    row->addWidget(facts, 1);
    layout->addLayout(row);
}

void QuestionDialog::addButtons(QBoxLayout* layout, const QList<std::pair<int, QString>>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto& [answer, text] : buttons) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        if (answer == buttons.front().first)
            button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, answer = answer] { done(answer); });
        row->addWidget(button);
    }
    layout->addSpacing(8);
    layout->addLayout(row);
}

CFolderReplaceDlg::CFolderReplaceDlg(QWidget* parent, const QString& existing) : QuestionDialog(parent)
{
    setWindowTitle(tr("Confirm Folder Replace"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(IconLabel(this, style()->standardIcon(QStyle::SP_MessageBoxQuestion)));
    auto* texts = new QVBoxLayout;
    addText(texts, tr("This folder already contains a folder named '%1'.").arg(NameOf(existing)));
    addText(texts, tr("If the files in the existing folder have the same name as files in the folder you are moving "
                      "or copying, they will be replaced.  Do you still want to move or copy the folder?"));
    top->addLayout(texts, 1);
    layout->addLayout(top);
    addButtons(layout, {{kAnswerYes, tr("&Yes")},
                        {kAnswerYesToAll, tr("Yes to &All")},
                        {kAnswerNo, tr("&No")},
                        {kAnswerCancel, tr("Cancel")}});
}

CFileReplaceDlg::CFileReplaceDlg(QWidget* parent, const QString& source, const QString& existing)
    : QuestionDialog(parent)
{
    setWindowTitle(tr("Confirm File Replace"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(IconLabel(this, style()->standardIcon(QStyle::SP_MessageBoxQuestion)));
    auto* texts = new QVBoxLayout;
    const QString name = NameOf(existing);
    addText(texts, platform::IsReadOnly(existing)
                       ? tr("This folder already contains a read-only file named '%1'.").arg(name)
                       : tr("This folder already contains a file named '%1'.").arg(name));
    addText(texts, tr("Would you like to replace the existing file"));
    addFileFacts(texts, existing);
    addText(texts, tr("with this one?"));
    addFileFacts(texts, source);
    top->addLayout(texts, 1);
    layout->addLayout(top);
    addButtons(layout, {{kAnswerYes, tr("&Yes")},
                        {kAnswerYesToAll, tr("Yes to &All")},
                        {kAnswerNo, tr("&No")},
                        {kAnswerCancel, tr("Cancel")}});
}

CMoveConfirmDlg::CMoveConfirmDlg(QWidget* parent, const QString& item) : QuestionDialog(parent)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(item, platform::Links::DoNotFollow);
    const bool folder = facts && facts->kind == platform::FileKind::Folder;
    setWindowTitle(folder ? tr("Confirm Folder Move") : tr("Confirm File Move"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(IconLabel(this, IconOf(item)));
    auto* texts = new QVBoxLayout;
    addText(texts, folder ? tr("Are you sure you want to move the read-only folder '%1'?").arg(NameOf(item))
                          : tr("Are you sure you want to move the read-only file '%1'?").arg(NameOf(item)));
    top->addLayout(texts, 1);
    layout->addLayout(top);
    addButtons(layout, {{kAnswerYes, tr("&Yes")},
                        {kAnswerMoveAll, tr("Move &All")},
                        {kAnswerNo, tr("&No")},
                        {kAnswerCancel, tr("Cancel")}});
}

} // namespace fileops
