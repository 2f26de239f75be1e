#include "lib/fatal.h"

#include <cstdio>

namespace qorvid::host {

namespace {
void writeToStandardError(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace

void reportFatal(const QString& line)
{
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
