#pragma once

// Between the common library's pictures and the retouch program's.

#include <basisel/dib24.h>

#include <platform/result.h>

#include <memory>

class CCMDIB;

namespace codecel {

/// A copy of a decoded 24-bit picture; null for any other depth or when memory runs out.
std::unique_ptr<basisel::CDib24> ToDib24(const CCMDIB& decoded);

/// Sets the last-error code to the system error number inside `hr`, when it holds one.
void NoteFailure(HRESULT hr);

} // namespace codecel
