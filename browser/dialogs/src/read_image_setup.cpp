#include <browserdialogs/read_image_setup.h>
#include <cmlib/profile.h>
#include <interfaces/cg_browser.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ovidra {

namespace {

constexpr int kFocusViewMode = 5;

} // namespace

CReadImageSetupDlg::CReadImageSetupDlg(ICGBrowser* browser, QWidget* parent) : QDialog(parent), m_browser(browser)
{
    setWindowTitle(tr("Read Image Setup"));
}

int CReadImageSetupDlg::Setup(int inputMode, int defaultChoice)
{
    m_inputMode = inputMode;
    m_defaultChoice = defaultChoice;
    const int mode = int(CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Mode"), 1));
    m_focusMode = mode == kFocusViewMode;
    return mode;
}

int CReadImageSetupDlg::exec()
{
    QList<int> shown;
    if (m_inputMode == kChooseFreely) {
        shown = {kReadSelectedImages, kReadAllImages};
        if (m_focusMode)
            shown << kReadExpandedImages;
    } else if (m_inputMode == kChooseSelectedOrExpanded && m_focusMode) {
        shown = {kReadSelectedImages, kReadExpandedImages};
    } else {
        m_result = m_inputMode == kChooseSelectedOrExpanded ? kReadSelectedImages : kReadNoChoice;
        setResult(Accepted);
        return Accepted;
    }

    uint32_t selected = 0;
    if (!m_browser || FAILED(m_browser->QuerySelectCount(QUERYSELECT_ALL, &selected)))
        selected = 0;

    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    auto* group = new QGroupBox(tr("Select Read Image"));
    auto* groupLayout = new QVBoxLayout(group);
    m_choices = new QButtonGroup(group);
    for (const int choice : shown) {
        const QString text = choice == kReadSelectedImages ? tr("Selected image")
                             : choice == kReadAllImages    ? tr("All images in the folder")
                                                           : tr("Expanded images");
        auto* button = new QRadioButton(text);
        m_choices->addButton(button, choice);
        groupLayout->addWidget(button);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(300);

    int checked = m_defaultChoice;
    if (selected == 0) {
        m_choices->button(kReadSelectedImages)->setEnabled(false);
        if (checked == 0)
            checked = 1;
    }
    if (checked < 0 || checked >= shown.size())
        checked = selected == 0 ? 1 : 0;
    m_choices->button(shown[checked])->setChecked(true);
    return QDialog::exec();
}

void CReadImageSetupDlg::accept()
{
    m_result = m_choices && m_choices->checkedId() != -1 ? m_choices->checkedId() : kReadNoChoice;
    QDialog::accept();
}

std::optional<int> ChooseReadImages(ICGBrowser* browser, QWidget* parent, int inputMode, int defaultChoice)
{
    CReadImageSetupDlg dialog(browser, parent);
    dialog.Setup(inputMode, defaultChoice);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetResult();
}

} // namespace ovidra
