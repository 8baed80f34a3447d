#include <browserdialogs/version_dialog.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/system_info.h>

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ovidra {

namespace {

/// The kinds of modules, in the order in which the list shows them: the programs, the libraries, then the plug-ins
/// by extension.
const char* const kPluginExtensions[] = {"kxd", "vcp", "ax", "kxh", "kxc", "kxa", "kxe", "kxf"};

bool IsElfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7F"
                                                                        "ELF",
                                                                        4);
}

/// A module's modification time as the user reads it, without seconds.
QString ModifiedText(const QDateTime& time)
{
    const QLocale locale;
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time, format);
}

} // namespace

QString KilobyteText(qint64 bytes)
{
    return QStringLiteral("%1KB").arg(bytes / 1024, 4);
}

CVersionInfoDlg::CVersionInfoDlg(QWidget* parent) : QDialog(parent), m_modules(new QTreeWidget)
{
    setWindowTitle(tr("Version information"));
    const QString product = QStringLiteral("ProductInfo");

    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto* name = new QLabel(CMGetProfileString(product, QStringLiteral("ProductName"), QStringLiteral("Ovidra")));
    QFont large = name->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    name->setFont(large);
    auto* version = new QLabel(
        tr("Ver.") + CMGetProfileString(product, QStringLiteral("ProductVersion"), QStringLiteral("0.00L00")));
    auto* copyright = new QLabel(CMGetProfileString(product, QStringLiteral("Copyright"),
                                                    QStringLiteral("Copyright (C) The Pictavo developers")));
    for (QLabel* label : {name, version, copyright})
        label->setTextFormat(Qt::PlainText);

    auto* notices = new QPlainTextEdit;
    notices->setObjectName(QStringLiteral("notices"));
    notices->setReadOnly(true);
    notices->setMaximumHeight(110);
    const QString folder = CMTLGetExeDir();
    QFile file(JoinPath(folder, CMGetProfileString(QStringLiteral("Common"), QStringLiteral("ModuleCopyrights"),
                                                   QStringLiteral("ModuleCopyrights.txt"))));
    if (file.open(QIODevice::ReadOnly))
        notices->setPlainText(QString::fromUtf8(file.readAll()));

    m_modules->setRootIsDecorated(false);
    m_modules->setUniformRowHeights(true);
    m_modules->setHeaderLabels({tr("Module name"), tr("Version"), tr("Modified"), tr("Size")});
    m_modules->setMinimumSize(460, 200);
    m_modules->header()->setStretchLastSection(false);
    listModules(folder);
    for (int column = 0; column < 4; ++column)
        m_modules->resizeColumnToContents(column);
    m_modules->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* head = new QGridLayout;
    head->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    head->addWidget(name, 0, 1);
    head->addWidget(version, 1, 1);
    head->addWidget(copyright, 2, 1);
    head->setColumnStretch(1, 1);
    head->setHorizontalSpacing(14);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(notices);
    layout->addWidget(m_modules, 1);
    layout->addWidget(buttons);
    resize(560, 520);
}

void CVersionInfoDlg::listModules(const QString& folder)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QDir directory(folder);
    QList<QFileInfo> programs;
    QList<QFileInfo> libraries;
    for (const QFileInfo& info : directory.entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = info.fileName();
        if (name.startsWith(QLatin1String("lib")) && name.endsWith(QLatin1String(".so")))
            libraries << info;
        else if (info.suffix().isEmpty() && info.isExecutable() && IsElfFile(info.filePath()))
            programs << info;
    }
    QList<QFileInfo> plugins;
    for (const char* extension : kPluginExtensions) {
        plugins += directory.entryInfoList({QStringLiteral("*.") + QLatin1String(extension)}, QDir::Files, QDir::Name);
    }
    const auto add = [this](const QFileInfo& info) {
        QString version;
        CMTLInspectFile(info.filePath(), &version, nullptr, nullptr);
        auto* row = new QTreeWidgetItem(
            m_modules, {info.fileName(), version, ModifiedText(info.lastModified()), KilobyteText(info.size())});
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    };
    for (const QFileInfo& info : programs) {
        QString version;
        CMTLInspectFile(info.filePath(), &version, nullptr, nullptr);
        // Programs without a version are not the suite's; the build's tests and benchmarks are never installed.
        const QString name = info.fileName();
        if (!version.isEmpty() && !name.startsWith(QLatin1String("test_")) && !name.startsWith(QLatin1String("bench_")))
            add(info);
    }
    for (const auto* group : {&libraries, &plugins}) {
        for (const QFileInfo& info : *group)
            add(info);
    }
    QApplication::restoreOverrideCursor();
}

} // namespace ovidra
