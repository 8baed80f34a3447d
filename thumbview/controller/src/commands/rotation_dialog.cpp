#include "commands/rotation_dialog.h"

#include "support/resources.h"

#include <alertora/alertora.h>
#include <cmlib/disks.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <pagemodel/cubevault.h>
#include <platform/files.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

#include <condition_variable>
#include <mutex>

#include <sys/stat.h>

namespace trevant {
namespace {

namespace rotation_text {
inline constexpr uint32_t kProgress = 2019;
inline constexpr uint32_t kNotRotatable = 2024;
inline constexpr uint32_t kNoDiskSpace = 2115;
inline constexpr uint32_t kOverwriteReadOnly = 2500;
inline constexpr uint32_t kManyFiles = 2502;
inline constexpr uint32_t kTooManyFiles = 2503;
} // namespace rotation_text

inline constexpr int kAskAbove = 10;
inline constexpr int kRefuseAbove = 100;
/// The database layer is opened afresh after this many files.
inline constexpr int kFilesPerDatabaseUse = 50;
inline constexpr int kShortestText = 320;
inline constexpr int kLongestText = 640;

/// Per-file results of the worker.
inline constexpr uint32_t kRotated = 0;
inline constexpr uint32_t kSkippedFile = 29;
inline constexpr uint32_t kDiskFull = 39;

const QString kRotationSection = QStringLiteral("Tool1\\Pivotrix");

std::optional<mode_t> ModeOf(const QString& path)
{
    struct stat facts
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0)
        return std::nullopt;
    return facts.st_mode & 07777;
}

bool SetMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

int32_t CRotationBoxes::askOverwrite(QWidget* owner, const QString& name, bool forAll)
{
    QApplication::beep();
    return Alertora(owner, FormatResString(rotation_text::kOverwriteReadOnly, name),
                    forAll ? kAlertYesNoAllCancel : kAlertYesNo, kAlertIconWarning);
}

bool CRotationBoxes::confirm(QWidget* owner, uint32_t textId)
{
    return Alertora(owner, LoadResString(textId), kAlertYesNo, kAlertIconQuestion) == kAlertAnswerYes;
}

void CRotationBoxes::tell(QWidget* owner, uint32_t textId)
{
    Alertora(owner, LoadResString(textId), kAlertOk, kAlertIconWarning);
}

bool MayRotate(int count, QWidget* owner, RotationQuestions& questions)
{
    if (count > kRefuseAbove) {
        questions.tell(owner, rotation_text::kTooManyFiles);
        return false;
    }
    return count <= kAskAbove || questions.confirm(owner, rotation_text::kManyFiles);
}

/// One question of the worker, answered on the user-interface thread.
struct COvRotationDlg::Check
{
    std::mutex mutex;
    std::condition_variable_any answered;
    bool done = false;
    uint32_t decision = 0;
    bool needsWrite = false;
};

COvRotationDlg::COvRotationDlg(int angle, QWidget* parent, RotationQuestions& questions)
    : QDialog(parent), m_angle(angle), m_questions(questions), m_template(LoadResString(rotation_text::kProgress))
{
    setModal(true);
    setWindowTitle(CMTLGetAppName());
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
}

COvRotationDlg::~COvRotationDlg()
{
    m_worker.request_stop();
    if (m_worker.joinable())
        m_worker.join();
}

void COvRotationDlg::AddItem(ThumbnailPtr item)
{
    if (item)
        m_items.push_back(std::move(item));
}

void COvRotationDlg::SetPageItems(std::vector<ThumbnailPtr> items)
{
    m_pageItems = std::move(items);
}

int COvRotationDlg::DoModal()
{
    // As wide as the longest text of the run, so that the dialog keeps its size while it works.
    int width = 0;
    const QString total = QString::number(Total());
    for (const auto* list : {&m_items, &m_pageItems})
        for (const ThumbnailPtr& item : *list)
            width = std::max(width, fontMetrics().horizontalAdvance(m_template.arg(item->GetFileName(), total, total)));
    m_text->setMinimumWidth(std::clamp(width, kShortestText, kLongestText));
    m_text->setText(m_template.arg(QString(), QStringLiteral("0"), total));
    adjustSize();

    m_worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    return exec();
}

void COvRotationDlg::reject()
{
    // The dialog closes when the worker has ended.
}

void COvRotationDlg::Work(std::stop_token stop)
{
    bool databaseOpen = false;
    uint32_t result = kRotated;
    int number = 0;
    for (const auto* list : {&m_items, &m_pageItems}) {
        for (const ThumbnailPtr& item : *list) {
            if (number % kFilesPerDatabaseUse == 0) {
                if (databaseOpen)
                    CubevaultFinalize();
                databaseOpen = SUCCEEDED(CubevaultInitialize());
            }
            result = RotateOne(item, ++number, stop);
            if (result == kCancelled || result == kDiskFull || stop.stop_requested())
                goto finished;
            if (result != kRotated)
                ++m_skipped;
        }
    }
finished:
    if (databaseOpen)
        CubevaultFinalize();
    QMetaObject::invokeMethod(
        this, [this, result] { Finish(result); }, Qt::QueuedConnection);
}

uint32_t COvRotationDlg::RotateOne(const ThumbnailPtr& item, int number, std::stop_token stop)
{
    if (item->GetFileName().isEmpty() || !item->IsValidPath())
        return kSkippedFile;
    item->DecodeThumbnail();
    const ThumbnailPtr alias = item->GetAlias();
    if (!(alias ? alias : item)->IsFocusPicture()) {
        m_notRotatable = true;
        return kRotated;
    }
    const QString path = item->GetFullPath();
    if (CMTLGetDiskSpaceEx(path) == 0)
        return kDiskFull;

    const auto check = std::make_shared<Check>();
    QMetaObject::invokeMethod(
        this,
        [this, check, path, number] {
            ShowProgress(path, number);
            bool needsWrite = false;
            const uint32_t decision = CheckFile(path, needsWrite);
            const std::lock_guard lock(check->mutex);
            check->decision = decision;
            check->needsWrite = needsWrite;
            check->done = true;
            check->answered.notify_all();
        },
        Qt::QueuedConnection);
    {
        std::unique_lock lock(check->mutex);
        if (!check->answered.wait(lock, stop, [&] { return check->done; }))
            return kCancelled;
    }

    std::optional<mode_t> kept;
    if (check->needsWrite) {
        if (check->decision == 0 || check->decision == kAlertAnswerCancel)
            return kCancelled;
        if (check->decision == kAlertAnswerNo || check->decision == kAlertAnswerNoToAll)
            return kRotated;
        kept = ModeOf(path);
        if (!kept || !SetMode(path, *kept | S_IWUSR))
            return kSkippedFile;
    }
    QString newPath;
    const int turned = item->Rotation(m_angle, newPath);
    if (kept)
        SetMode(path, *kept);
    if (turned != 0)
        return uint32_t(turned);
    if (!newPath.isEmpty())
        m_pageChanged = true;
    QMetaObject::invokeMethod(
        this, [this, item, newPath] { emit rotated(item, newPath); }, Qt::QueuedConnection);
    return kRotated;
}

void COvRotationDlg::ShowProgress(const QString& path, int number)
{
    m_text->setText(m_template.arg(CMTLGetFileName(path), QString::number(number), QString::number(Total())));
}

uint32_t COvRotationDlg::CheckFile(const QString& path, bool& needsWrite)
{
    needsWrite = false;
    if (!platform::Examine(path)) {
        needsWrite = true;
        m_missing = true;
        return kAlertAnswerNo;
    }
    if (CMGetProfileInt(kRotationSection, QStringLiteral("SaveMode"), 1) != 0 || !platform::IsReadOnly(path))
        return kAlertAnswerYes;
    needsWrite = true;
    if (m_rememberedAnswer == kAlertAnswerYesToAll || m_rememberedAnswer == kAlertAnswerNoToAll)
        return uint32_t(m_rememberedAnswer);
    const int32_t answer = m_questions.askOverwrite(this, CMTLGetFileName(path), Total() >= 2);
    if (answer == kAlertAnswerYesToAll || answer == kAlertAnswerNoToAll)
        m_rememberedAnswer = answer;
    return uint32_t(answer);
}

void COvRotationDlg::Finish(uint32_t lastResult)
{
    if (lastResult == kDiskFull)
        m_questions.tell(this, rotation_text::kNoDiskSpace);
    else if (m_notRotatable)
        m_questions.tell(this, rotation_text::kNotRotatable);
    done(1);
}

} // namespace trevant
