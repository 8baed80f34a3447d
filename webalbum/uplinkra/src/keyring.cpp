#include "keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace uplinkra {
namespace {

const QString kService = QStringLiteral("Pictavo FTP");

/// Runs `job` to its end; true when it succeeded.
bool Finish(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

bool StoreSecret(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(kService);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    return Finish(job);
}

std::optional<QString> ReadSecret(const QString& key)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setInsecureFallback(false);
    job.setKey(key);
    if (!Finish(job))
        return std::nullopt;
    return job.textData();
}

bool DeleteSecret(const QString& key)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setInsecureFallback(false);
    job.setKey(key);
    return Finish(job);
}

} // namespace uplinkra
