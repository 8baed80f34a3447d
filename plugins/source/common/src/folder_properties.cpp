#include <sourcecommon/folder_properties.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QTabWidget>
#include <QVBoxLayout>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace sourcetree {
namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("FolderProperties", text);
}

QString Grouped(uint64_t number)
{
    return QLocale().toString(static_cast<qulonglong>(number));
}

/// The birth time of the folder, or an invalid time where the volume keeps none.
QDateTime BirthTime(const QString& path)
{
    struct statx facts = {};
    if (statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BTIME, &facts) != 0 ||
        !(facts.stx_mask & STATX_BTIME) || facts.stx_btime.tv_sec == 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(facts.stx_btime.tv_sec);
}

struct Counts
{
    int64_t files = 0;
    int64_t folders = 0;
    uint64_t bytes = 0;
};

/// Counts what lies below `path` on its own volume, without following links. Calls `report` every tenth folder.
void Count(const QString& path, const std::atomic<bool>& stop, const std::function<void(const Counts&)>& report)
{
    Counts counts;
    struct stat top = {};
    if (stat(QFile::encodeName(path).constData(), &top) != 0)
        return report(counts);
    QList<QByteArray> pending{QFile::encodeName(path)};
    int countdown = 10;
    while (!pending.isEmpty() && !stop) {
        const QByteArray folder = pending.takeLast();
        DIR* listing = opendir(folder.constData());
        if (!listing)
            continue;
        while (const dirent* entry = readdir(listing)) {
            if (stop)
                break;
            if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
                continue;
            struct stat facts = {};
            if (fstatat(dirfd(listing), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISDIR(facts.st_mode)) {
                ++counts.folders;
                if (facts.st_dev == top.st_dev)
                    pending.append(folder + '/' + entry->d_name);
            } else {
                ++counts.files;
                counts.bytes += static_cast<uint64_t>(facts.st_size);
            }
        }
        closedir(listing);
        if (--countdown == 0) {
            report(counts);
            countdown = 10;
        }
    }
    report(counts);
}

QLineEdit* Field(QFormLayout* form, const QString& label, const QString& text, QWidget* page)
{
    auto* field = new QLineEdit(text.left(255), page);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setCursorPosition(0);
    form->addRow(label, field);
    return field;
}

} // namespace

QString SizeText(uint64_t bytes)
{
    static const char* const kUnits[] = {
        QT_TRANSLATE_NOOP("FolderProperties", "%1 bytes (%2 bytes)"),
        QT_TRANSLATE_NOOP("FolderProperties", "%1 KB (%2 bytes)"),
        QT_TRANSLATE_NOOP("FolderProperties", "%1 MB (%2 bytes)"),
        QT_TRANSLATE_NOOP("FolderProperties", "%1 GB (%2 bytes)"),
        QT_TRANSLATE_NOOP("FolderProperties", "%1 TB (%2 bytes)"),
    };
    double value = static_cast<double>(bytes);
    int unit = 0;
    while (value >= 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    // Three significant places, as "1.50", "117" or "9.76"; whole bytes have no decimals.
    QString number = QString::asprintf("%f", value).left(4);
    if (number.size() == 4 && number[3] == u'.')
        number.chop(1);
    if (unit == 0 && number.contains(u'.'))
        number = number.left(number.indexOf(u'.'));
    // Both numbers read in the user's locale: "1,18 MB (1.244.631 Byte)" in German.
    number.replace(u'.', QLocale().decimalPoint());
    return Text(kUnits[unit]).arg(number, Grouped(bytes));
}

QString ContainsText(int64_t files, int64_t folders)
{
    return QCoreApplication::translate("FolderProperties", "%1 Files, %2 Folders")
        .arg(Grouped(files), Grouped(folders));
}

void ShowFolderProperties(QWidget* owner, const QString& path, const QString& caption, const QIcon& icon)
{
    QDialog sheet(owner);
    sheet.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&sheet);
    auto* tabs = new QTabWidget(&sheet);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QCoreApplication::translate("FolderProperties", "Folder Information"));
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &sheet);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);

    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    auto* form = new QFormLayout(page);
    auto* picture = new QLabel(page);
    picture->setPixmap(icon.pixmap(32, 32));
    auto* name = new QLineEdit(clean == u"/" ? clean : info.fileName(), page);
    name->setReadOnly(true);
    form->addRow(picture, name);
    Field(form, QCoreApplication::translate("FolderProperties", "Type:"),
          QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment(), page);
    const qsizetype slash = clean.lastIndexOf(u'/');
    Field(form, QCoreApplication::translate("FolderProperties", "Location:"),
          slash <= 0 ? QStringLiteral("/") : clean.left(slash), page);
    QLineEdit* size = Field(form, QCoreApplication::translate("FolderProperties", "Size:"), SizeText(0), page);
    QLineEdit* contains =
        Field(form, QCoreApplication::translate("FolderProperties", "Contains:"), ContainsText(0, 0), page);
    const QDateTime born = BirthTime(clean);
    const QLocale locale;
    Field(form, QCoreApplication::translate("FolderProperties", "Created:"),
          born.isValid() ? locale.toString(born.date(), QLocale::LongFormat) + QStringLiteral("   ") +
                               locale.toString(born.time(), QLocale::ShortFormat)
                         : QCoreApplication::translate("FolderProperties", "Unknown"),
          page);
    auto* attributes = new QHBoxLayout;
    const auto box = [&](const QString& text, bool on) {
        auto* check = new QCheckBox(text, page);
        check->setChecked(on);
        check->setEnabled(false);
        attributes->addWidget(check);
    };
    const bool readOnly = access(QFile::encodeName(clean).constData(), W_OK) != 0;
    box(QCoreApplication::translate("FolderProperties", "Read-only"), readOnly);
    box(QCoreApplication::translate("FolderProperties", "Hidden"), info.fileName().startsWith(u'.'));
    box(QCoreApplication::translate("FolderProperties", "Archive"), false);
    box(QCoreApplication::translate("FolderProperties", "System"), false);
    attributes->addStretch();
    form->addRow(QCoreApplication::translate("FolderProperties", "Attributes:"), attributes);

    std::atomic<bool> stop = false;
    std::jthread counter([&, clean] {
        Count(clean, stop, [&](const Counts& counts) {
            QMetaObject::invokeMethod(&sheet, [size, contains, counts] {
                size->setText(SizeText(counts.bytes));
                contains->setText(ContainsText(counts.files, counts.folders));
            });
        });
    });
    sheet.resize(sheet.sizeHint().expandedTo(QSize(380, 0)));
    sheet.exec();
    stop = true;
    counter.join();
    // Reports queued after the dialog closed go nowhere: they die with the dialog.
    QCoreApplication::removePostedEvents(&sheet);
}

} // namespace sourcetree
