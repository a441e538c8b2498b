#pragma once

// The process a timing program runs in and the processes it starts: the platform, other programs
// run to their end, and this program run again for a measurement of its own.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Bench {

// The offscreen platform unless QT_QPA_PLATFORM names another; call before the application.
void useOffscreenPlatform();

// Runs a program to its end and gives what it wrote; empty when it did not end well (a failure
// is never read as an output). `forwardErrors` shows what it wrote on its error channel.
QByteArray runProgram(const QString &program, const QStringList &args, bool forwardErrors = false);

// This program run again with the arguments, as a fresh process for a measurement of its own:
// what it wrote, empty when it failed.
QByteArray runSelf(const QStringList &args);

} // namespace Bench
