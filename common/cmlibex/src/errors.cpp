#include "last_error.h"

#include <cmlib/messages.h>
#include <cmlibex/errors.h>

namespace {

// Each thread keeps its own, so that tools on two threads do not report each other's failures.
thread_local uint32_t lastErrorCode = 0;

} // namespace

namespace cmlibex {

void SetLastErrorCode(uint32_t code)
{
    lastErrorCode = code;
}

} // namespace cmlibex

uint32_t GetLastErrorCode()
{
    return lastErrorCode;
}

void CMTLxErrorMessage(QWidget* owner, const uint32_t* code, const QString& caption)
{
    const uint32_t error = code ? *code : lastErrorCode;
    ShowMessage(owner, SystemErrorText(static_cast<HRESULT>(error)), caption, {QMessageBox::Warning, QMessageBox::Ok});
}
