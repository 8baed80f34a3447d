#pragma once

#include <platform/export.h>

#include <cstdint>

/// The result of an operation that can fail: negative for a failure, 0 or positive for success.
using HRESULT = int32_t;

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}
constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

/// A result code from its usual hexadecimal spelling.
constexpr HRESULT MakeResult(uint32_t bits)
{
    return static_cast<HRESULT>(bits);
}

/// System error numbers. Some operations return them as they are, most wrapped by `ResultFromError`.
inline constexpr int32_t ERROR_SUCCESS = 0;
inline constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr int32_t ERROR_PATH_NOT_FOUND = 3;
inline constexpr int32_t ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr int32_t ERROR_ACCESS_DENIED = 5;
inline constexpr int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr int32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr int32_t ERROR_INVALID_DATA = 13;
inline constexpr int32_t ERROR_OUTOFMEMORY = 14;
inline constexpr int32_t ERROR_INVALID_DRIVE = 15;
inline constexpr int32_t ERROR_NOT_SAME_DEVICE = 17;
inline constexpr int32_t ERROR_WRITE_PROTECT = 19;
inline constexpr int32_t ERROR_NOT_READY = 21;
inline constexpr int32_t ERROR_WRITE_FAULT = 29;
inline constexpr int32_t ERROR_READ_FAULT = 30;
inline constexpr int32_t ERROR_GEN_FAILURE = 31;
inline constexpr int32_t ERROR_SHARING_VIOLATION = 32;
inline constexpr int32_t ERROR_HANDLE_DISK_FULL = 39;
inline constexpr int32_t ERROR_NOT_SUPPORTED = 50;
inline constexpr int32_t ERROR_FILE_EXISTS = 80;
inline constexpr int32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr int32_t ERROR_DISK_FULL = 112;
inline constexpr int32_t ERROR_INVALID_NAME = 123;
inline constexpr int32_t ERROR_MOD_NOT_FOUND = 126;
inline constexpr int32_t ERROR_PROC_NOT_FOUND = 127;
inline constexpr int32_t ERROR_DIR_NOT_EMPTY = 145;
inline constexpr int32_t ERROR_BAD_PATHNAME = 161;
inline constexpr int32_t ERROR_ALREADY_EXISTS = 183;
inline constexpr int32_t ERROR_BAD_EXE_FORMAT = 193;
inline constexpr int32_t ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr int32_t ERROR_IO_DEVICE = 1117;
inline constexpr int32_t ERROR_CANCELLED = 1223;

/// A system error number as a result code: 0x8007xxxx, or 0 for no error.
constexpr HRESULT ResultFromError(int32_t error)
{
    return error <= 0 ? error : MakeResult(0x80070000u | (static_cast<uint32_t>(error) & 0xFFFFu));
}

/// The system error number inside a result code.
constexpr int32_t ErrorFromResult(HRESULT result)
{
    return result & 0xFFFF;
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_PENDING = MakeResult(0x8000000A);
inline constexpr HRESULT E_NOTIMPL = MakeResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeResult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeResult(0x80004003);
inline constexpr HRESULT E_ABORT = MakeResult(0x80004004);
inline constexpr HRESULT E_FAIL = MakeResult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeResult(0x8000FFFF);
inline constexpr HRESULT E_FILE_NOT_FOUND = ResultFromError(ERROR_FILE_NOT_FOUND);
inline constexpr HRESULT E_PATH_NOT_FOUND = ResultFromError(ERROR_PATH_NOT_FOUND);
inline constexpr HRESULT E_ACCESSDENIED = ResultFromError(ERROR_ACCESS_DENIED);
inline constexpr HRESULT E_HANDLE = ResultFromError(ERROR_INVALID_HANDLE);
inline constexpr HRESULT E_INVALID_DATA = ResultFromError(ERROR_INVALID_DATA);
inline constexpr HRESULT E_OUTOFMEMORY = ResultFromError(ERROR_OUTOFMEMORY);
inline constexpr HRESULT E_NOT_SAME_DEVICE = ResultFromError(ERROR_NOT_SAME_DEVICE);
inline constexpr HRESULT E_WRITE_PROTECT = ResultFromError(ERROR_WRITE_PROTECT);
inline constexpr HRESULT E_NOT_SUPPORTED = ResultFromError(ERROR_NOT_SUPPORTED);
inline constexpr HRESULT E_INVALIDARG = ResultFromError(ERROR_INVALID_PARAMETER);
inline constexpr HRESULT E_DISK_FULL = ResultFromError(ERROR_DISK_FULL);
inline constexpr HRESULT E_ALREADY_EXISTS = ResultFromError(ERROR_ALREADY_EXISTS);
inline constexpr HRESULT E_CANCELLED = ResultFromError(ERROR_CANCELLED);

namespace platform {

/// The result code for an `errno` value. Always a failure, so that a cleared `errno` cannot pass for success.
PICTAVO_API HRESULT ResultFromErrno(int error);

/// The result code for the calling thread's present `errno`.
PICTAVO_API HRESULT ResultFromErrno();

/// The calling thread's last error, for operations that answer only yes or no.
PICTAVO_API int32_t LastError();
PICTAVO_API void SetLastError(int32_t error);

} // namespace platform
