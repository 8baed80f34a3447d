#include <cmlib/stream_file.h>

#include <QFileInfo>

#include <cstring>

namespace {

const QString kDataStream = QStringLiteral("data");

} // namespace

CCMStreamFile::CCMStreamFile(const QString& path, uint32_t flags) : m_path(path)
{
    if (!(flags & kWrite)) {
        platform::Storage storage;
        if (const HRESULT read = platform::ReadCompoundFile(path, storage); FAILED(read)) {
            m_lastError = read;
            return;
        }
        const auto stream = storage.streams.find(kDataStream);
        if (stream == storage.streams.end()) {
            m_lastError = E_FILE_NOT_FOUND;
            return;
        }
        m_data = stream->second;
        m_storage = std::move(storage);
        return;
    }

    // A file that exists keeps its other streams; one that is no compound file is left alone.
    platform::Storage storage;
    if (!(flags & kCreate) && QFileInfo::exists(path)) {
        if (const HRESULT read = platform::ReadCompoundFile(path, storage); FAILED(read)) {
            m_lastError = read;
            return;
        }
    }
    storage.streams[kDataStream] = QByteArray();
    if (const HRESULT written = platform::WriteCompoundFile(path, storage); FAILED(written)) {
        m_lastError = written;
        return;
    }
    m_storage = std::move(storage);
    m_data = QByteArray();
    m_writable = true;
}

CCMStreamFile::~CCMStreamFile()
{
    Close();
}

int64_t CCMStreamFile::Read(void* buffer, int64_t count)
{
    if (!m_data || count <= 0 || m_position >= m_data->size())
        return 0;
    const int64_t taken = std::min<int64_t>(count, m_data->size() - m_position);
    std::memcpy(buffer, m_data->constData() + m_position, static_cast<size_t>(taken));
    m_position += taken;
    return taken;
}

void CCMStreamFile::Write(const void* buffer, int64_t count)
{
    if (!m_data || !m_writable || count <= 0)
        return;
    const int64_t end = m_position + count;
    if (end > m_data->size())
        m_data->resize(static_cast<qsizetype>(end));
    std::memcpy(m_data->data() + m_position, buffer, static_cast<size_t>(count));
    m_position = end;
    m_changed = true;
}

int64_t CCMStreamFile::Seek(int64_t position)
{
    m_position = std::max<int64_t>(position, 0);
    return m_position;
}

void CCMStreamFile::Close()
{
    if (!m_data)
        return;
    HRESULT outcome = S_OK;
    if (m_writable && m_changed) {
        m_storage.streams[kDataStream] = *m_data;
        outcome = platform::WriteCompoundFile(m_path, m_storage);
    }
    m_data.reset();
    m_storage = {};
    m_position = 0;
    m_writable = false;
    m_changed = false;
    m_lastError = outcome;
}
