#include "camera_pages.h"

#include "preview.h"

#include <cmlib/dib.h>
#include <property/property_sheet.h>
#include <property/property_strings.h>
#include <tablink/database_use.h>
#include <tablinkex/metadata.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <map>

namespace property {
namespace {

struct FieldLabel
{
    int32_t id;
    const char* label;
};

constexpr FieldLabel kStillFields[] = {
    {kPropertyMaker, QT_TRANSLATE_NOOP("property::PropertyPage", "Manufacturer Name:")},
    {kPropertyModel, QT_TRANSLATE_NOOP("property::PropertyPage", "Model Name:")},
    {kPropertyShotDateTime, QT_TRANSLATE_NOOP("property::PropertyPage", "Shot Date:")},
    {kPropertyExposureTime, QT_TRANSLATE_NOOP("property::PropertyPage", "Shutter speed:")},
    {kPropertyFNumber, QT_TRANSLATE_NOOP("property::PropertyPage", "Aperture Value:")},
    {kPropertyIsoSpeed, QT_TRANSLATE_NOOP("property::PropertyPage", "ISO sensitivity:")},
    {kPropertyExposureBias, QT_TRANSLATE_NOOP("property::PropertyPage", "Exposure +/-:")},
    {kPropertyWhiteBalance, QT_TRANSLATE_NOOP("property::PropertyPage", "White Balance:")},
    {kPropertyFlash, QT_TRANSLATE_NOOP("property::PropertyPage", "Flash:")},
};

constexpr FieldLabel kDvFields[] = {
    {kPropertyShotDateTime, QT_TRANSLATE_NOOP("property::PropertyPage", "Shot Date:")},
    {kPropertyDvExposureMode, QT_TRANSLATE_NOOP("property::PropertyPage", "AE mode:")},
    {kPropertyDvIris, QT_TRANSLATE_NOOP("property::PropertyPage", "Aperture:")},
    {kPropertyDvGain, QT_TRANSLATE_NOOP("property::PropertyPage", "Gain:")},
    {kPropertyDvShutterSpeed, QT_TRANSLATE_NOOP("property::PropertyPage", "Shutter speed:")},
    {kPropertyDvWhiteBalanceMode, QT_TRANSLATE_NOOP("property::PropertyPage", "WB mode:")},
};

bool HasRecord(const QString& path, const QString& table)
{
    MetaDataList records;
    if (FAILED(OvDBWReadFile(path, &records)))
        return false;
    return FindMetaData(records, table) != nullptr;
}

} // namespace

CameraPage::CameraPage(Camera camera, const PageSetup& setup, QWidget* parent)
    : PropertyPage(setup, parent), m_camera(camera)
{
    auto* layout = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    m_fields.append({kPropertyFileName, addField(nameForm, tr("File Name:"))});
    layout->addLayout(nameForm);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* form = new QFormLayout;
    for (const FieldLabel& field :
         camera == Camera::Still ? std::span<const FieldLabel>(kStillFields) : std::span<const FieldLabel>(kDvFields))
        m_fields.append({field.id, addField(form, PropertyPage::tr(field.label))});
    if (camera == Camera::Dv) {
        m_whiteBalancePreset = addField(form, QString());
        m_whiteBalancePreset->clear();
    }
    layout->addLayout(form);
    m_shotDateBox = new QCheckBox(tr("Use shot date for organization"), this);
    layout->addWidget(m_shotDateBox);
    layout->addStretch();

    // Only files on a fixed disk are filed by date, and a caller that files them itself hides the box.
    const bool offered =
        !(mask() & kPropertyModeNoShotDateBox) && IsOnFixedDisk(path()) && (camera == Camera::Dv || IsShowable(path()));
    if (offered) {
        const tablink::DatabaseUse database;
        m_initiallyFiled = SUCCEEDED(database.result()) && HasRecord(path(), ovdb::kDateTimeInfo);
        m_shotDateBox->setChecked(m_initiallyFiled);
    }
    m_shotDateBox->setVisible(offered);
    m_offered = offered;
}

void CameraPage::fill()
{
    const auto reading =
        PrInitGetPropertyString(path(), m_camera == Camera::Still ? kReadWithoutFileData : kReadAllProperties);
    for (const auto& [id, field] : m_fields)
        field->setText(PrGetPropertyString(reading.get(), id));
    if (m_whiteBalancePreset) {
        const QString preset = PrGetPropertyString(reading.get(), kPropertyDvWhiteBalancePreset);
        if (preset != kNoProperty)
            m_whiteBalancePreset->setText(preset);
    }
}

bool CameraPage::store()
{
    const bool filed = m_shotDateBox->isChecked();
    if (!m_offered || filed == m_initiallyFiled)
        return true;
    const tablink::DatabaseUse database;
    HRESULT result = database.result();
    if (SUCCEEDED(result) && !filed) {
        result = OvDBWxDeleteTable(path(), ovdb::kDateTimeInfo);
    } else if (SUCCEEDED(result)) {
        time_t shot = 0, written = 0, created = 0;
        result = CCMDIB().GetTime(path(), &shot, &written, &created);
        if (SUCCEEDED(result))
            result = OvDBWxAddTimeInfoInDatabase(path(), shot, written, created);
    }
    if (FAILED(result)) {
        showWriteFailure(result);
        return false;
    }
    m_initiallyFiled = filed;
    reportChange();
    return true;
}

QString ShotInformation(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpe") && suffix != QLatin1String("jpeg"))
        return QStringLiteral("-");
    tagPICTINFO info;
    if (FAILED(CCMDIB().GetInfo(path, &info, kInfoExif)) || info.kind != kInfoExif || !info.as<ExifInfo>())
        return QStringLiteral("-");
    const ExifInfo& exif = *info.as<ExifInfo>();

    // These texts are the same in every language.
    const auto line = [](const char* heading, const std::map<int, const char*>& values, std::optional<uint16_t> value) {
        if (!value)
            return QString();
        const auto found = values.find(*value);
        return QString::fromUtf8(heading) + QString::fromUtf8(found == values.end() ? "?" : found->second) +
               QStringLiteral("\r\n");
    };
    std::map<int, const char*> flash;
    for (int value : {0, 16, 24})
        flash[value] = "なし";
    for (int value : {1, 9, 13, 15, 25, 29, 31, 65, 69, 71, 73, 77, 79, 89, 93, 95})
        flash[value] = "あり";
    for (int value : {5, 7})
        flash[value] = "ストロボ";
    return line("露出プログラム：\r\n　",
                {{0, "未定義"},
                 {1, "マニュアル"},
                 {2, "ノーマルプログラム"},
                 {3, "露出優先"},
                 {4, "シャッター優先"},
                 {5, "creativeプログラム"},
                 {6, "actionプログラム"},
                 {7, "ポートレートモード"},
                 {8, "ランドスケープモード"}},
                exif.exposureProgram) +
           line("フラッシュ：\r\n　", flash, exif.flash) +
           line("被写体の距離範囲：\r\n　", {{0, "未定義"}, {1, "マクロ"}, {2, "近距離"}, {3, "遠距離"}},
                exif.subjectDistanceRange) +
           line("シーン撮影タイプ：\r\n　",
                {{0, "標準モード"}, {1, "ランドスケープモード"}, {2, "ポートレートモード"}, {3, "夜景モード"}},
                exif.sceneCaptureType);
}

ScenePage::ScenePage(const PageSetup& setup, QWidget* parent) : PropertyPage(setup, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    m_name = addField(nameForm, tr("File Name:"));
    layout->addLayout(nameForm);
    m_picture = new Preview(QSize(200, 160), this);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    auto* form = new QFormLayout;
    m_scene = addField(form, tr("Scene Type"));
    m_shot = new QPlainTextEdit(this);
    m_shot->setReadOnly(true);
    m_shot->setPlainText(QStringLiteral("-"));
    // The shot information is written in Japanese in every language.
    m_shot->setFont(QFont(QStringLiteral("Noto Sans CJK JP")));
    form->addRow(tr("Shot Information"), m_shot);
    layout->addLayout(form);

    const tablink::DatabaseUse database;
    MetaDataList records;
    if (SUCCEEDED(database.result()) && SUCCEEDED(OvDBWReadFile(path(), &records))) {
        if (const _tagMETADATA* faces = FindMetaData(records, ovdb::kFaceDetection)) {
            if (const _tagMETATAG* face = FindMetaTag(faces->TagList, ovdb::kFace))
                m_faces = face->text();
            if (const _tagMETATAG* scene = FindMetaTag(faces->TagList, ovdb::kScene))
                m_sceneNumber = scene->integer();
        }
    }
}

void ScenePage::fill()
{
    m_name->setText(fileName());
    m_scene->setText(m_sceneNumber == 1 ? tr("Personal Image") : m_sceneNumber == 0 ? tr("Scenery Image") : QString());
    m_shot->setPlainText(ShotInformation(path()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_picture->load(path(), m_faces);
}

} // namespace property
