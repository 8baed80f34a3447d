#pragma once

#include <tablink/tablink.h>

namespace tablink {

/// One use of the media database: `OvDBWInitDatabase` now and, if that succeeded, `OvDBWExitDatabase` at the end of
/// the scope.
class DatabaseUse
{
public:
    DatabaseUse() : m_result(OvDBWInitDatabase()) {}
    ~DatabaseUse()
    {
        if (SUCCEEDED(m_result))
            OvDBWExitDatabase(kEndOneUse);
    }
    Q_DISABLE_COPY_MOVE(DatabaseUse)

    /// 0, or why the database could not be opened.
    HRESULT result() const { return m_result; }

private:
    const HRESULT m_result;
};

} // namespace tablink
