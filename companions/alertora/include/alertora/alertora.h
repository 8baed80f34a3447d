#pragma once

// The suite's warning box: a question with a row of answers, among them the answers "for all" of a run over many
// files. Callable from any thread: a call from a worker waits while the user-interface thread asks.

#include <platform/export.h>

#include <QString>

#include <cstdint>

class QWidget;

/// Which answers the box offers.
enum AlertoraStyle : uint32_t {
    kAlertOk = 0x0,
    kAlertYesNoCancel = 0x3,
    kAlertYesNo = 0x4,
    /// Added to kAlertYesNoCancel: "Yes to all" and "No to all" besides.
    kAlertForAll = 0x3000,
    kAlertYesNoAllCancel = kAlertYesNoCancel | kAlertForAll,
};

/// The answer that ends the box.
enum AlertoraAnswer : int32_t {
    kAlertAnswerOk = 1,
    kAlertAnswerCancel = 2,
    kAlertAnswerAbort = 3,
    kAlertAnswerYes = 6,
    kAlertAnswerNo = 7,
    kAlertAnswerYesToAll = 4102,
    kAlertAnswerNoToAll = 4103,
};

/// The picture beside the text.
enum AlertoraIcon : int32_t {
    kAlertIconNone = 0,
    kAlertIconInformation = 1,
    kAlertIconQuestion = 2,
    kAlertIconError = 3,
    kAlertIconWarning = 7,
};

/// Shows `text` (plain text) over `owner` with the suite's name as caption and returns the answer. Escape and the
/// close box answer Cancel where the box offers it, else No, else OK. An unknown style offers OK alone. Without a
/// widget application nothing is shown and the answer is Cancel.
PICTAVO_API int32_t Alertora(QWidget* owner, const QString& text, uint32_t style, int32_t icon);
