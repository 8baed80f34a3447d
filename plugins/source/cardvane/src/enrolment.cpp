#include "enrolment.h"

#include "texts.h"

#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <cmlibex/support.h>
#include <property/property_strings.h>
#include <tablink/tablink.h>
#include <tablinkex/metadata.h>

#include <QCoreApplication>

namespace cardvane {

int EnrolCopies(const QStringList& copied, const QString& keyword, const std::function<void(const QString&)>& status)
{
    status(Cardvane::tr("Registering..."));
    const bool camera = CMGetProfileInt(QStringLiteral("Lenspile"), QStringLiteral("Flag"), 0) != 0;
    const qsizetype count = copied.size();
    int failures = 0;
    const CCMDIB picture;
    for (qsizetype k = 0; k < count; ++k) {
        const QString& path = copied[k];
        status(Cardvane::tr("%1% registration is complete.").arg(100 * (k + 1) / count));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!(IsSupport(path) || IsMoveSupport(path)) || path.endsWith(QLatin1String(".TTL"), Qt::CaseInsensitive))
            continue;
        MetaDataList records;
        time_t shot = -1, written = -1, created = -1;
        if (SUCCEEDED(picture.GetTime(path, &shot, &written, &created)))
            OvDBWxCreateDateTimeInfoList(&records, shot, written, created);
        if (!keyword.isEmpty())
            OvDBWxCreateKeywordList(&records, keyword);
        if (camera) {
            const std::unique_ptr<CPropertyStrings> reading = PrInitGetPropertyString(path, kReadWithoutFileData);
            const QString maker = PrGetPropertyString(reading.get(), kPropertyMaker);
            const QString model = PrGetPropertyString(reading.get(), kPropertyModel);
            if (!maker.isEmpty() && !model.isEmpty() && maker != kNoProperty && model != kNoProperty)
                OvDBWxCreateModelList(&records, maker, model);
        }
        // A file acquired again starts afresh.
        OvDBWDeleteFile(path);
        const HRESULT enrolled = OvDBWEnrollFile(path, nullptr);
        const HRESULT updated = records.empty() ? S_OK : OvDBWUpdateFile(path, &records);
        if (FAILED(enrolled) || FAILED(updated))
            ++failures;
    }
    return failures;
}

} // namespace cardvane
