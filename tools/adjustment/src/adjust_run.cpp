#include "adjust_run.h"

#include "adjust_one.h"
#include "adjust_settings_dialog.h"

#include <alertora/alertora.h>
#include <cmlib/damaged_question.h>
#include <cmlib/disks.h>
#include <cmlib/messages.h>
#include <platform/files.h>
#include <platform/folders.h>
#include <tablink/database_use.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QString Caption()
{
    return AdjustRunDialog::tr("Still Picture Filter");
}

} // namespace

AdjustRunDialog::AdjustRunDialog(QStringList sources, QStringList destinations, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)), m_destinations(std::move(destinations)),
      m_workFolder(platform::PrivateTempFolder() + QStringLiteral("/adjust-XXXXXX"))
{
    setObjectName(QStringLiteral("adjustRun"));
    setWindowTitle(Caption());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_text = new QLabel;
    m_text->setObjectName(QStringLiteral("progress"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &AdjustRunDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    // As wide as the longest pair of names needs.
    int width = 0;
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        width =
            std::max(width, fontMetrics().horizontalAdvance(tr("From %1 to %2")
                                                                .arg(QFileInfo(m_sources[i]).fileName(),
                                                                     QFileInfo(m_destinations.value(i)).fileName())));
    }
    m_text->setMinimumWidth(std::min(width, 900));
    m_text->setMinimumHeight(fontMetrics().lineSpacing() * 3);
}

AdjustRunDialog::~AdjustRunDialog()
{
    m_stop = true;
    {
        const std::lock_guard guard(m_lock);
        m_hasAnswer = true;
        m_answer = Answer::Cancel;
    }
    m_answered.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

int AdjustRunDialog::run()
{
    if (m_sources.isEmpty() || m_sources.size() != m_destinations.size() || !m_workFolder.isValid())
        return kFailed;
    ResetDamagedQuestion(kAdjustSection);
    m_worker = std::jthread([this] { work(); });
    exec();
    if (m_worker.joinable())
        m_worker.join();
    return m_ending;
}

void AdjustRunDialog::reject()
{
    // The worker stops before its next file.
    m_stop = true;
    m_cancel->setEnabled(false);
}

void AdjustRunDialog::showFile(int index)
{
    m_text->setText(
        tr("Compensating...( %1 / %2 )").arg(index + 1).arg(m_sources.size()) + u'\n' +
        tr("From %1 to %2").arg(QFileInfo(m_sources[index]).fileName(), QFileInfo(m_destinations[index]).fileName()));
}

void AdjustRunDialog::work()
{
    const tablink::DatabaseUse use;
    const bool database = SUCCEEDED(use.result());
    int lastIndex = -1;
    AdjustOutcome outcome = AdjustOutcome::Done;
    Answer answer = Answer::Go;
    for (int i = 0; i < m_sources.size() && !m_stop; ++i) {
        if (m_sources[i].isEmpty() || m_destinations[i].isEmpty())
            continue;
        {
            std::unique_lock guard(m_lock);
            m_hasAnswer = false;
        }
        QMetaObject::invokeMethod(
            this,
            [this, i] {
                const Answer given = ask(i);
                {
                    const std::lock_guard guard(m_lock);
                    m_answer = given;
                    m_hasAnswer = true;
                }
                m_answered.notify_all();
            },
            Qt::QueuedConnection);
        {
            std::unique_lock guard(m_lock);
            m_answered.wait(guard, [this] { return m_hasAnswer; });
            answer = m_answer;
        }
        if (answer == Answer::Skip)
            continue;
        if (answer != Answer::Go)
            break;
        ++m_handled;
        lastIndex = i;
        outcome = AdjustOneFile(m_sources[i], m_destinations[i], m_workFolder.path(), database);
        if (outcome == AdjustOutcome::CutShort) {
            // Asked from the worker, which waits for the answer; a damaged picture never replaces its own file.
            const DamagedAnswer damaged = AskAboutDamagedPicture(
                this, kAdjustSection, m_sources[i], platform::IsSameFile(m_sources[i], m_destinations[i]), Caption());
            if (damaged == DamagedAnswer::Cancel) {
                answer = Answer::Cancel;
                break;
            }
            if (damaged == DamagedAnswer::Skip) {
                outcome = AdjustOutcome::Done;
                continue;
            }
            outcome = AdjustOneFile(m_sources[i], m_destinations[i], m_workFolder.path(), database, true);
        }
        if (outcome != AdjustOutcome::Done)
            break;
        QMetaObject::invokeMethod(
            this,
            [this, i] {
                m_writtenSources << m_sources[i];
                m_written << m_destinations[i];
            },
            Qt::QueuedConnection);
        answer = Answer::Go;
    }
    const int stop = answer == Answer::Skip     ? kDeclinedLast
                     : answer == Answer::Cancel ? kCancelled
                     : answer == Answer::Error  ? kFailed
                                                : 0;
    QMetaObject::invokeMethod(
        this, [this, stop, lastIndex, outcome] { finish(lastIndex, stop, outcome); }, Qt::QueuedConnection);
}

AdjustRunDialog::Answer AdjustRunDialog::ask(int index)
{
    showFile(index);
    const QString& source = m_sources[index];
    const QString& destination = m_destinations[index];
    if (!QFileInfo::exists(source)) {
        ShowMessage(this, SystemErrorText(HRESULT(0x80070002)), Caption(), {QMessageBox::Critical});
        return Answer::Error;
    }
    const auto question = [&](const QString& text, uint32_t style) {
        if (m_remembered != kAlertAnswerYesToAll && m_remembered != kAlertAnswerNoToAll)
            m_remembered = Alertora(this, text, style, kAlertIconWarning);
        return m_remembered;
    };
    const QFileInfo target(destination);
    if (target.exists() && platform::IsReadOnly(destination)) {
        // The last picture of the run is offered no answers for all.
        const bool lastOne = m_sources.size() - index < 2;
        const int given =
            lastOne ? question(tr("File '%1' is read only. Do you wish to overwrite it?\n\t<Yes> Overwrite it.\n\t<No> "
                                  "Skip it.\n\t<Cancel> Abort processing.")
                                   .arg(target.fileName()),
                               kAlertYesNoCancel)
                    : question(tr("File '%1' is read only. Do you wish to overwrite it?\n\t<Yes> Overwrite it.\n\t<No> "
                                  "Skip it.\n\t<Yes for all> Overwrite all.\n\t<No for all> Skip all read-only "
                                  "images.\n\t<Cancel> Abort processing.")
                                   .arg(target.fileName()),
                               kAlertYesNoAllCancel);
        if (given == kAlertAnswerCancel)
            return Answer::Cancel;
        if (given == kAlertAnswerNo || given == kAlertAnswerNoToAll)
            return Answer::Skip;
    }
    if (platform::IsSameFile(source, destination))
        return Answer::Go;
    if (target.exists()) {
        const int given =
            question(tr("File '%1' exists. Are you sure you want to overwrite it?").arg(target.fileName()),
                     kAlertYesNoAllCancel);
        if (given == kAlertAnswerCancel)
            return Answer::Cancel;
        if (given == kAlertAnswerNo || given == kAlertAnswerNoToAll)
            return Answer::Skip;
    }
    if (CMTLGetDiskSpaceEx(target.path()) < uint64_t(QFileInfo(source).size()) / 1024) {
        ShowMessage(this, SystemErrorText(HRESULT(0x80070070)), Caption(), {QMessageBox::Critical});
        return Answer::Error;
    }
    return Answer::Go;
}

void AdjustRunDialog::finish(int index, int stop, AdjustOutcome outcome)
{
    if (m_worker.joinable())
        m_worker.join();
    if (stop != 0) {
        m_ending = stop;
        done(m_ending);
        return;
    }
    switch (outcome) {
    case AdjustOutcome::Done:
    case AdjustOutcome::CutShort: // asked about and passed over in the run
        m_ending = kEnded;
        break;
    case AdjustOutcome::Unreadable:
        ShowMessage(this,
                    tr("Encountered an error when the image in the file '%1' was being compensated. \nThe file is "
                       "either not in a supported image format \nor may be damaged.")
                        .arg(index >= 0 ? m_sources[index] : QString()),
                    Caption(), {QMessageBox::Warning});
        m_ending = kFailed;
        break;
    case AdjustOutcome::NoMemory:
        ShowMessage(this, SystemErrorText(HRESULT(0x8007000E)), Caption(), {QMessageBox::Critical});
        m_ending = kFailed;
        break;
    case AdjustOutcome::Failed:
        ShowMessage(this,
                    tr("Encountered an error when the image was read. \nThe file is either not in a supported image "
                       "format or may be damaged.") +
                        (index >= 0 ? QStringLiteral("\n\n") + m_sources[index] : QString()),
                    Caption(), {QMessageBox::Critical});
        m_ending = kFailed;
        break;
    }
    done(m_ending);
}
