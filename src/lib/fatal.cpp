#include "lib/fatal.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace qorvid::host {

namespace {
void writeToStandardError(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

#ifdef Q_OS_WIN
// A program started from the Start menu or at login has no standard error: the player would see nothing.
bool hasStandardError()
{
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
#endif
} // namespace

void reportFatal(const QString& line)
{
#ifdef Q_OS_WIN
    if (!hasStandardError()) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(line.utf16()), L"Qorvid", MB_OK | MB_ICONERROR);
        return;
    }
#endif
    writeToStandardError(line);
}

void reportWarning(const QString& line)
{
    writeToStandardError(line);
}

QString setupFailureLine(const QString& reason)
{
    return QStringLiteral("Failed to setup app: error encountered during setup hook: ") + reason;
}

} // namespace qorvid::host
