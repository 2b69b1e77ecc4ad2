#pragma once

#include <QString>
#include <exception>

// What a failed report step tells the user: a stored amount it cannot take (beyond the largest, no amount, or
// empty where one must be read) is named where it is stored, so that it can be mended; any other failure
// shows the step's own message.
QString reportFailureMessage(const std::exception& failure, const QString& stepMessage);
